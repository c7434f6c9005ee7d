// The main window: building it, the start and stop sequences, the task list,
// the status line and the hints.

#include "shell/Quillon.h"

#include "calculation/Koordinaten.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"
#include "dialogs/InfoUnit.h"
#include "dialogs/METARImport.h"
#include "shell/Feldfarben.h"
#include "shell/Plattform.h"
#include "shell/Symbole.h"
#include "shell/Textumwandlung.h"
#include "shell/widgets/AccessibleReplacement.h"
#include "shell/widgets/CachedFrameStyle.h"
#include "shell/widgets/CheckableButtonAccessible.h"
#include "shell/widgets/LineEditAccessible.h"
#include "shell/widgets/RadioTabStop.h"
#include "shell/widgets/ReturnPress.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

namespace {

const QString Version = QStringLiteral("1.1a");

// Client size and the rectangles of the window's parts.
constexpr int FensterBreite = 934;
constexpr int FensterHoehe = 550;
const QRect RechteckTaskListe(0, 0, 210, 529);
const QRect RechteckRechnerPanel(210, 0, 724, 529);
const QRect RechteckStatusleiste(0, 529, 934, 21);
constexpr int BreiteStatusPanel0 = 209;

} // namespace

TFormBasis::TFormBasis(QWidget* parent) : QWidget(parent) {
    // Before the first field: a field whose interface a running screen
    // reader asks for while it is built gets this one.
    installLineEditAccessible();
    FensterAufbauen();
    FormCreate();
    // The dialogs belong to the window: modal to it, centred on it, and gone
    // with it. The import dialog is created right after it; the info dialog,
    // which few ever open, when it is first opened (Infodialog).
    FormMETARImport = new TFormMETARImport(this);
}

TFormInfo* TFormBasis::Infodialog() {
    if (FormInfo == nullptr) {
        FormInfo = new TFormInfo(this);
    }
    return FormInfo;
}

TFormBasis::~TFormBasis() {
    qApp->removeEventFilter(this);
}

// ---------------------------------------------------------------------------
// Building the window

