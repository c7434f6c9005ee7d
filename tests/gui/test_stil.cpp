// Visual styles: the style menu on the window and its panels (mouse and
// keyboard), what each style does to captions, status bar, panels, pager and
// glow buttons, styles from the settings file, and the text contrast of every
// scheme.

#include "support/Testumgebung.h"

#include "dialogs/InfoUnit.h"
#include "dialogs/METARImport.h"
#include "shell/Farbschemata.h"
#include "shell/GUIAusgabenSteuerung.h"
#include "shell/Quillon.h"
#include "shell/widgets/CaptionPanel.h"
#include "shell/widgets/ColumnComboBox.h"
#include "shell/widgets/OfficePager.h"
#include "shell/widgets/Styler.h"
#include "shell/widgets/TaskItem.h"
#include "shell/widgets/TemplateEdit.h"

#include <QAbstractScrollArea>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QtMath>

namespace {

// The menu items in the order of the styles.
const char* const Eintragsnamen[GUIStyleAnzahl] = {
    "MenuItemWindows2010Black", "MenuItemWindows2010Blue",    "MenuItemWindows2010Silver",
    "MenuItemOffice2007Luna",   "MenuItemOffice2007Obsidian", "MenuItemOffice2007Silver",
    "MenuItemWindows7",
};
const char* const Eintragstexte[GUIStyleAnzahl] = {
    "Office 2010 Black",    "Office 2010 Blue",   "Office 2010 Silver", "Office 2007 Luna",
    "Office 2007 Obsidian", "Office 2007 Silver", "Windows 7",
};

void StilSpalten() {
    QTest::addColumn<int>("Stil");
    for (int Stil = 0; Stil < GUIStyleAnzahl; ++Stil) {
        QTest::newRow(Eintragstexte[Stil]) << Stil;
    }
}

QAction* Eintrag(const TFormBasis& F, int Stil) {
    return F.findChild<QAction*>(QString::fromLatin1(Eintragsnamen[Stil]));
}

QList<QAction*> Markiert(const TFormBasis& F) {
    QList<QAction*> Liste;
    for (QAction* A : F.AdvPopupMenu->actions()) {
        if (A->isChecked()) {
            Liste << A;
        }
    }
    return Liste;
}

// A point of a panel's caption bar: no child covers it.
const QPoint Captionpunkt(40, 15);

// A right click as the window system delivers it: through the window, which
// turns the press into a context menu request for the widget under it.
void Rechtsklick(QWidget* W, const QPoint& Stelle) {
    QWidget* Fenster = W->window();
    QTest::mouseClick(Fenster->windowHandle(), Qt::RightButton, {}, W->mapTo(Fenster, Stelle));
}

bool Nahe(const QColor& A, const QColor& B, int Toleranz = 3) {
    return qAbs(A.red() - B.red()) <= Toleranz && qAbs(A.green() - B.green()) <= Toleranz &&
           qAbs(A.blue() - B.blue()) <= Toleranz;
}

QString Farbtext(const QColor& Farbe) {
    return Farbe.name();
}

// Right click on the caption bar of the panel in front, then a click on the
// style's item: the way a user chooses a style.
bool StilPerMausWaehlen(TFormBasis& F, int Stil) {
    CaptionPanel* Panel = F.PanelImVordergrund();
    Rechtsklick(Panel, Captionpunkt);
    if (!QTest::qWaitFor([&F] { return F.AdvPopupMenu->isVisible(); }, 2000)) {
        return false;
    }
    QAction* Ziel = Eintrag(F, Stil);
    QTest::mouseClick(F.AdvPopupMenu, Qt::LeftButton, {}, F.AdvPopupMenu->actionGeometry(Ziel).center());
    return QTest::qWaitFor([&F] { return !F.AdvPopupMenu->isVisible(); }, 2000);
}

QColor Statustextfarbe(QLabel* Panel) {
    Panel->ensurePolished();
    return Panel->palette().color(QPalette::WindowText);
}

void IniSchreiben(const QString& Pfad, const QByteArray& Inhalt) {
    QFile Datei(Pfad);
    QVERIFY(Datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Datei.write(Inhalt);
}

QByteArray IniLesen(const QString& Pfad) {
    QFile Datei(Pfad);
    return Datei.open(QIODevice::ReadOnly) ? Datei.readAll() : QByteArray();
}

// The caption settings that do not depend on the style.
void CaptionEinstellungenPruefen(const TFormBasis& F) {
    for (CaptionPanel* Panel : F.Panels()) {
        QVERIFY2(Panel->captionFont().bold(), qPrintable(Panel->objectName()));
        QCOMPARE(Panel->captionFont().pointSize(), 12);
        QCOMPARE(Panel->captionHeight(), 30);
        QCOMPARE(Panel->captionIndent(), 5);
        QCOMPARE(Panel->captionTopIndent(), 4);
        QCOMPARE(Panel->captionGradientDirection(), Qt::Horizontal);
        QCOMPARE(Panel->captionShade(), CaptionPanel::Shade::Diagonal);
        QCOMPARE(Panel->raisedBevel(), Panel != F.AdvPanelBeaufort);
    }
}

// Every control's font as it is drawn, by its path of names in the window.
QMap<QString, QString> Schriften(const TFormBasis& F) {
    QMap<QString, QString> Ergebnis;
    for (const QWidget* W : F.findChildren<QWidget*>()) {
        QString Pfad = QString::fromLatin1(W->metaObject()->className());
        for (const QObject* O = W; O != nullptr && O != &F; O = O->parent()) {
            Pfad.prepend(O->objectName() + QLatin1Char('/'));
        }
        const QFont S = W->font();
        Ergebnis.insert(Pfad, QStringLiteral("%1 %2px %3pt weight %4 strategy %5")
                                  .arg(S.family())
                                  .arg(S.pixelSize())
                                  .arg(S.pointSize())
                                  .arg(S.weight())
                                  .arg(int(S.styleStrategy())));
    }
    return Ergebnis;
}

// Brings every panel forward once with the mouse, so that every control has
// been shown and styled.
void JedesPanelZeigen(TFormBasis& F) {
    for (TaskItem* Item : F.AdvPanelCalculators->findChildren<TaskItem*>()) {
        QTest::mouseClick(Item, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
}

// The desktop themes whose palette would not read on the white panels.
enum class TDesktop { Dunkel, HoherKontrast, DunkleFelder };

// A desktop theme's palette as the platform gives it to the application:
// a dark one, high contrast (white on black, yellow links), or a light one
// whose fields are dark with light text.
QPalette Desktoppalette(TDesktop Art) {
    const bool HoherKontrast = Art == TDesktop::HoherKontrast;
    if (Art == TDesktop::DunkleFelder) {
        const QColor Grund(0xef, 0xf0, 0xf1);
        const QColor Schrift(0x23, 0x26, 0x29);
        QPalette Farben(Schrift, Grund, Grund.lighter(110), Grund.darker(150), Grund.darker(120), Schrift,
                        Schrift, Grund, Grund);
        Farben.setColor(QPalette::Base, QColor(0x2a, 0x2e, 0x32));
        Farben.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
        return Farben;
    }
    const QColor Grund = HoherKontrast ? QColor(Qt::black) : QColor(0x31, 0x36, 0x3b);
    const QColor Feld = HoherKontrast ? QColor(Qt::black) : QColor(0x23, 0x26, 0x29);
    const QColor Text = HoherKontrast ? QColor(Qt::white) : QColor(0xfc, 0xfc, 0xfc);
    QPalette Farben(Text, Grund, Grund.lighter(130), Grund.darker(150), Grund.darker(120), Text, Text, Feld,
                    Grund);
    Farben.setColor(QPalette::ButtonText, HoherKontrast ? QColor(Qt::yellow) : Text);
    Farben.setColor(QPalette::Link, HoherKontrast ? QColor(Qt::yellow) : QColor(0x1d, 0x99, 0xf3));
    Farben.setColor(QPalette::Highlight, HoherKontrast ? QColor(Qt::cyan) : QColor(0x3d, 0xae, 0xe9));
    return Farben;
}

// Every text of a window that takes its colours from the palette, with the
// contrast it has on what lies behind it: labels, radio buttons, check boxes
// and box titles on the white panels and pages, fields on their own
// background, code lists on their button face. Glow buttons, the status bar
// and the task list have colours of their own.
QStringList Unlesbar(const QWidget& Fenster) {
    QStringList Funde;
    const auto Pruefen = [&Funde](const QWidget* W, const QColor& Text, const QColor& Grund) {
        const double Verhaeltnis = Kontrastverhaeltnis(Text, Grund);
        if (Verhaeltnis < 4.5) {
            Funde << QStringLiteral("%1: %2 on %3 is %4:1")
                         .arg(W->objectName(), Farbtext(Text), Farbtext(Grund))
                         .arg(Verhaeltnis, 0, 'f', 2);
        }
    };
    for (const QWidget* W : Fenster.findChildren<QWidget*>()) {
        if (!W->isVisible() || qobject_cast<const QPushButton*>(W) != nullptr ||
            qobject_cast<const QToolButton*>(W) != nullptr || qobject_cast<const TaskItem*>(W) != nullptr ||
            W->objectName().startsWith(QLatin1String("AdvOfficeStatusBar")) || W->window() != &Fenster) {
            continue;
        }
        const QPalette& P = W->palette();
        if (qobject_cast<const QLineEdit*>(W) != nullptr) {
            Pruefen(W, P.color(QPalette::Text), P.color(QPalette::Base));
        } else if (qobject_cast<const QComboBox*>(W) != nullptr) {
            Pruefen(W, P.color(QPalette::ButtonText), P.color(QPalette::Button));
        } else if (qobject_cast<const QLabel*>(W) != nullptr ||
                   qobject_cast<const QAbstractButton*>(W) != nullptr ||
                   qobject_cast<const QGroupBox*>(W) != nullptr) {
            Pruefen(W, P.color(QPalette::WindowText), Qt::white);
        }
    }
    for (const CaptionPanel* Panel : Fenster.findChildren<CaptionPanel*>()) {
        if (Panel->isVisible() && Panel->captionHeight() > 0 && Panel->styler() != nullptr) {
            Pruefen(Panel, Panel->captionColor(), Panel->styler()->appearance().captionFrom);
            Pruefen(Panel, Panel->captionColor(), Panel->styler()->appearance().captionTo);
        }
    }
    return Funde;
}

// What does not read on each panel, brought forward by its task item, each
// finding with the panel's caption; empty when every text reads.
QStringList UnlesbarAufDenPanels(TFormBasis& F) {
    QStringList Funde;
    for (TaskItem* Item : F.AdvPanelCalculators->findChildren<TaskItem*>()) {
        QTest::mouseClick(Item, Qt::LeftButton);
        QCoreApplication::processEvents();
        for (const QString& Fund : Unlesbar(F)) {
            Funde << Item->caption() + QStringLiteral(": ") + Fund;
        }
    }
    return Funde;
}

// The same for the Info and the import dialog, each shown in turn.
QStringList UnlesbarInDenDialogen(TFormBasis& F) {
    QStringList Funde;
    for (QDialog* Dialog : std::initializer_list<QDialog*>{F.Infodialog(), F.FormMETARImport}) {
        Dialog->show();
        if (!QTest::qWaitForWindowExposed(Dialog)) {
            Funde << Dialog->objectName() + QStringLiteral(" was not shown");
        }
        for (const QString& Fund : Unlesbar(*Dialog)) {
            Funde << Dialog->objectName() + QStringLiteral(": ") + Fund;
        }
        Dialog->hide();
    }
    return Funde;
}

// Puts the application's palette back when a test that replaced it ends.
struct TPaletteZurueck {
    const QPalette Farben = QApplication::palette();
    ~TPaletteZurueck() { QApplication::setPalette(Farben); }
};

// A raised panel without caption text in three plain colours, painted on
// black at a pixel ratio, for checks of its lines pixel by pixel.
struct TLinienPanel {
    const QColor Leiste{0x40, 0x60, 0x80};
    const QColor Linie{0xc0, 0x20, 0x30};
    const QColor Koerper{0xe0, 0xe0, 0xd0};
    PanelStyler Styler;
    CaptionPanel Panel;

    TLinienPanel() {
        Styler.setAppearance({Leiste, Leiste, Linie, MirrorFill::solid(Koerper)});
        Panel.setStyler(&Styler);
        Panel.setCaptionShade(CaptionPanel::Shade::None);
        Panel.setCaption(QString());
        Panel.setRaisedBevel(true);
        Panel.resize(120, 80);
    }

    QImage Gemalt(qreal Verhaeltnis) {
        QImage Bild(Panel.size() * Verhaeltnis, QImage::Format_RGB32);
        Bild.setDevicePixelRatio(Verhaeltnis);
        Bild.fill(Qt::black);
        Panel.render(&Bild, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return Bild;
    }
};

} // namespace

class TestStil : public QObject {
    Q_OBJECT
private slots:
    void menuHatSiebenEintraegeInReihenfolge();
    void stilPerMenuWaehlen_data();
    void stilPerMenuWaehlen();
    void schwarzDannBlau();
    void gleicherStilAendertNichts();
    void beaufortOhneBevel_data();
    void beaufortOhneBevel();
    void panelLinienBisZumEnde();
    void panelLinienJeVerhaeltnis_data();
    void panelLinienJeVerhaeltnis();
    void stilAusEinstellungen_data();
    void stilAusEinstellungen();
    void menuPerRechtsklick_data();
    void menuPerRechtsklick();
    void feldBehaeltEigenesMenu();
    void menuPerTastatur_data();
    void menuPerTastatur();
    void menuAufCodeliste_data();
    void menuAufCodeliste();
    void glowButtonsAllerPanels();
    void glowBlattJeKnopfart();
    void knopfFlaechenGezeichnet_data();
    void knopfFlaechenGezeichnet();
    void pagerFolgtStil_data();
    void pagerFolgtStil();
    void metarPagerFolgtStyler();
    void stilwechselBehaeltSchriften();
    void stilwechselBehaeltFeldfarben_data();
    void stilwechselBehaeltFeldfarben();
    void blattBeimErstenZeigen_data();
    void blattBeimErstenZeigen();
    void kontrastverhaeltnis_data();
    void kontrastverhaeltnis();
    void kontrastJedesSchemas_data();
    void kontrastJedesSchemas();
    void dunklerDesktop_data();
    void dunklerDesktop();
    void dunklerDesktopImLauf_data();
    void dunklerDesktopImLauf();
};

void TestStil::menuHatSiebenEintraegeInReihenfolge() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    const QList<QAction*> Eintraege = F->AdvPopupMenu->actions();
    QCOMPARE(Eintraege.size(), GUIStyleAnzahl);
    for (int Stil = 0; Stil < GUIStyleAnzahl; ++Stil) {
        QCOMPARE(Eintraege[Stil]->objectName(), QString::fromLatin1(Eintragsnamen[Stil]));
        QCOMPARE(Eintraege[Stil]->text(), QString::fromLatin1(Eintragstexte[Stil]));
        QVERIFY(Eintraege[Stil]->isCheckable());
    }
    // Started without settings: Office 2010 Silver, marked.
    QCOMPARE(Markiert(*F), QList<QAction*>{F->MenuItemWindows2010Silver});
}

void TestStil::stilPerMenuWaehlen_data() {
    StilSpalten();
}

// Each style chosen with the mouse: it is the current style, its item alone
// is marked, captions and status bar take the colours the style fixes, and
// the caption bars, panel bodies and buttons are drawn in its scheme.
void TestStil::stilPerMenuWaehlen() {
    QFETCH(int, Stil);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    // Start from another style, so the choice has to change everything.
    const int Vorher = Stil == Office2007Luna ? Office2010Black : Office2007Luna;
    QVERIFY(StilPerMausWaehlen(*F, Vorher));
    QVERIFY(StilPerMausWaehlen(*F, Stil));

    QCOMPARE(int(F->IniDaten.GUIStyle), Stil);
    QCOMPARE(Markiert(*F), QList<QAction*>{Eintrag(*F, Stil)});
    // Reopening the menu shows the mark.
    Rechtsklick(F->AdvPanelCalculators, QPoint(20, 15));
    QTRY_VERIFY(F->AdvPopupMenu->isVisible());
    QCOMPARE(Markiert(*F), QList<QAction*>{Eintrag(*F, Stil)});
    QTest::keyClick(F->AdvPopupMenu, Qt::Key_Escape);
    QTRY_VERIFY(!F->AdvPopupMenu->isVisible());
    QCOMPARE(int(F->IniDaten.GUIStyle), Stil);

    const bool Dunkel = Stil == Office2010Black || Stil == Office2007Obsidian;
    const QColor Caption = Dunkel ? QColor(Qt::white) : QApplication::palette().color(QPalette::Link);
    const TFarbschema& Schema = *Farbschema(TGUIStyle(Stil));
    for (CaptionPanel* Panel : F->Panels()) {
        QCOMPARE(Farbtext(Panel->captionColor()), Farbtext(Caption));
    }
    const QColor Status = Stil == Office2010Black ? QColor(Qt::white) : QColor(Schema.StatusDunkel.Text);
    QCOMPARE(Farbtext(Statustextfarbe(F->AdvOfficeStatusBarPanel0)), Farbtext(Status));
    QCOMPARE(Farbtext(Statustextfarbe(F->AdvOfficeStatusBarPanel1)), Farbtext(Status));

    // Drawn: the right end of a caption bar (beyond the diagonal shade), the
    // body of a panel (white, whatever the scheme) and a status panel.
    CaptionPanel* Panel = F->PanelImVordergrund();
    const QImage Bild = Panel->grab().toImage();
    QVERIFY2(Nahe(Bild.pixelColor(Panel->width() - 2, 14), QColor(Schema.CaptionBis)),
             qPrintable(Farbtext(Bild.pixelColor(Panel->width() - 2, 14))));
    QCOMPARE(Farbtext(Bild.pixelColor(Panel->width() / 2, Panel->height() - 10)), QStringLiteral("#ffffff"));
    const QImage Statusbild = F->AdvOfficeStatusBarPanel1->grab().toImage();
    QVERIFY(Nahe(Statusbild.pixelColor(300, 2), Fuellung(Schema.StatusDunkel.Verlauf).at(1.5 / 19), 6));

    for (QAbstractButton* Knopf : F->GlowButtons()) {
        QVERIFY2(glowButtonFaces(Knopf) == KnopfFlaechen(Schema), qPrintable(Knopf->objectName()));
    }
    CaptionEinstellungenPruefen(*F);
}

// Black turns caption and status texts white; Blue afterwards gives the
// status bar its own text colour again and the captions the hot-track colour.
void TestStil::schwarzDannBlau() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(StilPerMausWaehlen(*F, Office2010Black));
    QCOMPARE(F->AdvPanelConversions->captionColor(), QColor(Qt::white));
    QCOMPARE(Statustextfarbe(F->AdvOfficeStatusBarPanel1), QColor(Qt::white));
    QVERIFY(StilPerMausWaehlen(*F, Office2010Blue));
    QCOMPARE(F->AdvPanelConversions->captionColor(), QApplication::palette().color(QPalette::Link));
    QCOMPARE(Statustextfarbe(F->AdvOfficeStatusBarPanel1),
             QColor(Farbschema(Office2010Blue)->StatusDunkel.Text));
    QVERIFY(Statustextfarbe(F->AdvOfficeStatusBarPanel1) != QColor(Qt::white));
}

void TestStil::gleicherStilAendertNichts() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(StilPerMausWaehlen(*F, Office2007Obsidian));
    const QImage Vorher = F->grab().toImage();
    QVERIFY(StilPerMausWaehlen(*F, Office2007Obsidian));
    QCOMPARE(F->grab().toImage(), Vorher);
    QCOMPARE(Markiert(*F), QList<QAction*>{F->MenuItemOffice2007Obsidian});
}

void TestStil::beaufortOhneBevel_data() {
    StilSpalten();
    QTest::newRow("no style (9)") << 9;
}

// The six panels are drawn with a raised inner bevel (its shadow line at the
// right edge of the body), the Beaufort panel never. The panels are drawn
// without their children, which cover the Beaufort panel's body entirely.
void TestStil::beaufortOhneBevel() {
    QFETCH(int, Stil);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    F->IniDaten.GUIStyle = TGUIStyle(Stil);
    F->StyleSetzen();
    for (CaptionPanel* Panel : F->Panels()) {
        const bool Bevel = Panel != F->AdvPanelBeaufort;
        QCOMPARE(Panel->raisedBevel(), Bevel);
        QImage Bild(Panel->size(), QImage::Format_RGB32);
        Panel->render(&Bild, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        for (const QPoint& Rand : {QPoint(Panel->width() - 1, Panel->height() / 2),
                                   QPoint(Panel->width() / 2, Panel->height() - 1)}) {
            QVERIFY2((Bild.pixelColor(Rand) != QColor(Qt::white)) == Bevel, qPrintable(Panel->objectName()));
        }
        QCOMPARE(Bild.pixelColor(Panel->width() / 2, Panel->height() / 2), QColor(Qt::white));
    }
}

// The caption line and the bevel run from end to end of their edge: the
// white lines along the top and the left of the body, the shadow lines
// along its bottom and its right drawn over them where they meet.
void TestStil::panelLinienBisZumEnde() {
    TLinienPanel P;
    const QColor& Leiste = P.Leiste;
    const QColor& Linie = P.Linie;
    const QColor& Koerper = P.Koerper;
    const CaptionPanel& Panel = P.Panel;
    const QImage Bild = P.Gemalt(1);
    const int Unten = Panel.captionHeight();
    const int B = Panel.width() - 1;
    const int H = Panel.height() - 1;
    for (int x = 0; x <= B; ++x) {
        QCOMPARE(Bild.pixelColor(x, Unten - 1), Linie);
        QCOMPARE(Bild.pixelColor(x, Unten), x == B ? Linie : QColor(Qt::white));
        QCOMPARE(Bild.pixelColor(x, H), Linie);
        QCOMPARE(Bild.pixelColor(x, Unten + 1), x == 0 ? QColor(Qt::white) : x == B ? Linie : Koerper);
    }
    for (int y = Unten + 1; y < H; ++y) {
        QCOMPARE(Bild.pixelColor(0, y), QColor(Qt::white));
        QCOMPARE(Bild.pixelColor(B, y), Linie);
        QCOMPARE(Bild.pixelColor(1, y), Koerper);
    }
    QCOMPARE(Bild.pixelColor(3, Unten - 2), Leiste);
}

void TestStil::panelLinienJeVerhaeltnis_data() {
    QTest::addColumn<qreal>("Verhaeltnis");
    for (const qreal Verhaeltnis : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        QTest::newRow(qPrintable(QStringLiteral("pixel ratio %1").arg(Verhaeltnis))) << Verhaeltnis;
    }
}

// At every pixel ratio of a laptop screen the caption line and the bevel lie
// on the pixels the bar and the body leave for them: down through the panel
// the bar, the caption line, the white bevel line, the body and the shadow
// line in the last row; across it the white line in the first column, the
// body and the shadow line in the last. Each line is one pixel of the panel
// wide: one or two device pixels, as the ratio rounds.
void TestStil::panelLinienJeVerhaeltnis() {
    QFETCH(qreal, Verhaeltnis);
    TLinienPanel P;
    const QColor& Leiste = P.Leiste;
    const QColor& Linie = P.Linie;
    const QColor& Koerper = P.Koerper;
    const CaptionPanel& Panel = P.Panel;
    const QImage Bild = P.Gemalt(Verhaeltnis);

    // The colours met along a line of device pixels, each with its length.
    const auto Laeufe = [&Bild](QPoint Punkt, QPoint Schritt) {
        QList<std::pair<QColor, int>> Folge;
        for (; Bild.rect().contains(Punkt); Punkt += Schritt) {
            const QColor Farbe = Bild.pixelColor(Punkt);
            if (!Folge.isEmpty() && Folge.last().first == Farbe) {
                ++Folge.last().second;
            } else {
                Folge.append({Farbe, 1});
            }
        }
        return Folge;
    };
    const auto Text = [](const QList<std::pair<QColor, int>>& Folge) {
        QStringList Teile;
        for (const auto& [Farbe, Laenge] : Folge) {
            Teile << QStringLiteral("%1 x%2").arg(Farbe.name()).arg(Laenge);
        }
        return Teile.join(QStringLiteral(", "));
    };
    const int Schmal = qFloor(Verhaeltnis);
    const int Breit = qCeil(Verhaeltnis);
    const QColor Weiss(Qt::white);

    const auto Abwaerts = Laeufe(QPoint(Bild.width() / 2, 0), QPoint(0, 1));
    QVERIFY2(Abwaerts.size() == 5 && Abwaerts[0].first == Leiste && Abwaerts[1].first == Linie &&
                 Abwaerts[2].first == Weiss && Abwaerts[3].first == Koerper && Abwaerts[4].first == Linie,
             qPrintable(Text(Abwaerts)));
    for (const int Lauf : {1, 2, 4}) {
        QVERIFY2(Abwaerts[Lauf].second >= Schmal && Abwaerts[Lauf].second <= Breit,
                 qPrintable(Text(Abwaerts)));
    }
    const int BisZurLinie = Abwaerts[0].second + Abwaerts[1].second;
    QVERIFY2(qAbs(BisZurLinie - Panel.captionHeight() * Verhaeltnis) < 1, qPrintable(Text(Abwaerts)));

    const auto Quer = Laeufe(QPoint(0, Bild.height() / 2), QPoint(1, 0));
    QVERIFY2(Quer.size() == 3 && Quer[0].first == Weiss && Quer[1].first == Koerper && Quer[2].first == Linie,
             qPrintable(Text(Quer)));
    for (const int Lauf : {0, 2}) {
        QVERIFY2(Quer[Lauf].second >= Schmal && Quer[Lauf].second <= Breit, qPrintable(Text(Quer)));
    }
}

void TestStil::stilAusEinstellungen_data() {
    QTest::addColumn<QByteArray>("Wert");
    QTest::addColumn<int>("Stil");
    QTest::addColumn<bool>("Bekannt");
    QTest::addColumn<int>("Geschrieben");
    QTest::newRow("2 is applied") << QByteArray("2") << 2 << true << 2;
    QTest::newRow("0 is applied") << QByteArray("0") << 0 << true << 0;
    QTest::newRow("9 selects no style") << QByteArray("9") << 9 << false << 6;
    QTest::newRow("-1 selects no style") << QByteArray("-1") << 255 << false << 6;
    QTest::newRow("258 is 2") << QByteArray("258") << 2 << true << 2;
}

// A style from the settings file: a known one is applied and marked and
// written back; another changes no colour, marks nothing, still gets the
// bevels, caption settings and white bodies, and is written as 6.
void TestStil::stilAusEinstellungen() {
    QFETCH(QByteArray, Wert);
    QFETCH(int, Stil);
    QFETCH(bool, Bekannt);
    QFETCH(int, Geschrieben);
    Testumgebung Umgebung;
    IniSchreiben(Umgebung.IniPfad(), "[GUI]\nStyle=" + Wert + "\n");
    {
        auto F = FensterZeigen();
        QCOMPARE(int(F->IniDaten.GUIStyle), Stil);
        CaptionEinstellungenPruefen(*F);
        QCOMPARE(F->AdvPanelStyler->appearance().body, MirrorFill::solid(Qt::white));
        QCOMPARE(F->AdvOfficePagerOfficeStyler->appearance().page, MirrorFill::solid(Qt::white));
        if (Bekannt) {
            QCOMPARE(Markiert(*F), QList<QAction*>{Eintrag(*F, Stil)});
            const std::optional<QColor> Caption = CaptionTextfarbe(TGUIStyle(Stil), HotTrackFarbe());
            QCOMPARE(F->AdvPanelConversions->captionColor(), *Caption);
        } else {
            QVERIFY(Markiert(*F).isEmpty());
            // The stored look: the colours of Office 2010 Silver, the caption
            // text in the colour a panel starts with.
            const TFarbschema& Gespeichert = *Farbschema(Office2010Silver);
            QCOMPARE(F->AdvPanelStyler->appearance().captionTo, QColor(Gespeichert.CaptionBis));
            QCOMPARE(F->AdvOfficeStatusBarOfficeStyler->appearance(), StatusleisteAussehen(Gespeichert));
            QCOMPARE(F->AdvPanelConversions->captionColor(), CaptionPanel().captionColor());
            for (QAbstractButton* Knopf : F->GlowButtons()) {
                QVERIFY(glowButtonFaces(Knopf) == KnopfFlaechen(Gespeichert));
            }
        }
        QVERIFY(F->close());
    }
    QVERIFY(IniLesen(Umgebung.IniPfad()).contains("Style=" + QByteArray::number(Geschrieben)));

    // Choosing an item ends a state without style; the choice is written.
    auto F = FensterZeigen();
    QVERIFY(StilPerMausWaehlen(*F, Office2007Silver));
    QCOMPARE(Markiert(*F), QList<QAction*>{F->MenuItemOffice2007Silver});
    QVERIFY(F->close());
    QVERIFY(IniLesen(Umgebung.IniPfad()).contains("Style=5"));
}

void TestStil::menuPerRechtsklick_data() {
    QTest::addColumn<QString>("Ziel");
    QTest::addColumn<QString>("Aufgabe");
    QTest::addColumn<QPoint>("Stelle");
    const struct {
        const char* Zeile;
        const char* Ziel;
        const char* Aufgabe;
        QPoint Stelle;
    } Zeilen[] = {
        {"task list caption", "AdvPanelCalculators", "", {20, 15}},
        {"task item", "W7TaskItemMETAR", "", {30, 20}},
        {"status bar", "AdvOfficeStatusBarPanel1", "", {100, 10}},
        {"unit conversion", "AdvPanelConversions", "W7TaskItemUnitConversion", {40, 15}},
        {"course and distance", "AdvPanelCourseDistance", "W7TaskItemCourseDistance", {40, 15}},
        {"group box of a panel", "AdvGroupBoxP1CD", "W7TaskItemCourseDistance", {5, 40}},
        {"latitude and longitude", "AdvPanelLatitudeLongitude", "W7TaskItemLatitudeLongitude", {40, 15}},
        {"dead reckoning", "AdvPanelDeadReckoning", "W7TaskItemDeadReckoning", {40, 15}},
        {"METAR", "AdvPanelCreateMetar", "W7TaskItemMETAR", {40, 15}},
        {"Beaufort", "AdvPanelBeaufort", "W7TaskItemBeaufort", {40, 15}},
        {"Beaufort table", "AdvColumnGridBeaufortScala", "W7TaskItemBeaufort", {60, 60}},
        {"METAR code list", "ColumnComboBoxMetarCloudCode1", "W7TaskItemMETAR", {30, 10}},
    };
    for (const auto& Z : Zeilen) {
        QTest::newRow(Z.Zeile) << QString::fromLatin1(Z.Ziel) << QString::fromLatin1(Z.Aufgabe) << Z.Stelle;
    }
}

// A right click on any panel, on the window's status bar, or on a control
// without a menu of its own opens the style menu at the pointer.
void TestStil::menuPerRechtsklick() {
    QFETCH(QString, Ziel);
    QFETCH(QString, Aufgabe);
    QFETCH(QPoint, Stelle);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    if (!Aufgabe.isEmpty()) {
        QTest::mouseClick(F->findChild<QWidget*>(Aufgabe), Qt::LeftButton);
    }
    auto* Widget = F->findChild<QWidget*>(Ziel);
    QVERIFY(Widget != nullptr);
    QVERIFY(Widget->isVisible());
    // The Beaufort table draws its rows on its viewport.
    QWidget* Empfaenger = Widget;
    if (auto* Tabelle = qobject_cast<QAbstractScrollArea*>(Widget)) {
        Empfaenger = Tabelle->viewport();
    }
    QVERIFY(!F->AdvPopupMenu->isVisible());
    Rechtsklick(Empfaenger, Stelle);
    QTRY_VERIFY(F->AdvPopupMenu->isVisible());
    // At the pointer; turned up or left where the screen ends.
    const QPoint Zeiger = Empfaenger->mapToGlobal(Stelle);
    QVERIFY2(F->AdvPopupMenu->geometry().adjusted(-2, -2, 2, 2).contains(Zeiger),
             qPrintable(QStringLiteral("%1,%2").arg(F->AdvPopupMenu->x()).arg(F->AdvPopupMenu->y())));
    QCOMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(F->AdvPopupMenu));
    QTest::keyClick(F->AdvPopupMenu, Qt::Key_Escape);
    QTRY_VERIFY(!F->AdvPopupMenu->isVisible());
    QCOMPARE(int(F->IniDaten.GUIStyle), int(Office2010Silver));
}

// An edit keeps its own menu (cut, copy, paste); the style menu stays shut.
void TestStil::feldBehaeltEigenesMenu() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    Rechtsklick(F->AdvEditConvKTS, QPoint(10, 5));
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QWidget* Menu = QApplication::activePopupWidget();
    QVERIFY(Menu != F->AdvPopupMenu);
    QVERIFY(!F->AdvPopupMenu->isVisible());
    QTest::keyClick(Menu, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

void TestStil::menuPerTastatur_data() {
    QTest::addColumn<int>("Taste");
    QTest::addColumn<int>("Umschalter");
    QTest::newRow("context-menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

// From the keyboard alone: the key opens the menu at the focused control with
// the current style's item active; the arrow keys and Enter choose another.
void TestStil::menuPerTastatur() {
    QFETCH(int, Taste);
    QFETCH(int, Umschalter);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(FokusSetzen(F->W7TaskItemCourseDistance));
    QTest::keyClick(F->W7TaskItemCourseDistance, Qt::Key(Taste), Qt::KeyboardModifiers(Umschalter));
    QTRY_VERIFY(F->AdvPopupMenu->isVisible());
    const QPoint Mitte =
        F->W7TaskItemCourseDistance->mapToGlobal(F->W7TaskItemCourseDistance->rect().center());
    QVERIFY((F->AdvPopupMenu->pos() - Mitte).manhattanLength() <= F->W7TaskItemCourseDistance->width());
    QCOMPARE(F->AdvPopupMenu->activeAction(), F->MenuItemWindows2010Silver);

    // Silver is the third item, Luna the fourth.
    QTest::keyClick(F->AdvPopupMenu, Qt::Key_Down);
    QCOMPARE(F->AdvPopupMenu->activeAction(), F->MenuItemOffice2007Luna);
    QTest::keyClick(F->AdvPopupMenu, Qt::Key_Return);
    QTRY_VERIFY(!F->AdvPopupMenu->isVisible());
    QCOMPARE(int(F->IniDaten.GUIStyle), int(Office2007Luna));
    QCOMPARE(Markiert(*F), QList<QAction*>{F->MenuItemOffice2007Luna});
    // The focus is back where it was.
    QTRY_VERIFY(F->W7TaskItemCourseDistance->hasFocus());

    // Other keys with other modifiers open nothing.
    QTest::keyClick(F->W7TaskItemCourseDistance, Qt::Key_F10);
    QTest::keyClick(F->W7TaskItemCourseDistance, Qt::Key_F10, Qt::ControlModifier);
    QVERIFY(!F->AdvPopupMenu->isVisible());
}

// Every glow button of the window takes the style, in the listed order; a
// glow button that a panel adds after the window was built takes it as well.
// A METAR code list has no menu of its own: the keys open the style menu
// there as on any such control, and Escape leaves the list as it was.
void TestStil::menuAufCodeliste_data() {
    QTest::addColumn<QString>("Liste");
    QTest::addColumn<int>("Taste");
    QTest::addColumn<int>("Umschalter");
    const struct {
        const char* Zeile;
        const char* Liste;
        Qt::Key Taste;
        Qt::KeyboardModifiers Umschalter;
    } Zeilen[] = {
        {"cloud code, context-menu key", "ColumnComboBoxMetarCloudCode1", Qt::Key_Menu, Qt::NoModifier},
        {"cloud code, Shift+F10", "ColumnComboBoxMetarCloudCode1", Qt::Key_F10, Qt::ShiftModifier},
        {"trend, Shift+F10", "ColumnComboBoxMetarTrend", Qt::Key_F10, Qt::ShiftModifier},
        {"second page, context-menu key", "ColumnComboBoxMetarIntensity", Qt::Key_Menu, Qt::NoModifier},
    };
    for (const auto& Z : Zeilen) {
        QTest::newRow(Z.Zeile) << QString::fromLatin1(Z.Liste) << int(Z.Taste) << int(Z.Umschalter);
    }
}

void TestStil::menuAufCodeliste() {
    QFETCH(QString, Liste);
    QFETCH(int, Taste);
    QFETCH(int, Umschalter);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(FokusSetzen(F->W7TaskItemMETAR));
    auto* Combo = F->findChild<ColumnComboBox*>(Liste);
    QVERIFY(Combo != nullptr);
    if (!Combo->isVisible()) {
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F->AdvOfficePagerMetar->tabBar()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    QVERIFY(FokusSetzen(Combo));
    const int Auswahl = Combo->currentIndex();
    const QString Zeile = F->AdvMaskEditMetar->text();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(Taste), Qt::KeyboardModifiers(Umschalter));
    QTRY_VERIFY(F->AdvPopupMenu->isVisible());
    QCOMPARE(F->AdvPopupMenu->activeAction(), F->MenuItemWindows2010Silver);
    QVERIFY(!Combo->isPopupVisible());
    QTest::keyClick(F->AdvPopupMenu, Qt::Key_Escape);
    QTRY_VERIFY(!F->AdvPopupMenu->isVisible());
    QTRY_VERIFY(Combo->hasFocus());
    QCOMPARE(Combo->currentIndex(), Auswahl);
    QCOMPARE(F->AdvMaskEditMetar->text(), Zeile);
    QCOMPARE(int(F->IniDaten.GUIStyle), int(Office2010Silver));
}

void TestStil::glowButtonsAllerPanels() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    const char* const Reihenfolge[] = {
        "AdvGlowButtonAbout",
        "AdvGlowButtonImport",
        "AdvGlowButtonMetarReset",
        "AdvGlowButtonLatitudeP1LL",
        "AdvGlowButtonLongitudeP1LL",
        "AdvGlowButtonLatitudeLLOrientation",
        "AdvGlowButtonLongtitudeLLOrientation",
        "AdvGlowButtonLatitudeP1CD",
        "AdvGlowButtonLongitudeP1CD",
        "AdvGlowButtonLatitudeP2CD",
        "AdvGlowButtonLongitudeP2CD",
    };
    QStringList Erwartet;
    for (const char* Name : Reihenfolge) {
        if (F->findChild<QAbstractButton*>(QString::fromLatin1(Name)) != nullptr) {
            Erwartet << QString::fromLatin1(Name);
        }
    }
    const std::vector<QAbstractButton*> Knoepfe = F->GlowButtons();
    QStringList Namen;
    for (QAbstractButton* Knopf : Knoepfe) {
        Namen << Knopf->objectName();
    }
    QCOMPARE(Namen, Erwartet);
    QVERIFY(Namen.size() >= 9);
    for (QAbstractButton* Knopf : F->findChildren<QAbstractButton*>()) {
        if (Knopf->window() == F.get() && Knopf->objectName().startsWith(QStringLiteral("AdvGlowButton"))) {
            QVERIFY2(std::find(Knoepfe.begin(), Knoepfe.end(), Knopf) != Knoepfe.end(),
                     qPrintable(Knopf->objectName()));
        }
    }

    // The METAR panel's reset button steps aside for one built later.
    if (auto* Frueher = F->findChild<QAbstractButton*>(QStringLiteral("AdvGlowButtonMetarReset"))) {
        Frueher->setObjectName(QString());
    }
    auto* Spaeter = new QPushButton(QStringLiteral("Reset"), F->AdvPanelCreateMetar);
    Spaeter->setObjectName(QStringLiteral("AdvGlowButtonMetarReset"));
    QVERIFY(StilPerMausWaehlen(*F, Office2007Obsidian));
    QVERIFY(glowButtonFaces(Spaeter) == KnopfFlaechen(*Farbschema(Office2007Obsidian)));
}

// Buttons of one style share their faces; a glyph button (auto-raised) is
// see-through at rest and gives its glyph the whole face, a text button keeps
// its fill and room beside the caption, whichever was styled first, and each
// takes the faces it was given last.
void TestStil::glowBlattJeKnopfart() {
    Testumgebung Umgebung;
    QWidget Seite;
    auto* Text = new QPushButton(QStringLiteral("Reset"), &Seite);
    auto* Glyphe = new QToolButton(&Seite);
    Glyphe->setAutoRaise(true);
    auto* Text2 = new QPushButton(QStringLiteral("N"), &Seite);
    Text2->move(0, 40);
    Seite.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Seite));

    const GlowButtonFaces Luna = KnopfFlaechen(*Farbschema(Office2007Luna));
    const GlowButtonFaces Obsidian = KnopfFlaechen(*Farbschema(Office2007Obsidian));
    QVERIFY(!(Luna == Obsidian));
    setGlowButtonFaces(Text, Luna);
    setGlowButtonFaces(Glyphe, Luna);
    setGlowButtonFaces(Text2, Obsidian);
    const QString LunaText = Text->styleSheet();
    QVERIFY(LunaText.contains(QStringLiteral("padding: 0px 3px;")));
    QVERIFY(Glyphe->styleSheet().contains(QStringLiteral("padding: 0px;")));
    QVERIFY(Glyphe->styleSheet().startsWith(
        QStringLiteral("QAbstractButton { background: transparent; border-color: transparent;")));
    QVERIFY(!LunaText.startsWith(QStringLiteral("QAbstractButton { background: transparent;")));
    QVERIFY(Text2->styleSheet() != LunaText);

    // The glyph button first, then a text button with the same faces.
    setGlowButtonFaces(Glyphe, Obsidian);
    setGlowButtonFaces(Text, Obsidian);
    QCOMPARE(Text->styleSheet(), Text2->styleSheet());
    setGlowButtonFaces(Text2, Luna);
    QCOMPARE(Text2->styleSheet(), LunaText);
    QVERIFY(glowButtonFaces(Text2) == Luna);
    QVERIFY(glowButtonFaces(Glyphe) == Obsidian);
}

void TestStil::knopfFlaechenGezeichnet_data() {
    QTest::addColumn<int>("Stil");
    QTest::addColumn<QString>("Zustand");
    for (int Stil = 0; Stil < GUIStyleAnzahl; ++Stil) {
        for (const char* Zustand :
             {"normal", "hover", "pressed", "focused", "focused under the mouse", "disabled"}) {
            QTest::addRow("%s, %s", Eintragstexte[Stil], Zustand) << Stil << QString::fromLatin1(Zustand);
        }
    }
}

// A hemisphere button drawn in each state shows that state's face of the
// scheme (sampled beside its letter, inside the border). Focused under the
// mouse, where a keyboard user's pointer may rest, it keeps the border of
// the focus around the face of the mouse.
void TestStil::knopfFlaechenGezeichnet() {
    QFETCH(int, Stil);
    QFETCH(QString, Zustand);
    Testumgebung Umgebung;
    // No pointer over the window an earlier row left there.
    QCursor::setPos(QPoint(0, 0));
    auto F = FensterZeigen();
    QVERIFY(StilPerMausWaehlen(*F, Stil));
    QTest::mouseClick(F->W7TaskItemCourseDistance, Qt::LeftButton);
    QPushButton* Knopf = F->AdvGlowButtonLatitudeP1CD;
    // The pointer away from the button, wherever an earlier row left it.
    QTest::mouseMove(F->AdvPanelCourseDistance, QPoint(300, 450));
    QTRY_VERIFY(!Knopf->underMouse());
    const TFarbschema& Schema = *Farbschema(TGUIStyle(Stil));
    TFlaeche Erwartet = Schema.Knopf;
    if (Zustand == QStringLiteral("hover")) {
        QTest::mouseMove(Knopf, Knopf->rect().center());
        QTRY_VERIFY(Knopf->underMouse());
        Erwartet = Schema.KnopfHover;
    } else if (Zustand == QStringLiteral("pressed")) {
        QTest::mouseMove(Knopf, Knopf->rect().center());
        QTest::mousePress(Knopf, Qt::LeftButton);
        QVERIFY(Knopf->isDown());
        Erwartet = Schema.KnopfGedrueckt;
    } else if (Zustand == QStringLiteral("focused")) {
        QVERIFY(FokusSetzen(F->AdvMaskEditLatitudeP1CD));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Knopf));
        Erwartet = Schema.KnopfFokus;
    } else if (Zustand == QStringLiteral("focused under the mouse")) {
        QVERIFY(FokusSetzen(F->AdvMaskEditLatitudeP1CD));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Knopf));
        QTest::mouseMove(Knopf, Knopf->rect().center());
        QTRY_VERIFY(Knopf->underMouse());
        Erwartet = Schema.KnopfHover;
        Erwartet.Rand = Schema.KnopfFokus.Rand;
    } else if (Zustand == QStringLiteral("disabled")) {
        Knopf->setEnabled(false);
        Erwartet = Schema.KnopfGesperrt;
    }
    const QImage Bild = Knopf->grab().toImage();
    // One pixel inside the border, well left of the letter.
    const int Hoehe = Knopf->height();
    for (const int y : {3, Hoehe / 2 - 2, Hoehe - 4}) {
        const qreal t = qreal(y - 1) / (Hoehe - 2);
        const QColor Gezeichnet = Bild.pixelColor(3, y);
        const QColor Soll = Fuellung(Erwartet.Verlauf).at(t);
        QVERIFY2(Nahe(Gezeichnet, Soll, 8), qPrintable(QStringLiteral("y %1: %2 drawn, %3 wanted")
                                                           .arg(y)
                                                           .arg(Farbtext(Gezeichnet), Farbtext(Soll))));
    }
    QVERIFY(Nahe(Bild.pixelColor(Knopf->width() / 2, 0), QColor(Erwartet.Rand), 24));
    if (Zustand == QStringLiteral("pressed")) {
        QTest::mouseRelease(Knopf, Qt::LeftButton);
    }
}

