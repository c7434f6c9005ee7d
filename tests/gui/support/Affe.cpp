// The monkey (Affe.h): drawing the events from the seed, sending them to the
// window, and checking the invariants after each.
#include "Affe.h"

#include "Modal.h"
#include "Testumgebung.h"

#include "calculation/Koordinaten.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"
#include "shell/Quillon.h"
#include "shell/widgets/TemplateEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>
#include <map>
#include <string>

namespace {

// SplitMix64: the whole run follows from one 64-bit seed.
class TZufall {
public:
    explicit TZufall(std::uint64_t Saat) : Zustand(Saat) {}
    std::uint64_t operator()() {
        std::uint64_t z = (Zustand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 to Anzahl - 1.
    int Bis(int Anzahl) { return Anzahl <= 0 ? 0 : static_cast<int>((*this)() % static_cast<std::uint64_t>(Anzahl)); }

private:
    std::uint64_t Zustand;
};

QString Zeichenvorrat() {
    // Never the letters of "nan" and "inf" (in either case): a field showing
    // them was written by the program.
    return QStringLiteral("01234567890123456789.,.,--+eE :°'\"/_#xqzQ*") +
           QString::fromStdString(Zahlenformat.Dezimaltrenner) + QString::fromStdString(Zahlenformat.Tausendertrenner);
}

// A text to paste or drop: typed junk, or one of the texts that break readers.
QString ZufallsText(TZufall& Zufall) {
    const QString Dezimal = QString::fromStdString(Zahlenformat.Dezimaltrenner);
    const QString Tausender = QString::fromStdString(Zahlenformat.Tausendertrenner);
    const QStringList Vorrat = {
        QStringLiteral("1e5000"),
        QStringLiteral("-1e4899"),
        QStringLiteral("9e-5000"),
        QString(400, QLatin1Char('9')),
        QStringLiteral("1") + Dezimal + QString(300, QLatin1Char('7')),
        QStringLiteral("1") + Tausender + QStringLiteral("234") + Dezimal + QStringLiteral("5"),
        QStringLiteral("1") + Tausender + Tausender + QStringLiteral("2"),
        QStringLiteral("1e"),
        QStringLiteral("-"),
        QString(),
        QStringLiteral("   "),
        QStringLiteral("\t5\n6\r"),
        QStringLiteral("0x1p3"),
        QStringLiteral("\u0661\u0662\u0663"),
        QStringLiteral("47°30'15\"") ,
        QStringLiteral("\u00E4\u00F6\u00FC\u20AC"),
        QStringLiteral("\U0001F600"),
        QStringLiteral("5\u20282"),
        QStringLiteral("360"),
        QStringLiteral("-0"),
        QStringLiteral("1") + Dezimal + Dezimal + QStringLiteral("5"),
        QStringLiteral("99999999999999999999999"),
        QStringLiteral("1E4900"),
    };
    if (Zufall.Bis(3) == 0) {
        return Vorrat[Zufall.Bis(Vorrat.size())];
    }
    const QString Zeichen = Zeichenvorrat();
    QString Text;
    const int Laenge = Zufall.Bis(26);
    for (int i = 0; i < Laenge; ++i) {
        Text += Zeichen[Zufall.Bis(Zeichen.size())];
    }
    return Text;
}

bool ZeigtNichtZahl(const QString& Text) {
    const QString Klein = Text.toLower();
    return Klein.contains(QStringLiteral("nan")) || Klein.contains(QStringLiteral("inf"));
}

QString Name(const QObject* Objekt) {
    if (Objekt == nullptr) {
        return QStringLiteral("(none)");
    }
    return Objekt->objectName().isEmpty() ? QString::fromLatin1(Objekt->metaObject()->className())
                                          : Objekt->objectName();
}

QString Zeigen(const QString& Text) {
    QString Ergebnis = QStringLiteral("\"");
    for (const QChar Zeichen : Text.left(60)) {
        if (Zeichen.unicode() < 0x20) {
            Ergebnis += QStringLiteral("\\x%1").arg(Zeichen.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            Ergebnis += Zeichen;
        }
    }
    if (Text.size() > 60) {
        Ergebnis += QStringLiteral("...(%1)").arg(Text.size());
    }
    return Ergebnis + QLatin1Char('"');
}

// The text an edit holds for the program: the template text of a template
// field (its display shows "_" while it has the focus), else the text.
QString Inhalt(const QLineEdit* Feld) {
    if (const auto* Vorlage = qobject_cast<const TemplateEdit*>(Feld)) {
        return Vorlage->templateText();
    }
    return Feld->text();
}

// Types a text key by key: printable ASCII as its key, anything else as a
// key event that carries only the character (as an input method delivers
// it).
void TextTippen(QWidget* Ziel, const QString& Text) {
    for (const QChar Zeichen : Text) {
        if (Zeichen.unicode() >= 0x20 && Zeichen.unicode() < 0x7F) {
            QTest::keyClick(Ziel, Zeichen.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, Ziel, Qt::Key_unknown, QString(Zeichen), Qt::NoModifier);
        }
    }
}

// Whether a text the program wrote is a number in the locale's notation,
// readable again as it stands (the user may edit any of them).
bool IstZahltext(const QString& Text) {
    long double Wert = 0;
    return ZahlLesenMitTausendern(Text.toStdString(), Wert);
}

bool Bedienbar(const QWidget* W) {
    return W->isVisible() && W->isEnabled();
}

class TAffe {
public:
    TAffe(TFormBasis& F, const TAffenZeile& Zeile, std::uint64_t Saat, TAffenBericht& Bericht,
          const QString& Protokolldatei)
        : F(F), Zeile(Zeile), Saat(Saat), Zufall(Saat), Bericht(Bericht), Panel(F.*Zeile.Panel),
          Datei(Protokolldatei) {
        if (!Datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered | QIODevice::Text)) {
            qWarning("cannot write the event list to %s", qPrintable(Protokolldatei));
        }
        // The edits of the main window (a dialog is a window of its own, its
        // edits hold what the user typed there).
        for (QLineEdit* Feld : F.findChildren<QLineEdit*>()) {
            if (Feld->window() == &F) {
                Felder << Feld;
            }
        }
        for (const auto& [Feldname, Art] : Zeile.Feldinhalte) {
            Arten[QString::fromLatin1(Feldname)] = Art;
        }
        for (int i = 0; i < FehlermeldungenAnzahl; ++i) {
            Statustexte.insert(QString::fromStdString(Fehlermeldung(1, i)));
        }
        for (int i = 0; i < HilfetexteAnzahl; ++i) {
            Statustexte.insert(QString::fromStdString(Hilfetext(1, i)));
        }
        Statustexte.insert(QString());
    }

    QString Laufen(int Schritte);

private:
    QList<QWidget*> Bedienelemente() const;
    QList<QLineEdit*> Eingabefelder() const;
    QWidget* Fokus() const { return QApplication::focusWidget(); }
    void Ereignis();
    QString Pruefen(const QVector<QString>& Vorher, const QSet<const QLineEdit*>& Benutzt) const;
    QString FeldPruefen(const QLineEdit* Feld) const;
    void Protokollieren(const QString& Was) {
        Protokoll << QStringLiteral("%1 %2").arg(Schritt).arg(Was);
        if (Datei.isOpen()) {
            Datei.write((Protokoll.last() + QLatin1Char('\n')).toUtf8());
        }
    }
    QString Fehler(const QString& Was) const;
    void Tippen(QWidget* Ziel, const QString& Zeichen);
    void Taste(QWidget* Ziel, Qt::Key Taste_, Qt::KeyboardModifiers Umschalt, const QString& Name_);

    TFormBasis& F;
    const TAffenZeile& Zeile;
    const std::uint64_t Saat;
    TZufall Zufall;
    TAffenBericht& Bericht;
    CaptionPanel* Panel;
    QList<QLineEdit*> Felder;
    std::map<QString, TFeldinhalt> Arten;
    QSet<QString> Statustexte;
    QStringList Protokoll;
    QFile Datei;
    int Schritt = 0;
    // The edits this event went to: their texts are the user's.
    QSet<const QLineEdit*> Benutzt;
    // A word that is no number, pasted into this edit in this event.
    const QLineEdit* MitWort = nullptr;
};

QList<QWidget*> TAffe::Bedienelemente() const {
    QList<QWidget*> Liste;
    for (QWidget* W : Panel->findChildren<QWidget*>()) {
        if (Bedienbar(W) && (qobject_cast<QLineEdit*>(W) || qobject_cast<QAbstractButton*>(W) ||
                             qobject_cast<QComboBox*>(W) || qobject_cast<QTableWidget*>(W))) {
            Liste << W;
        }
    }
    return Liste;
}

QList<QLineEdit*> TAffe::Eingabefelder() const {
    QList<QLineEdit*> Liste;
    for (QLineEdit* Feld : Panel->findChildren<QLineEdit*>()) {
        if (Bedienbar(Feld) && !Feld->isReadOnly()) {
            Liste << Feld;
        }
    }
    return Liste;
}

QString TAffe::Fehler(const QString& Was) const {
    QString Text = QStringLiteral("\n*** monkey on panel %1, seed %2 (replay: QUILLON_MONKEY_SEED=%2), separators "
                                  "\"%3\" \"%4\", event %5: %6\n*** events so far:\n")
                       .arg(QString::fromLatin1(Zeile.Name))
                       .arg(Saat)
                       .arg(QString::fromStdString(Zahlenformat.Dezimaltrenner))
                       .arg(QString::fromStdString(Zahlenformat.Tausendertrenner))
                       .arg(Schritt)
                       .arg(Was);
    return Text + Protokoll.join(QLatin1Char('\n'));
}

void TAffe::Tippen(QWidget* Ziel, const QString& Zeichen) {
    Protokollieren(QStringLiteral("type %1 into %2").arg(Zeigen(Zeichen), Name(Ziel)));
    if (auto* Feld = qobject_cast<QLineEdit*>(Ziel)) {
        Benutzt.insert(Feld);
    }
    TextTippen(Ziel, Zeichen);
}

void TAffe::Taste(QWidget* Ziel, Qt::Key Taste_, Qt::KeyboardModifiers Umschalt, const QString& Name_) {
    Protokollieren(QStringLiteral("key %1 on %2").arg(Name_, Name(Ziel)));
    if (auto* Feld = qobject_cast<QLineEdit*>(Ziel)) {
        Benutzt.insert(Feld);
    }
    QTest::keyClick(Ziel, Taste_, Umschalt);
}

void TAffe::Ereignis() {
    QWidget* Ziel = Fokus();
    if (Ziel == nullptr || Ziel->window() != &F) {
        Ziel = Panel;
    }
    const QList<QWidget*> Elemente = Bedienelemente();
    const QList<QLineEdit*> Eingaben = Eingabefelder();
    auto* FokusFeld = qobject_cast<QLineEdit*>(Ziel);

    const int Art = Zufall.Bis(1000);
    if (Art < 330) {
        const QString Zeichen = Zeichenvorrat();
        Tippen(Ziel, QString(Zeichen[Zufall.Bis(Zeichen.size())]));
    } else if (Art < 530) {
        struct TTaste {
            Qt::Key Taste;
            Qt::KeyboardModifiers Umschalt;
            const char* Name;
        };
        static const TTaste Tasten[] = {
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::NoModifier, "End"},
            {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
            {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
            {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Return, Qt::NoModifier, "Return"},
            {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        };
        const TTaste& T = Tasten[Zufall.Bis(static_cast<int>(std::size(Tasten)))];
        Taste(Ziel, T.Taste, T.Umschalt, QString::fromLatin1(T.Name));
    } else if (Art < 590) {
        const bool Rueckwaerts = Zufall.Bis(2) == 0;
        Protokollieren(QStringLiteral("%1 from %2").arg(Rueckwaerts ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"),
                                                         Name(Fokus())));
        if (Fokus() != nullptr) {
            Weitertabben(Rueckwaerts);
        }
    } else if (Art < 680) {
        // A click on any control of the panel: a field takes the focus (and
        // the caret lands where the click was), a button is pressed, a combo
        // box opens.
        if (Elemente.isEmpty()) {
            return;
        }
        QWidget* W = Elemente[Zufall.Bis(Elemente.size())];
        const QPoint Stelle(1 + Zufall.Bis(qMax(1, W->width() - 2)), 1 + Zufall.Bis(qMax(1, W->height() - 2)));
        Protokollieren(QStringLiteral("click %1 at %2,%3").arg(Name(W)).arg(Stelle.x()).arg(Stelle.y()));
        QTest::mouseClick(W, Qt::LeftButton, {}, Stelle);
    } else if (Art < 760) {
        // Ctrl+V of a random text into the control with the focus.
        const QString Text = ZufallsText(Zufall);
        QGuiApplication::clipboard()->setText(Text);
        Taste(Ziel, Qt::Key_V, Qt::ControlModifier, QStringLiteral("Ctrl+V of ") + Zeigen(Text));
    } else if (Art < 800) {
        // Paste through the context menu of the focused edit (or any edit).
        QLineEdit* Feld = FokusFeld != nullptr ? FokusFeld : (Eingaben.isEmpty() ? nullptr : Eingaben[Zufall.Bis(Eingaben.size())]);
        const QString Text = ZufallsText(Zufall);
        if (Feld == nullptr) {
            return;
        }
        Protokollieren(QStringLiteral("context menu paste of %1 into %2").arg(Zeigen(Text), Name(Feld)));
        Benutzt.insert(Feld);
        KontextmenuEinfuegen(Feld, Text);
    } else if (Art < 860) {
        // A drop onto any field of the panel, the focus staying where it is.
        if (Eingaben.isEmpty()) {
            return;
        }
        QLineEdit* Feld = Eingaben[Zufall.Bis(Eingaben.size())];
        const QString Text = ZufallsText(Zufall);
        Protokollieren(QStringLiteral("drop %1 onto %2 (focus on %3)").arg(Zeigen(Text), Name(Feld), Name(Fokus())));
        Benutzt.insert(Feld);
        FallenLassen(Feld, Text);
    } else if (Art < 920) {
        // A turn of the wheel over any control of the panel.
        if (Elemente.isEmpty()) {
            return;
        }
        QWidget* W = Elemente[Zufall.Bis(Elemente.size())];
        const int Winkel = Zufall.Bis(2) == 0 ? 120 : -120;
        Protokollieren(QStringLiteral("wheel %1 over %2").arg(Winkel).arg(Name(W)));
        const QPointF Mitte = QPointF(W->rect().center());
        QWheelEvent Rad(Mitte, QPointF(W->mapToGlobal(W->rect().center())), QPoint(), QPoint(0, Winkel), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(W, &Rad);
    } else if (Art < 990) {
        // A button, radio button or check box of the panel.
        QList<QAbstractButton*> Knoepfe;
        for (QWidget* W : Elemente) {
            if (auto* Knopf = qobject_cast<QAbstractButton*>(W)) {
                Knoepfe << Knopf;
            }
        }
        if (Knoepfe.isEmpty()) {
            return;
        }
        QAbstractButton* Knopf = Knoepfe[Zufall.Bis(Knoepfe.size())];
        Protokollieren(QStringLiteral("click button %1 (%2)").arg(Name(Knopf), Zeigen(Knopf->text())));
        QTest::mouseClick(Knopf, Qt::LeftButton);
    } else if (Art < 995) {
        // A word that is no number, pasted over the focused edit; checked
        // with that edit left out, then cleared again.
        static const char* const Woerter[] = {"nan", "inf", "-Infinity", "NaN", "INF", "1e99999"};
        if (FokusFeld == nullptr || FokusFeld->isReadOnly()) {
            return;
        }
        const QString Wort = QString::fromLatin1(Woerter[Zufall.Bis(static_cast<int>(std::size(Woerter)))]);
        QGuiApplication::clipboard()->setText(Wort);
        Taste(FokusFeld, Qt::Key_A, Qt::ControlModifier, QStringLiteral("Ctrl+A"));
        Taste(FokusFeld, Qt::Key_V, Qt::ControlModifier, QStringLiteral("Ctrl+V of the word ") + Zeigen(Wort));
        MitWort = FokusFeld;
    } else if (Art < 998) {
        // A style from the style menu: a right click on the caption bar, a
        // click on an item.
        QMenu* Menue = F.AdvPopupMenu;
        const QList<QAction*> Eintraege = Menue->actions();
        QAction* Ziel_ = Eintraege.isEmpty() ? nullptr : Eintraege[Zufall.Bis(Eintraege.size())];
        Protokollieren(QStringLiteral("style menu: %1").arg(Ziel_ ? Ziel_->text() : QStringLiteral("(empty)")));
        const QPoint Caption = Panel->mapTo(&F, QPoint(40, 15));
        QTest::mouseClick(F.windowHandle(), Qt::RightButton, {}, Caption);
        if (Ziel_ != nullptr && QTest::qWaitFor([Menue] { return Menue->isVisible(); }, 2000) && !Ziel_->isSeparator()) {
            QTest::mouseClick(Menue, Qt::LeftButton, {}, Menue->actionGeometry(Ziel_).center());
        }
        if (Menue->isVisible()) {
            QTest::keyClick(Menue, Qt::Key_Escape);
        }
    } else {
        // The info dialog, opened with its button (answered as every modal
        // dialog is, see Laufen).
        Protokollieren(QStringLiteral("click the info button"));
        QTest::mouseClick(F.AdvGlowButtonAbout, Qt::LeftButton);
    }
}

QString TAffe::FeldPruefen(const QLineEdit* Feld) const {
    const QString Text = Inhalt(Feld);
    if (qobject_cast<const TemplateEdit*>(Feld) != nullptr) {
        return QString();
    }
    const auto Art = Arten.find(Feld->objectName());
    const TFeldinhalt Soll = Art == Arten.end() ? TFeldinhalt::Zahl : Art->second;
    if (Text.isEmpty()) {
        return Soll == TFeldinhalt::ZahlOderLeer ? QString() : QStringLiteral("the program left it empty");
    }
    switch (Soll) {
    case TFeldinhalt::Zahl:
    case TFeldinhalt::ZahlOderLeer:
        if (!IstZahltext(Text)) {
            return QStringLiteral("the program wrote %1, which is no number").arg(Zeigen(Text));
        }
        break;
    case TFeldinhalt::Breite:
    case TFeldinhalt::Laenge: {
        const TKoordinateGelesen Gelesen =
            KoordinateLesen(Soll == TFeldinhalt::Breite ? Breitengrad : Laengengrad, Text.toStdString(), 1);
        if (!Gelesen.Gueltig) {
            return QStringLiteral("the program wrote %1, which is no valid coordinate").arg(Zeigen(Text));
        }
        break;
    }
    case TFeldinhalt::Text:
        break;
    }
    return QString();
}

QString TAffe::Pruefen(const QVector<QString>& Vorher, const QSet<const QLineEdit*>& Benutzt_) const {
    for (int i = 0; i < Felder.size(); ++i) {
        const QLineEdit* Feld = Felder[i];
        const QString Text = Inhalt(Feld);
        if (Feld != MitWort && ZeigtNichtZahl(Text)) {
            return QStringLiteral("%1 shows %2").arg(Name(Feld), Zeigen(Text));
        }
        if (Text != Vorher[i] && !Benutzt_.contains(Feld)) {
            const QString Fehler_ = FeldPruefen(Feld);
            if (!Fehler_.isEmpty()) {
                return QStringLiteral("%1: %2 (it held %3)").arg(Name(Feld), Fehler_, Zeigen(Vorher[i]));
            }
        }
    }
    const QString Status = F.AdvOfficeStatusBarPanel1->text();
    if (!Statustexte.contains(Status) && !(Zeile.WeitereStatustexte && Zeile.WeitereStatustexte(Status))) {
        return QStringLiteral("the status line shows %1, no catalogue text or hint").arg(Zeigen(Status));
    }
    if (F.AdvOfficeStatusBarPanel0->text() != QStringLiteral("Not for real navigation!")) {
        return QStringLiteral("the first status panel shows %1").arg(Zeigen(F.AdvOfficeStatusBarPanel0->text()));
    }
    if (Zeile.Zusatzpruefung) {
        return Zeile.Zusatzpruefung(F);
    }
    return QString();
}

QString TAffe::Laufen(int Schritte) {
    QTest::mouseClick(F.*Zeile.Aufgabe, Qt::LeftButton);
    if (F.PanelImVordergrund() != Panel) {
        return Fehler(QStringLiteral("the task item does not bring the panel forward"));
    }
    QVector<QString> Vorher(Felder.size());
    for (Schritt = 1; Schritt <= Schritte; ++Schritt) {
        for (int i = 0; i < Felder.size(); ++i) {
            Vorher[i] = Inhalt(Felder[i]);
        }
        Benutzt.clear();
        MitWort = nullptr;
        // Any event may open a modal dialog (a button pressed with the
        // mouse, Space or Return: the info dialog, the METAR import): it is
        // answered inside its own event loop as a user would, with a random
        // text typed into its focused control and Return or Escape. The
        // answer is drawn before the event, so that the run follows from the
        // seed alone.
        const QString Antworttext = ZufallsText(Zufall);
        const bool MitEscape = Zufall.Bis(2) == 0;
        // (The generous time limit only keeps a dialog that no answer closes
        // from hanging the test.)
        ModalBeantworten Antwort([&](QWidget* Dialog) {
            Protokollieren(QStringLiteral("modal %1: type %2, %3")
                               .arg(Name(Dialog), Zeigen(Antworttext),
                                    MitEscape ? QStringLiteral("Escape") : QStringLiteral("Return")));
            QWidget* Eingabe = QApplication::focusWidget();
            if (Eingabe != nullptr && Eingabe->window() == Dialog) {
                TextTippen(Eingabe, Antworttext);
            }
            QTest::keyClick(Dialog, MitEscape ? Qt::Key_Escape : Qt::Key_Return);
            if (Dialog->isVisible()) {
                QTest::keyClick(Dialog, Qt::Key_Escape);
            }
        }, 30000);
        QElapsedTimer Uhr;
        Uhr.start();
        const int Anfang = Protokoll.size();
        Ereignis();
        QCoreApplication::processEvents();
        const double Ms = static_cast<double>(Uhr.nsecsElapsed()) / 1e6;
        if (Antwort.ErzwungenGeschlossen()) {
            return Fehler(QStringLiteral("a modal dialog stayed open after its answer"));
        }
        ++Bericht.Ereignisse;
        if (Ms > 50.0) {
            ++Bericht.UeberFuenfzigMs;
        }
        if (Ms > Bericht.LangsteMs && Protokoll.size() > Anfang) {
            Bericht.LangsteMs = Ms;
            Bericht.LangstesEreignis = Protokoll.last();
        }
        const QString Verletzt = Pruefen(Vorher, Benutzt);
        if (!Verletzt.isEmpty()) {
            return Fehler(Verletzt);
        }
        if (MitWort != nullptr) {
            auto* Feld = const_cast<QLineEdit*>(MitWort);
            Taste(Feld, Qt::Key_A, Qt::ControlModifier, QStringLiteral("Ctrl+A"));
            Taste(Feld, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("Delete"));
            MitWort = nullptr;
        }
        // A combo box or menu left open is closed as a user would.
        if (QWidget* Offen = QApplication::activePopupWidget()) {
            Protokollieren(QStringLiteral("Escape on the open %1").arg(Name(Offen)));
            QTest::keyClick(Offen, Qt::Key_Escape);
        }
        // Tab can leave the panel for the next task item, which brings its
        // own panel forward: the monkey goes back to its panel.
        if (F.PanelImVordergrund() != Panel) {
            Protokollieren(QStringLiteral("back to the panel through its task item"));
            QTest::mouseClick(F.*Zeile.Aufgabe, Qt::LeftButton);
        }
        if (!F.isVisible()) {
            return Fehler(QStringLiteral("the window is gone"));
        }
    }
    return QString();
}

} // namespace

QString AffeLaufen(TFormBasis& F, const TAffenZeile& Zeile, std::uint64_t Saat, int Schritte,
                   TAffenBericht& Bericht, const QString& Protokolldatei) {
    TAffe Affe(F, Zeile, Saat, Bericht, Protokolldatei);
    return Affe.Laufen(Schritte);
}

int AffenSchritte(int Vorgabe) {
    const QByteArray Wert = qgetenv("QUILLON_MONKEY_EVENTS");
    bool Ok = false;
    const int Zahl = Wert.toInt(&Ok);
    return Ok && Zahl > 0 ? Zahl : Vorgabe;
}

std::uint64_t AffenSaat(std::uint64_t Vorgabe) {
    const QByteArray Wert = qgetenv("QUILLON_MONKEY_SEED");
    bool Ok = false;
    const qulonglong Zahl = Wert.toULongLong(&Ok);
    return Ok ? Zahl : Vorgabe;
}