void TFormBasis::FensterAufbauen() {
    // The application style draws each kind of field frame once, and a dark
    // desktop theme gives way to its light palette (and again on every
    // change of the application's palette, in event); both set here, before
    // any control exists, wherever the window is built.
    CachedFrameStyle::install();
    HelleFarbenEinrichten();
    setObjectName(QStringLiteral("FormBasis"));
    setWindowTitle(QStringLiteral("Quillon"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(FensterBreite, FensterHoehe);

    QFont Schrift(Plattform::SchriftenRegistrieren());
    Schrift.setPixelSize(11);
    setFont(Schrift);

    QPalette Farben = palette();
    Farben.setColor(QPalette::Window, Qt::white);
    setPalette(Farben);
    setAutoFillBackground(true);

    TaskListeAufbauen();

    auto NeuesPanel = [this](const char* Name, const char* Beschriftung) {
        auto* Panel = new CaptionPanel(this);
        Panel->setObjectName(QString::fromLatin1(Name));
        Panel->setCaption(QString::fromUtf8(Beschriftung));
        Panel->setGeometry(RechteckRechnerPanel);
        Panel->hide();
        return Panel;
    };
    AdvPanelConversions = NeuesPanel("AdvPanelConversions", "Unit Conversion");
    AdvPanelCourseDistance = NeuesPanel("AdvPanelCourseDistance", "Course and Distance");
    AdvPanelLatitudeLongitude = NeuesPanel("AdvPanelLatitudeLongitude", "Latitude and Longitude");
    AdvPanelDeadReckoning = NeuesPanel("AdvPanelDeadReckoning", "Dead Reckoning");
    AdvPanelCreateMetar = NeuesPanel("AdvPanelCreateMetar", "METAR");
    AdvPanelBeaufort = NeuesPanel("AdvPanelBeaufort", "Beaufort Scala");

    PanelConversionsAufbauen();
    PanelCourseDistanceAufbauen();
    PanelLatitudeLongitudeAufbauen();
    PanelDeadReckoningAufbauen();
    PanelCreateMetarAufbauen();
    PanelBeaufortAufbauen();
    for (const auto& [Item, Panel] : Aufgaben()) {
        Item->setPage(Panel);
    }

    StatusleisteAufbauen();
    TabreihenfolgeSetzen();
    for (QRadioButton* Knopf : findChildren<QRadioButton*>()) {
        keepTabStopOnChecked(Knopf);
        walkBoxWithArrowKeys(Knopf);
        clickOnToggleAction(Knopf);
    }
    for (QCheckBox* Knopf : findChildren<QCheckBox*>()) {
        clickOnToggleAction(Knopf);
    }
    // A paste a template field refuses beeps, as a value out of range does.
    for (TemplateEdit* Feld : findChildren<TemplateEdit*>()) {
        connect(Feld, &TemplateEdit::pasteRefused, this, [] { Plattform::Signalton(); });
    }
    // A field that keeps only some characters takes a pasted number only
    // where what it keeps is that number: "1e5" would become 15, "-5" in a
    // length 5. Such a paste beeps and changes nothing.
    for (CharsetEdit* Feld : findChildren<CharsetEdit*>()) {
        Feld->pasteCheck = [](const QString& Eingefuegt, const QString& Behalten) {
            return FilterBehaeltZahl(Text(Eingefuegt), Text(Behalten));
        };
        connect(Feld, &CharsetEdit::pasteRefused, this, [] { Plattform::Signalton(); });
    }
    // The glow buttons, found once for their first look and their Enter key.
    const std::vector<QAbstractButton*> Knoepfe = GlowButtons();
    StilkomponentenAufbauen(Knoepfe);
    for (QAbstractButton* Knopf : Knoepfe) {
        pressOnReturn(Knopf);
    }
}

void TFormBasis::TabfolgeFestlegen(CaptionPanel* Panel, std::initializer_list<QWidget*> Folge) {
    Tabfolgen[Panel] = Folge;
}

void TFormBasis::TabreihenfolgeSetzen() {
    std::vector<QWidget*> Kette;
    for (const auto& [Item, Panel] : Aufgaben()) {
        Kette.push_back(Item);
        const auto Folge = Tabfolgen.find(Panel);
        if (Folge != Tabfolgen.end()) {
            Kette.insert(Kette.end(), Folge->second.begin(), Folge->second.end());
        }
    }
    Kette.push_back(AdvGlowButtonAbout);
    for (std::size_t i = 1; i < Kette.size(); ++i) {
        setTabOrder(Kette[i - 1], Kette[i]);
    }
}

void TFormBasis::TaskListeAufbauen() {
    AdvPanelCalculators = new CaptionPanel(this);
    AdvPanelCalculators->setObjectName(QStringLiteral("AdvPanelCalculators"));
    AdvPanelCalculators->setCaption(QStringLiteral("Calculators"));
    AdvPanelCalculators->setGeometry(RechteckTaskListe);

    // Segoe UI is not a Linux font: the window's family at the same heights.
    QFont CaptionSchrift(font().family());
    CaptionSchrift.setPixelSize(16);
    QFont BeschreibungSchrift(font().family());
    BeschreibungSchrift.setPixelSize(12);
    const QColor CaptionFarbe(0x00, 0x6e, 0x12);      // colour value 1207808
    const QColor BeschreibungFarbe(0x00, 0x66, 0xcc); // colour value 13395456

    struct Eintrag {
        TaskItem** Ziel;
        const char* Name;
        const char* Caption;
        const char* Beschreibung;
        int Top;
        int Hoehe;
        void (TFormBasis::*Handler)();
    };
    const Eintrag Eintraege[] = {
        {&W7TaskItemUnitConversion, "W7TaskItemUnitConversion", "Unit Conversion",
         "Speed, Weight, Length, Temperature, Air Pressure and Coordinate conversion", 38, 88,
         &TFormBasis::W7TaskItemUnitConversionActive},
        {&W7TaskItemCourseDistance, "W7TaskItemCourseDistance", "Course and Distance",
         "Course and distance calculation between two latitude/longitude points", 130, 88,
         &TFormBasis::W7TaskItemCourseDistanceActive},
        {&W7TaskItemLatitudeLongitude, "W7TaskItemLatitudeLongitude", "Latitude and Longitude",
         "Latitude and longitude calculation from latitude/longitude point and given course/distance", 223,
         90, &TFormBasis::W7TaskItemLatitudeLongitudeActive},
        {&W7TaskItemDeadReckoning, "W7TaskItemDeadReckoning", "Dead Reckoning",
         "Dead Reckoning data calculation", 318, 63, &TFormBasis::W7TaskItemDeadReckoningActive},
        {&W7TaskItemMETAR, "W7TaskItemMETAR", "METAR", "Creating a METAR String", 386, 63,
         &TFormBasis::W7TaskItemMETARActive},
        {&W7TaskItemBeaufort, "W7TaskItemBeaufort", "Beaufort Scala", "Overview of the beaufort levels", 454,
         63, &TFormBasis::W7TaskItemBeaufortActive},
    };
    for (const Eintrag& E : Eintraege) {
        auto* Item = new TaskItem(AdvPanelCalculators);
        Item->setObjectName(QString::fromLatin1(E.Name));
        Item->setCaption(QString::fromLatin1(E.Caption));
        Item->setDescription(QString::fromLatin1(E.Beschreibung));
        Item->setCaptionFont(CaptionSchrift, CaptionFarbe);
        Item->setDescriptionFont(BeschreibungSchrift, BeschreibungFarbe);
        Item->setGeometry(4, E.Top, 200, E.Hoehe);
        connect(Item, &TaskItem::activated, this, E.Handler);
        *E.Ziel = Item;
    }
}

void TFormBasis::StatusleisteAufbauen() {
    AdvOfficeStatusBar = new QWidget(this);
    AdvOfficeStatusBar->setObjectName(QStringLiteral("AdvOfficeStatusBar"));
    AdvOfficeStatusBar->setGeometry(RechteckStatusleiste);
    AdvOfficeStatusBar->setAutoFillBackground(true);
    // Screen readers read the status bar on a key of their own, without
    // leaving the field in use: there invalid input explains itself.
    replaceAccessibleInterface(new QAccessibleWidget(AdvOfficeStatusBar, QAccessible::StatusBar));

    AdvOfficeStatusBarPanel0 = new QLabel(QStringLiteral("Not for real navigation!"), AdvOfficeStatusBar);
    AdvOfficeStatusBarPanel0->setObjectName(QStringLiteral("AdvOfficeStatusBarPanel0"));
    AdvOfficeStatusBarPanel0->setGeometry(0, 0, BreiteStatusPanel0, RechteckStatusleiste.height());
    AdvOfficeStatusBarPanel0->setIndent(4);

    AdvOfficeStatusBarPanel1 = new QLabel(AdvOfficeStatusBar);
    AdvOfficeStatusBarPanel1->setObjectName(QStringLiteral("AdvOfficeStatusBarPanel1"));
    AdvOfficeStatusBarPanel1->setGeometry(BreiteStatusPanel0 + 1, 0,
                                          RechteckStatusleiste.width() - BreiteStatusPanel0 - 1,
                                          RechteckStatusleiste.height());
    AdvOfficeStatusBarPanel1->setIndent(4);

    for (QLabel* Panel : {AdvOfficeStatusBarPanel0, AdvOfficeStatusBarPanel1}) {
        Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Panel->setTextFormat(Qt::PlainText);
    }

    // The info button sits at the right end of the first panel.
    AdvGlowButtonAbout = new QToolButton(AdvOfficeStatusBarPanel0);
    AdvGlowButtonAbout->setObjectName(QStringLiteral("AdvGlowButtonAbout"));
    AdvGlowButtonAbout->setGeometry(187, 3, 16, 17);
    AdvGlowButtonAbout->setAutoRaise(true);
    // Last stop of the Tab chain, so the info dialog opens from the keyboard
    // too (Space); a click does not take the focus from the field in use.
    AdvGlowButtonAbout->setFocusPolicy(Qt::TabFocus);
    AdvGlowButtonAbout->setIcon(Symbole::InfoSymbol());
    AdvGlowButtonAbout->setIconSize(QSize(14, 14));
    AdvGlowButtonAbout->setAccessibleName(QStringLiteral("Info"));
    connect(AdvGlowButtonAbout, &QToolButton::clicked, this, &TFormBasis::AdvGlowButtonAboutClick);
}

// ---------------------------------------------------------------------------
// Start and stop

void TFormBasis::FormCreate() {
    // Settings from the working directory at start. A working directory that
    // has been deleted leaves the directory empty: the defaults apply, and the
    // close reports that the settings cannot be saved.
    std::error_code KeinArbeitsverzeichnis;
    IniDaten.EXEVerzeichnis = std::filesystem::current_path(KeinArbeitsverzeichnis).string();
    IniDateiLesen(IniDaten);

    // The hint of the control under the mouse goes to the status line.
    qApp->installEventFilter(this);

    FensterPlatzieren();
    StyleSetzen();

    FehlermeldungenDefinieren();
    HilfetexteDefinieren();
    {
        // The hints leave every name as it is: one directory serves both.
        const QHash<QString, QWidget*> Steuerelemente = SteuerelementeNachName();
        HilfetexteSetzen(IniDaten.SprachID, Steuerelemente);
        ZugaenglichkeitSetzen(Steuerelemente);
    }

    setWindowTitle(windowTitle() + QStringLiteral("  ") + Version);

    // Valid characters of the temperature and air pressure fields; the
    // position flags start valid and north/east.
    UmrechnungZeichensatzSetzen();
    // Every number field reads the locale's decimal separator, which the
    // number pad's decimal key types whatever the keyboard layout puts on it.
    const QChar Dezimaltrenner = Text(Zahlenformat.Dezimaltrenner).at(0);
    for (CharsetEdit* Feld : findChildren<CharsetEdit*>()) {
        Feld->setDecimalKey(Dezimaltrenner);
    }
    for (TKoordinatenfeld* Feld :
         {&LatitudeP1CD, &LongitudeP1CD, &LatitudeP2CD, &LongitudeP2CD, &LatitudeP1LL, &LongitudeP1LL}) {
        Feld->Gueltig = true;
        Feld->NordOderOst = true;
    }

    KoordinatenVorlagenSetzen();
    KursEntfernungstexteLokalisieren();

    PanelNachVorne(AdvPanelConversions);
    MeldungStatusZeile(QString());
}

void TFormBasis::UmrechnungZeichensatzSetzen() {
    const QString Zeichensatz = QStringLiteral("01234567890-") + Text(Zahlenformat.Dezimaltrenner);
    for (CharsetEdit* Feld : {AdvEditConvCelsius, AdvEditConvFahrenheit, AdvEditConvKelvin, AdvEditConvmmHG,
                              AdvEditConvinHG, AdvEditConvhPA}) {
        Feld->setValidCharacters(Zeichensatz);
    }
}

void TFormBasis::KoordinatenVorlagenSetzen() {
    const QString Breite = Text(KoordinatenVorlage(Breitengrad));
    const QString Laenge = Text(KoordinatenVorlage(Laengengrad));
    const QString BreiteNull = Text(KoordinateZusammensetzen("00", "00", "00", Breitengrad, "00000"));
    const QString LaengeNull = Text(KoordinateZusammensetzen("000", "00", "00", Laengengrad, "00000"));

    for (TemplateEdit* Feld : {AdvMaskEditLatitudeP1CD, AdvMaskEditLatitudeP2CD, AdvMaskEditLatitudeP1LL}) {
        Feld->setTemplate(Breite);
    }
    for (TemplateEdit* Feld : {AdvMaskEditLongitudeP1CD, AdvMaskEditLongitudeP2CD, AdvMaskEditLongitudeP1LL,
                               AdvMaskEditConvCoorDegree}) {
        Feld->setTemplate(Laenge);
    }
    for (TemplateEdit* Feld : {AdvMaskEditLatitudeP1CD, AdvMaskEditLatitudeP2CD, AdvMaskEditLatitudeP1LL}) {
        Feld->setTemplateText(BreiteNull);
    }
    for (TemplateEdit* Feld : {AdvMaskEditLongitudeP1CD, AdvMaskEditLongitudeP2CD, AdvMaskEditLongitudeP1LL,
                               AdvMaskEditConvCoorDegree}) {
        Feld->setTemplateText(LaengeNull);
    }
    AdvMaskEditConvCoorDegDec->setTemplate(Text(KoordinatenVorlage(GradDezimalminuten)));
    AdvMaskEditConvCoorDegDec->setTemplateText(Text(GradDezimalminutenFormatieren(0, 0)));
}

void TFormBasis::KursEntfernungstexteLokalisieren() {
    const QString Trenner = Text(Zahlenformat.Dezimaltrenner);
    for (QLineEdit* Feld : {AdvEditCourseLL, AdvEditDistanceLL, AdvEditCourseCD, AdvEditDistanceCD}) {
        QString Neu = Feld->text();
        Neu.replace(QLatin1Char(','), Trenner);
        Feld->setText(Neu);
    }
}

void TFormBasis::FormShow() {
    // The program always opens on the unit conversion panel with the focus
    // on its task item.
    W7TaskItemUnitConversion->setFocus(Qt::OtherFocusReason);
    PanelNachVorne(AdvPanelConversions);
    METARVokabularFuellen();

    DRDatenInitialisieren(DRDaten);
    DRDatenEintragen();
    METARPanelStarten();

    BeaufortTexteDefinieren();
    BeaufortTabelleFuellen();
}

bool TFormBasis::FormCloseQuery() {
    IniDaten.Left = x();
    IniDaten.Top = y();
    std::string Fehler;
    if (!IniDateiSchreiben(IniDaten, Fehler)) {
        // The window closes all the same: a folder without write permission
        // must never keep the program from ending.
        Plattform::Fehlerbox(this, Text(Fehler));
    }
    return true;
}

void TFormBasis::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!Gezeigt && !event->spontaneous()) {
        Gezeigt = true;
        FormShow();
    }
}