void TestStil::pagerFolgtStil_data() {
    StilSpalten();
}

// The METAR pager will follow the window's pager styler: a tab widget attached
// to it takes each style's tabs, with a white page.
void TestStil::pagerFolgtStil() {
    QFETCH(int, Stil);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QTest::mouseClick(F->W7TaskItemMETAR, Qt::LeftButton);
    auto* Pager = new QTabWidget(F->AdvPanelCreateMetar);
    Pager->setGeometry(10, 40, 400, 200);
    Pager->addTab(new QWidget, QStringLiteral("General Data"));
    Pager->addTab(new QWidget, QStringLiteral("Weather"));
    F->AdvOfficePagerOfficeStyler->attach(Pager);
    Pager->show();
    QVERIFY(StilPerMausWaehlen(*F, Stil));

    const TFarbschema& Schema = *Farbschema(TGUIStyle(Stil));
    PagerAppearance Erwartet = PagerAussehen(Schema);
    Erwartet.page = MirrorFill::solid(Qt::white);
    QCOMPARE(F->AdvOfficePagerOfficeStyler->appearance(), Erwartet);

    const QImage Bild = Pager->grab().toImage();
    QCOMPARE(Farbtext(Bild.pixelColor(200, 150)), QStringLiteral("#ffffff"));
    QTabBar* Leiste = Pager->tabBar();
    const QRect Zweiter = Leiste->tabRect(1);
    // A quarter down the tab's fill (below its top margin and border).
    const int Fuellhoehe = Zweiter.height() - 4;
    const QPoint Stelle = Leiste->mapTo(Pager, Zweiter.topLeft()) + QPoint(6, 3 + Fuellhoehe / 4);
    QVERIFY2(Nahe(Bild.pixelColor(Stelle), Erwartet.tab.fill.at(0.25), 12),
             qPrintable(Farbtext(Bild.pixelColor(Stelle))));
}

