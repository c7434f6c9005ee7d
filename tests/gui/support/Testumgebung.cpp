// The test environment of the window tests (Testumgebung.h).
#include "Testumgebung.h"

#include "shell/Plattform.h"
#include "shell/Quillon.h"

#include "definitions/METARDaten.h"
#include "definitions/TextDefinitionen.h"
#include "shell/Feldfarben.h"
#include "shell/widgets/TemplateEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

// The METAR editor's clock in the window tests: noon (UTC) of 7 December
// 2026 (the 8th east of UTC+12). The window and the test read the same
// instant, so no midnight passes between the day a window takes and the day
// a test expects, whatever zone the machine has.
std::time_t FesteUhr() {
    return 1796644800;
}

} // namespace

// The old directory and number format are taken in the initialiser list, before anything is
// changed, so the destructor can put both back.
Testumgebung::Testumgebung(const char* Dezimaltrenner, const char* Tausendertrenner)
    : AltesVerzeichnis(QDir::currentPath()), AltesFormat(Zahlenformat) {
    // Changed first, so any settings file the window reads or writes goes to the temporary folder.
    QDir::setCurrent(Temp.path());
    Zahlenformat.Dezimaltrenner = Dezimaltrenner;
    Zahlenformat.Tausendertrenner = Tausendertrenner;
    Plattform::SchriftenRegistrieren();
    UhrSetzen(FesteUhr);
    // Both handlers capture this, so the destructor must clear them while the object still exists.
    Plattform::SignaltonErsetzen([this] { ++Signaltoene; });
    Plattform::FehlerboxErsetzen([this](QWidget*, const QString& Text) {
        Fehlerboxen << Text;
        if (BeiFehlerbox) {
            BeiFehlerbox(Text);
        }
    });
}

Testumgebung::~Testumgebung() {
    // Undoes the constructor's steps: hooks and clock first, then the format, and the old working
    // directory last.
    Plattform::SignaltonErsetzen({});
    Plattform::FehlerboxErsetzen({});
    UhrSetzen(nullptr);
    Zahlenformat = AltesFormat;
    QDir::setCurrent(AltesVerzeichnis);
}

QString Testumgebung::IniPfad() const {
    return QDir(Temp.path()).filePath(QStringLiteral("QuillonStart.ini"));
}

std::unique_ptr<TFormBasis> FensterZeigen() {
    auto Fenster = std::make_unique<TFormBasis>();
    Fenster->show();
    // Only a warning, so the test goes on; a window that is not active shows up later as focus
    // waits that time out.
    if (!QTest::qWaitForWindowActive(Fenster.get())) {
        qWarning("the main window did not become active");
    }
    return Fenster;
}

bool FokusSetzen(QWidget* Widget) {
    Widget->setFocus(Qt::MouseFocusReason);
    // Focus can change only as events are processed, so this spins the event loop for up to 2000
    // ms and returns false if the widget never gets the focus.
    return QTest::qWaitFor([Widget] { return Widget->hasFocus(); }, 2000);
}

namespace {

// One key per character. A character beyond ASCII comes as a keyboard
// layout with such a key sends it: the key code is the upper-case character.
void Tastenfolge(QWidget* Ziel, const QString& Text) {
    for (const QChar Zeichen : Text) {
        // An ASCII character goes through keyClick, which derives the key from the character.
        // Above ASCII the key code is the upper-case form, so 'ä' is sent as the key of 'Ä' with
        // text "ä".
        if (Zeichen.unicode() < 0x80) {
            QTest::keyClick(Ziel, Zeichen.toLatin1());
            continue;
        }
        const auto Taste = static_cast<Qt::Key>(Zeichen.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, Ziel, Taste, QString(Zeichen), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, Ziel, Taste, QString(Zeichen), Qt::NoModifier);
    }
}

} // namespace

void Tippen(const QString& Text) {
    QWidget* Ziel = QApplication::focusWidget();
    if (Ziel == nullptr) {
        qWarning("Tippen: no widget has the focus");
        return;
    }
    Tastenfolge(Ziel, Text);
}