bool TFormBasis::event(QEvent* event) {
    // A theme the desktop switches to while the program runs comes as a new
    // application palette: a dark one gives way to the style's light palette
    // as at start. Setting it sends this event once more, and then the
    // palette reads.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        HelleFarbenEinrichten();
    }
    return QWidget::event(event);
}

void TFormBasis::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TFormBasis::FensterPlatzieren() {
    // A stored position on no screen (a monitor that is gone) would open the
    // window where nobody can see it, and one with a sliver of the title bar
    // showing where nobody can grab it: then the default position is used.
    // The title bar must show at least 40 by 10 pixels on one screen. Worked
    // out in 64 bits: a stored position may be anywhere in the 32-bit range.
    const qint64 Links = IniDaten.Left;
    const qint64 Oben = IniDaten.Top;
    const qint64 Rechts = Links + FensterBreite;
    const qint64 Unten = Oben + 30;
    bool Sichtbar = false;
    for (const QScreen* Bildschirm : QGuiApplication::screens()) {
        const QRect Flaeche = Bildschirm->geometry();
        const qint64 Breite = std::min<qint64>(Rechts, qint64(Flaeche.x()) + Flaeche.width()) -
                              std::max<qint64>(Links, Flaeche.x());
        const qint64 Hoehe = std::min<qint64>(Unten, qint64(Flaeche.y()) + Flaeche.height()) -
                             std::max<qint64>(Oben, Flaeche.y());
        if (Breite >= 40 && Hoehe >= 10) {
            Sichtbar = true;
        }
    }
    if (!Sichtbar) {
        // The default position counts from the primary screen's top left
        // corner: where the screens leave the origin of the desktop uncovered
        // (the monitor on the left is gone, the screens are laid out apart),
        // 50, 50 itself would again be on no screen, also on a first start.
        const QScreen* Hauptbildschirm = QGuiApplication::primaryScreen();
        const QPoint Ecke = Hauptbildschirm != nullptr ? Hauptbildschirm->geometry().topLeft() : QPoint();
        IniDaten.Left = Ecke.x() + 50;
        IniDaten.Top = Ecke.y() + 50;
    }
    move(IniDaten.Left, IniDaten.Top);
}