// The METAR panel's pager is attached to the window's pager styler: the strip
// beside its tabs takes the style.
void TestStil::metarPagerFolgtStyler() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    auto* Pager = F->findChild<QTabWidget*>(QStringLiteral("AdvOfficePagerMetar"));
    if (Pager == nullptr) {
        QSKIP("this build has no METAR pager");
    }
    QTest::mouseClick(F->W7TaskItemMETAR, Qt::LeftButton);
    for (const TGUIStyle Stil : {Office2007Obsidian, Windows7}) {
        QVERIFY(StilPerMausWaehlen(*F, Stil));
        const QColor Leiste = Pager->grab().toImage().pixelColor(Pager->width() - 4, 4);
        QCOMPARE(Farbtext(Leiste), Farbtext(QColor(Farbschema(Stil)->PagerLeiste)));
    }
}

// Choosing styles changes colours, never a control's font: the status bar,
// the buttons in the bold position groups and every control on the METAR
// pages keep the window's family, size and weight.
void TestStil::stilwechselBehaeltSchriften() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    JedesPanelZeigen(*F);
    const QMap<QString, QString> Vorher = Schriften(*F);
    for (int Stil = 0; Stil < GUIStyleAnzahl; ++Stil) {
        QVERIFY(StilPerMausWaehlen(*F, Stil));
        JedesPanelZeigen(*F);
    }
    // Every caption, field and button text in the window's family and size.
    int Texte = 0;
    for (const QWidget* W : F->findChildren<QWidget*>()) {
        const auto* Label = qobject_cast<const QLabel*>(W);
        const auto* Feld = qobject_cast<const QLineEdit*>(W);
        const auto* Knopf = qobject_cast<const QAbstractButton*>(W);
        const bool MitText = (Label != nullptr && !Label->text().isEmpty()) || Feld != nullptr ||
                             (Knopf != nullptr && !Knopf->text().isEmpty());
        if (MitText) {
            ++Texte;
            QVERIFY2(W->font().family() == F->font().family() && W->font().pixelSize() == F->font().pixelSize(),
                     qPrintable(W->objectName() + QStringLiteral(": ") + W->font().toString()));
        }
    }
    QVERIFY(Texte > 0);
    const QMap<QString, QString> Nachher = Schriften(*F);
    QCOMPARE(Nachher.size(), Vorher.size());
    for (auto It = Vorher.cbegin(); It != Vorher.cend(); ++It) {
        QVERIFY2(Nachher.value(It.key()) == It.value(),
                 qPrintable(It.key() + QStringLiteral(": ") + It.value() + QStringLiteral(" became ") +
                            Nachher.value(It.key())));
    }
}