void ZiffernblockTippen(const QString& Text) {
    QWidget* Ziel = QApplication::focusWidget();
    if (Ziel == nullptr) {
        qWarning("ZiffernblockTippen: no widget has the focus");
        return;
    }
    // Key code, X key code and keysym of each key; NumLock is modifier 2.
    struct TTaste {
        int Taste;
        quint32 Tastencode;
        quint32 Symbol;
    };
    static const quint32 Ziffercodes[10] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};
    constexpr quint32 NumLock = 0x10;
    for (const QChar Zeichen : Text) {
        TTaste T{};
        if (Zeichen >= QLatin1Char('0') && Zeichen <= QLatin1Char('9')) {
            const int Ziffer = Zeichen.unicode() - '0';
            T = {Qt::Key_0 + Ziffer, Ziffercodes[Ziffer], 0xffb0u + static_cast<quint32>(Ziffer)};
        } else if (Zeichen == QLatin1Char('.')) {
            T = {Qt::Key_Period, 91, 0xffae};
        } else if (Zeichen == QLatin1Char(',')) {
            T = {Qt::Key_Comma, 91, 0xffac};
        } else if (Zeichen == QLatin1Char('-')) {
            T = {Qt::Key_Minus, 82, 0xffad};
        } else {
            // Characters before the unsupported one have already been sent.
            qWarning("ZiffernblockTippen: no such key on the number pad");
            return;
        }
        // Press and release go straight to the focused widget with the keypad flag and the NumLock
        // state, so code that reads the native fields or the keypad modifier sees them as a real
        // keypad delivers them.
        for (const QEvent::Type Art : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent Ereignis(Art, T.Taste, Qt::KeypadModifier, T.Tastencode, T.Symbol, NumLock,
                               QString(Zeichen));
            QApplication::sendEvent(Ziel, &Ereignis);
        }
    }
}

bool FeldTippen(TemplateEdit* Feld, const QString& Tasten) {
    if (!FokusSetzen(Feld)) {
        return false;
    }
    // Home first, so the keys start at the first position wherever the focus put the caret.
    QTest::keyClick(Feld, Qt::Key_Home);
    QTest::keyClicks(Feld, Tasten);
    return true;
}

bool Ueberschreiben(QLineEdit* Feld, const QString& Tasten) {
    if (!FokusSetzen(Feld)) {
        return false;
    }
    QTest::keyClick(Feld, Qt::Key_A, Qt::ControlModifier);
    // If Ctrl+A did not select the whole text, typing would not replace it, so the call fails
    // instead.
    if (Feld->selectedText() != Feld->text()) {
        return false;
    }
    Tastenfolge(Feld, Tasten);
    return true;
}

bool Einfuegen(QLineEdit* Feld, const QString& Text) {
    if (!FokusSetzen(Feld)) {
        return false;
    }
    // The clipboard is shared by the whole application; it is set before Ctrl+A selects
    // everything, so Ctrl+V replaces the whole text in one change.
    QGuiApplication::clipboard()->setText(Text);
    QTest::keyClick(Feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Feld, Qt::Key_V, Qt::ControlModifier);
    return true;
}

bool KontextmenuEinfuegen(QLineEdit* Feld, const QString& Text) {
    QGuiApplication::clipboard()->setText(Text);
    const QPoint Mitte = Feld->rect().center();
    // Sent synchronously; the field builds its menu as a child of itself, which is how findChild
    // finds it below.
    QContextMenuEvent Ereignis(QContextMenuEvent::Mouse, Mitte, Feld->mapToGlobal(Mitte));
    QApplication::sendEvent(Feld, &Ereignis);
    QMenu* Menu = Feld->findChild<QMenu*>();
    if (Menu == nullptr) {
        return false;
    }
    QAction* Paste = nullptr;
    for (QAction* Aktion : Menu->actions()) {
        // startsWith, so an action text with something after the label, such as a shortcut, still
        // matches; if several match, the last one is used.
        if (Aktion->text().startsWith(QLineEdit::tr("&Paste"))) {
            Paste = Aktion;
        }
    }
    const bool Ausgeloest = Paste != nullptr && Paste->isEnabled();
    if (Ausgeloest) {
        Paste->trigger();
    }
    // Deleted here so that the next call's findChild does not pick up this menu again.
    Menu->close();
    delete Menu;
    return Ausgeloest;
}