// ---------------------------------------------------------------------------
// Task list

// What a screen reader user learns when a task item brings its panel
// forward: the task list is a list of page tabs (TaskItem), each controlling
// the panel it brings forward, which carries its caption as its name; the tab
// of the panel in front is the selected one, and a change of that is
// announced as a change of the tabs' selected state. A task item is activated
// by receiving the focus (click, Tab) or while it has it (Space, Return), so
// the reader speaks the focused tab with its new state ("Dead Reckoning, page
// tab, selected") and knows which panel is shown. A focus event on the panel
// would tell it the focus moved where it did not: the keyboard focus stays on
// the task item until the user tabs into the panel, whose name the reader
// then speaks on entering it. Bringing forward the panel already in front
// changes nothing and announces nothing.
void TFormBasis::PanelNachVorne(CaptionPanel* Panel) {
    // A panel brought forward without its task item taking the focus (an
    // assistive tool's press) may hide the control that has it; the focus
    // would then move on along the Tab chain to the next task item and bring
    // that item's panel forward. It goes to this panel's task item instead,
    // as a click on it would. The window's own focus control counts, so a
    // press while another window is active leaves the task item to take the
    // focus when this window is active again.
    QWidget* Fokus = focusWidget();
    TaskItem* EigenesItem = nullptr;
    bool FokusVerschwindet = false;
    for (const auto& [Item, Seite] : Aufgaben()) {
        if (Seite == Panel) {
            EigenesItem = Item;
        } else if (Fokus != nullptr && Seite->isAncestorOf(Fokus)) {
            FokusVerschwindet = true;
        }
    }
    if (FokusVerschwindet && EigenesItem != nullptr) {
        EigenesItem->setFocus(Qt::OtherFocusReason);
    }
    for (CaptionPanel* Rechner : Panels()) {
        if (Rechner != Panel && Rechner != AdvPanelCalculators) {
            Rechner->hide();
        }
    }
    Panel->show();
    Panel->raise();
    VorderesPanel = Panel;
    for (const auto& [Item, Seite] : Aufgaben()) {
        if (Item->isCurrent() != (Seite == Panel)) {
            Item->setCurrent(Seite == Panel);
            QAccessible::State Geaendert;
            Geaendert.selected = true;
            QAccessibleStateChangeEvent Ereignis(Item, Geaendert);
            Plattform::Zugaenglichkeitsereignis(Ereignis);
        }
    }
}