void TestStil::stilwechselBehaeltFeldfarben_data() {
    Trennerzeilen();
}

// A field's font colour says whether its input is valid, whatever the style:
// a METAR field (on the pager, which a style restyles) that is red stays red
// through a style change, and once corrected it stays in the window-text
// colour through the next one.
void TestStil::stilwechselBehaeltFeldfarben() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    Testumgebung Umgebung(Dezimal.toUtf8().constData(), Tausender.toUtf8().constData());
    auto F = FensterZeigen();
    F->W7TaskItemMETARActive();
    TemplateEdit* Feld = F->AdvMaskEditWindDirection;
    QVERIFY(Ueberschreiben(Feld, QStringLiteral("999")));
    QVERIFY(IstRot(Feld));
    QCOMPARE(F->AdvOfficeStatusBarPanel1->text(), Meldung(10));

    QVERIFY(StilPerMausWaehlen(*F, Office2010Black));
    QVERIFY(IstRot(Feld));
    QVERIFY(RotGezeichnet(Feld));

    QVERIFY(Ueberschreiben(Feld, QStringLiteral("270")));
    QVERIFY(!IstRot(Feld));
    QVERIFY(StilPerMausWaehlen(*F, Office2010Blue));
    QVERIFY(!IstRot(Feld));
    QVERIFY(!RotGezeichnet(Feld));
}