bool FallenLassen(QLineEdit* Feld, const QString& Text) {
    QMimeData Daten;
    Daten.setText(Text);
    const QPoint Mitte = Feld->rect().center();
    // The drop is sent only if the enter event was accepted, as a real drag would do; Daten stays
    // alive through both events.
    QDragEnterEvent Eintritt(Mitte, Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Feld, &Eintritt);
    if (!Eintritt.isAccepted()) {
        return false;
    }
    QDropEvent Abwurf(QPointF(Mitte), Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Feld, &Abwurf);
    return Abwurf.isAccepted();
}

bool ComboTippen(QComboBox* Combo, const QString& Tasten) {
    if (!FokusSetzen(Combo)) {
        return false;
    }
    QTest::keyClicks(Combo, Tasten);
    return true;
}

void Leeren(QLineEdit* Feld) {
    // End, then Shift+Home selects from the end to the start and Backspace deletes the selection;
    // an empty field stays empty.
    QTest::keyClick(Feld, Qt::Key_End);
    QTest::keyClick(Feld, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(Feld, Qt::Key_Backspace);
}

QWidget* Weitertabben(bool Rueckwaerts) {
    const Qt::KeyboardModifiers Umschalt = Rueckwaerts ? Qt::ShiftModifier : Qt::NoModifier;
    const Qt::Key Taste = Rueckwaerts ? Qt::Key_Backtab : Qt::Key_Tab;
    // The press moves the focus, so the release is sent to the widget that has it afterwards.
    QTest::keyPress(QApplication::focusWidget(), Taste, Umschalt);
    QWidget* Neu = QApplication::focusWidget();
    QTest::keyRelease(Neu, Taste, Umschalt);
    return Neu;
}

void Klicken(QWidget* Knopf) {
    QTest::mouseClick(Knopf, Qt::LeftButton);
}

bool IstRot(const QWidget* Feld) {
    return Schriftfarbe(Feld) == FarbeFehler;
}

bool RotGezeichnet(QWidget* Feld) {
    // Scans the grabbed image pixel by pixel and stops at the first strongly red one: (220, 40,
    // 40) counts, but (200, 40, 40) does not, because red must be above 200.
    const QImage Bild = Feld->grab().toImage();
    for (int y = 0; y < Bild.height(); ++y) {
        for (int x = 0; x < Bild.width(); ++x) {
            const QColor Punkt = Bild.pixelColor(x, y);
            if (Punkt.red() > 200 && Punkt.green() < 90 && Punkt.blue() < 90) {
                return true;
            }
        }
    }
    return false;
}

QString Meldung(int Eintrag) {
    return QString::fromStdString(Fehlermeldung(1, Eintrag));
}

void Trennerspalten() {
    QTest::addColumn<QString>("Dezimal");
    QTest::addColumn<QString>("Tausender");
}

void Trennerzeilen() {
    Trennerspalten();
    for (const auto& T : Trenner) {
        // The pair's name tags the row and fills no column; the "Komma" row gives Dezimal "," and
        // Tausender ".".
        QTest::newRow(T[0]) << T[1] << T[2];
    }
}

TPanelTest::TPanelTest(void (TFormBasis::*Aktivieren)()) : PanelAktivieren(Aktivieren) {}

TPanelTest::~TPanelTest() = default;

void TPanelTest::Oeffnen() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    // The UTF-8 byte arrays live only until the end of this statement, so the constructor must
    // take the separators from the pointers at once.
    Umgebung = std::make_unique<Testumgebung>(Dezimal.toUtf8().constData(), Tausender.toUtf8().constData());
    // The window is shown and active before the panel is brought forward through the member
    // pointer given at construction.
    Fenster = FensterZeigen();
    (Fenster.get()->*PanelAktivieren)();
}

void TPanelTest::Schliessen() {
    // The window goes first, so anything it does while being destroyed still runs in the temporary
    // directory, with the beep and error box hooks in place.
    Fenster.reset();
    Umgebung.reset();
}

QString TPanelTest::Status() const {
    // Valid only between Oeffnen and Schliessen, while Fenster is set.
    return Fenster->AdvOfficeStatusBarPanel1->text();
}