void TFormBasis::W7TaskItemUnitConversionActive() {
    PanelNachVorne(AdvPanelConversions);
}
void TFormBasis::W7TaskItemCourseDistanceActive() {
    PanelNachVorne(AdvPanelCourseDistance);
}
void TFormBasis::W7TaskItemLatitudeLongitudeActive() {
    PanelNachVorne(AdvPanelLatitudeLongitude);
}
void TFormBasis::W7TaskItemDeadReckoningActive() {
    PanelNachVorne(AdvPanelDeadReckoning);
}
void TFormBasis::W7TaskItemMETARActive() {
    PanelNachVorne(AdvPanelCreateMetar);
}
void TFormBasis::W7TaskItemBeaufortActive() {
    PanelNachVorne(AdvPanelBeaufort);
}

void TFormBasis::AdvGlowButtonAboutClick() {
    TFormInfo* Info = Infodialog();
    Info->GUIStyle = IniDaten.GUIStyle;
    Info->exec();
}

// ---------------------------------------------------------------------------
// Status line and hints

void TFormBasis::MeldungStatusZeile(const QString& Meldung) {
    AdvOfficeStatusBarPanel1->setText(Meldung);
}

void TFormBasis::HilfeAusgabeStatuszeile() {
    AdvOfficeStatusBarPanel1->setText(Hinweis);
}