void TestStil::blattBeimErstenZeigen_data() {
    QTest::addColumn<bool>("Pager");
    QTest::addColumn<bool>("Verborgen");
    QTest::newRow("pager, shown") << true << false;
    QTest::newRow("pager, hidden") << true << true;
    QTest::newRow("glow button, shown") << false << false;
    QTest::newRow("glow button, hidden") << false << true;
}

// A pager or glow button styled while hidden (on a panel behind) takes its
// sheet when it is first shown, in the style it was given last, before it is
// drawn; one that shows takes each style at once. A button's faces are known
// at once either way.
void TestStil::blattBeimErstenZeigen() {
    QFETCH(bool, Pager);
    QFETCH(bool, Verborgen);
    QWidget Fenster;
    Fenster.resize(400, 200);
    Fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Fenster));
    // Created after their window shows: hidden until shown themselves.
    PagerStyler Styler;
    auto* Tabs = new QTabWidget(&Fenster);
    Tabs->setGeometry(10, 10, 300, 150);
    Tabs->addTab(new QWidget, QStringLiteral("General Data"));
    auto* Knopf = new QPushButton(QStringLiteral("N"), &Fenster);
    Knopf->setGeometry(10, 170, 60, 24);
    QWidget* Ziel = Pager ? static_cast<QWidget*>(Tabs) : Knopf;
    if (!Verborgen) {
        Ziel->show();
    }
    if (Pager) {
        Styler.attach(Tabs);
    }
    for (const TGUIStyle Stil : {Office2010Black, Windows7}) {
        if (Pager) {
            PagerStylerStyleSetzen(Styler, Stil);
        } else {
            GlowButtonStyleSetzen(Knopf, Stil);
        }
    }
    const TFarbschema& Schema = *Farbschema(Windows7);
    if (!Pager) {
        QVERIFY(glowButtonFaces(Knopf) == KnopfFlaechen(Schema));
    }
    QCOMPARE(Ziel->styleSheet().isEmpty(), Verborgen);

    Ziel->show();
    QVERIFY(!Ziel->styleSheet().isEmpty());
    const QImage Bild = Ziel->grab().toImage();
    if (Pager) {
        QCOMPARE(Farbtext(Bild.pixelColor(Tabs->width() - 4, 4)), Farbtext(QColor(Schema.PagerLeiste)));
    } else {
        // One pixel inside the border, as in knopfFlaechenGezeichnet.
        const QColor Soll = Fuellung(Schema.Knopf.Verlauf).at(2.0 / (Knopf->height() - 2));
        QVERIFY2(Nahe(Bild.pixelColor(3, 3), Soll, 8),
                 qPrintable(Farbtext(Bild.pixelColor(3, 3)) + QStringLiteral(" drawn, ") + Farbtext(Soll)));
    }
}