QHash<QString, QWidget*> TFormBasis::SteuerelementeNachName() const {
    const QList<QWidget*> Steuerelemente = findChildren<QWidget*>();
    QHash<QString, QWidget*> Verzeichnis;
    Verzeichnis.reserve(Steuerelemente.size());
    // A name given twice keeps its first control: walked from the last, the
    // first one is written last.
    for (auto W = Steuerelemente.crbegin(); W != Steuerelemente.crend(); ++W) {
        const QString Name = (*W)->objectName();
        if (!Name.isEmpty()) {
            Verzeichnis.insert(Name, *W);
        }
    }
    return Verzeichnis;
}

void TFormBasis::HilfetexteSetzen(int SprachID) {
    if (SprachID < 1 || SprachID > SprachenAnzahl) {
        return;
    }
    HilfetexteSetzen(SprachID, SteuerelementeNachName());
}

void TFormBasis::HilfetexteSetzen(int SprachID, const QHash<QString, QWidget*>& Steuerelemente) {
    if (SprachID < 1 || SprachID > SprachenAnzahl) {
        return;
    }
    for (const THilfetextZuordnung& Zuordnung : HilfetextZuordnungen) {
        QWidget* Steuerelement = Steuerelemente.value(QString::fromLatin1(Zuordnung.Steuerelement));
        if (Steuerelement != nullptr) {
            // Assistive tools read the hint as the control's description.
            const QString Hinweistext = Text(Hilfetext(SprachID, Zuordnung.Eintrag));
            Steuerelement->setToolTip(Hinweistext);
            Steuerelement->setAccessibleDescription(Hinweistext);
        }
    }
}

QString TFormBasis::HinweisVon(QWidget* Steuerelement) const {
    // A control without a hint of its own shows its parent's (none of the
    // containers has one, so the line is then cleared).
    for (QWidget* W = Steuerelement; W != nullptr && W != this; W = W->parentWidget()) {
        if (!W->toolTip().isEmpty()) {
            return W->toolTip();
        }
    }
    return QString();
}

bool TFormBasis::eventFilter(QObject* watched, QEvent* event) {
    // The Beaufort table filled while its panel was behind shows for the
    // first time: its rows take their heights before it is drawn.
    if (event->type() == QEvent::Show && watched == AdvColumnGridBeaufortScala &&
        BeaufortZeilenhoehenAnstehend) {
        BeaufortZeilenhoehenAnpassen();
    }
    if (event->type() == QEvent::MouseMove) {
        const QPointF Position = static_cast<QMouseEvent*>(event)->globalPosition();
        if (Position != Zeigerposition) {
            Zeigerposition = Position;
            ZeigerStillSeitDialog = false;
        }
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        auto* Steuerelement = qobject_cast<QWidget*>(watched);
        if (Steuerelement != nullptr && Steuerelement->window() == this) {
            // Entering a control puts it under the pointer; leaving it puts
            // back what lies beneath (the control entered next overrides
            // that). The hint is looked at once the pointer has settled, so
            // a move between two controls with the same hint changes nothing.
            HinweisUnterZeiger =
                event->type() == QEvent::Enter ? Steuerelement : Steuerelement->parentWidget();
            if (!HinweisPruefungAnstehend) {
                HinweisPruefungAnstehend = true;
                QMetaObject::invokeMethod(this, &TFormBasis::HinweisPruefen, Qt::QueuedConnection);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormBasis::HinweisPruefen() {
    HinweisPruefungAnstehend = false;
    // The hint event fires only when the current hint changes.
    const QString Neu = HinweisUnterZeiger ? HinweisVon(HinweisUnterZeiger) : QString();
    if (Neu != Hinweis) {
        Hinweis = Neu;
        // A dialog that closed put this control back under a pointer that
        // has not moved: the status line keeps what the dialog's outcome
        // wrote there (the import's message) until the pointer moves on.
        if (!ZeigerStillSeitDialog) {
            HilfeAusgabeStatuszeile();
        }
    }
}

void TFormBasis::DialogGeschlossen() {
    ZeigerStillSeitDialog = true;
}