void TestStil::kontrastverhaeltnis_data() {
    QTest::addColumn<QColor>("A");
    QTest::addColumn<QColor>("B");
    QTest::addColumn<double>("Verhaeltnis");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("equal colours") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("#767676 on white, the AA limit") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
}

void TestStil::kontrastverhaeltnis() {
    QFETCH(QColor, A);
    QFETCH(QColor, B);
    QFETCH(double, Verhaeltnis);
    QVERIFY2(qAbs(Kontrastverhaeltnis(A, B) - Verhaeltnis) < 0.005,
             qPrintable(QString::number(Kontrastverhaeltnis(A, B))));
}

void TestStil::kontrastJedesSchemas_data() {
    StilSpalten();
}

// Every text of every scheme on every colour of its background, the caption
// with the colour the style fixes (the hot-track colour this platform gives):
// at least 4.5:1.
void TestStil::kontrastJedesSchemas() {
    QFETCH(int, Stil);
    const QColor Caption = *CaptionTextfarbe(TGUIStyle(Stil), HotTrackFarbe());
    const std::vector<TTextAufGrund> Texte = TexteAufGrund(TGUIStyle(Stil), Caption);
    QCOMPARE(Texte.size(), std::size_t(12));
    for (const TTextAufGrund& Text : Texte) {
        QVERIFY(Text.Grund.size() >= 21);
        for (const QColor& Grund : Text.Grund) {
            const double Verhaeltnis = Kontrastverhaeltnis(Text.Text, Grund);
            QVERIFY2(Verhaeltnis >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                        .arg(Text.Was, Farbtext(Text.Text), Farbtext(Grund))
                                                        .arg(Verhaeltnis, 0, 'f', 2)));
        }
    }
}

void TestStil::dunklerDesktop_data() {
    QTest::addColumn<int>("Art");
    QTest::addColumn<int>("Stil");
    const std::pair<TDesktop, const char*> Arten[] = {
        {TDesktop::Dunkel, "dark theme"},
        {TDesktop::HoherKontrast, "high contrast"},
        {TDesktop::DunkleFelder, "light theme with dark fields"},
    };
    for (const auto& [Art, Name] : Arten) {
        for (int Stil = 0; Stil < GUIStyleAnzahl; ++Stil) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromLatin1(Name),
                                                                  QString::fromLatin1(Eintragstexte[Stil]))))
                << static_cast<int>(Art) << Stil;
        }
    }
}

// A dark, a high-contrast or a light desktop theme with dark fields reaches
// the program as the application's palette, set before the window is
// built. The panels stay white, so every text of every panel, of the panel
// captions in each style and of both dialogs keeps a contrast of 4.5:1 on
// what it stands on, the fields and result fields too, before and after a
// computation.
void TestStil::dunklerDesktop() {
    QFETCH(int, Art);
    QFETCH(int, Stil);
    const TPaletteZurueck PaletteZurueck;
    QApplication::setPalette(Desktoppalette(static_cast<TDesktop>(Art)));

    Testumgebung Umgebung;
    auto F = FensterZeigen();
    F->IniDaten.GUIStyle = TGUIStyle(Stil);
    F->StyleSetzen();
    const QStringList AufDenPanels = UnlesbarAufDenPanels(*F);
    QVERIFY2(AufDenPanels.isEmpty(), qPrintable(AufDenPanels.join(QStringLiteral("; "))));
    QTest::mouseClick(F->W7TaskItemCourseDistance, Qt::LeftButton);
    QVERIFY(FeldTippen(F->AdvMaskEditLatitudeP2CD, QStringLiteral("40")));
    QVERIFY(F->AdvEditDistanceCD->text() != QStringLiteral("0.0000000000"));
    QVERIFY2(Unlesbar(*F).isEmpty(), qPrintable(Unlesbar(*F).join(QStringLiteral("; "))));
    const QStringList InDenDialogen = UnlesbarInDenDialogen(*F);
    QVERIFY2(InDenDialogen.isEmpty(), qPrintable(InDenDialogen.join(QStringLiteral("; "))));
}

void TestStil::dunklerDesktopImLauf_data() {
    QTest::addColumn<int>("Art");
    QTest::newRow("dark theme") << static_cast<int>(TDesktop::Dunkel);
    QTest::newRow("high contrast") << static_cast<int>(TDesktop::HoherKontrast);
    QTest::newRow("light theme with dark fields") << static_cast<int>(TDesktop::DunkleFelder);
}

// A theme the desktop switches to while the program runs reaches it as a
// new application palette: the window, already built, and the dialogs built
// after it keep readable texts all the same.
void TestStil::dunklerDesktopImLauf() {
    QFETCH(int, Art);
    const TPaletteZurueck PaletteZurueck;

    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QApplication::setPalette(Desktoppalette(static_cast<TDesktop>(Art)));
    QCoreApplication::processEvents();
    const QStringList AufDenPanels = UnlesbarAufDenPanels(*F);
    QVERIFY2(AufDenPanels.isEmpty(), qPrintable(AufDenPanels.join(QStringLiteral("; "))));
    const QStringList InDenDialogen = UnlesbarInDenDialogen(*F);
    QVERIFY2(InDenDialogen.isEmpty(), qPrintable(InDenDialogen.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestStil)
#include "test_stil.moc"
