// Visual styles: the stylers of the window, the style menu and applying the
// current style (IniDaten.GUIStyle) to panels, status bar, pager and glow
// buttons.

#include "shell/Quillon.h"

#include "shell/GUIAusgabenSteuerung.h"
#include "shell/widgets/PopupMenu.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QMenu>
#include <QTabWidget>

#include <array>
#include <iterator>

namespace {

// The menu items in the order of TGUIStyle.
struct TStilEintrag {
    QAction* TFormBasis::*Eintrag;
    const char* Name;
    const char* Beschriftung;
    void (TFormBasis::*Handler)();
};
const TStilEintrag StilMenue[GUIStyleAnzahl] = {
    {&TFormBasis::MenuItemWindows2010Black, "MenuItemWindows2010Black", "Office 2010 Black",
     &TFormBasis::MenuItemWindows2010BlackClick},
    {&TFormBasis::MenuItemWindows2010Blue, "MenuItemWindows2010Blue", "Office 2010 Blue",
     &TFormBasis::MenuItemWindows2010BlueClick},
    {&TFormBasis::MenuItemWindows2010Silver, "MenuItemWindows2010Silver", "Office 2010 Silver",
     &TFormBasis::MenuItemWindows2010SilverClick},
    {&TFormBasis::MenuItemOffice2007Luna, "MenuItemOffice2007Luna", "Office 2007 Luna",
     &TFormBasis::MenuItemOffice2007LunaClick},
    {&TFormBasis::MenuItemOffice2007Obsidian, "MenuItemOffice2007Obsidian", "Office 2007 Obsidian",
     &TFormBasis::MenuItemOffice2007ObsidianClick},
    {&TFormBasis::MenuItemOffice2007Silver, "MenuItemOffice2007Silver", "Office 2007 Silver",
     &TFormBasis::MenuItemOffice2007SilverClick},
    {&TFormBasis::MenuItemWindows7, "MenuItemWindows7", "Windows 7", &TFormBasis::MenuItemWindows7Click},
};

// The glow buttons in the order they take the style; GlowButtons skips a
// name that no control of the window carries. Every name starts with
// "AdvGlowButton".
const char* const GlowButtonNamen[] = {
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

// The look every styler and button has until the first StyleSetzen.
constexpr TGUIStyle GespeicherterStil = Office2010Silver;

} // namespace

void TFormBasis::StilkomponentenAufbauen(const std::vector<QAbstractButton*>& Knoepfe) {
    AdvPanelStyler = new PanelStyler(this);
    AdvOfficeStatusBarOfficeStyler = new StatusBarStyler(this);
    AdvOfficePagerOfficeStyler = new PagerStyler(this);
    PanelStylerStyleSetzen(*AdvPanelStyler, GespeicherterStil);
    StatusleisteStyleSetzen(*AdvOfficeStatusBarOfficeStyler, GespeicherterStil);
    // With its white page, as StyleSetzen gives it: the pager then takes its
    // sheet once when the window opens in the stored style.
    PagerStylerSetzen(*AdvOfficePagerOfficeStyler, GespeicherterStil, Qt::white);
    for (CaptionPanel* Panel : Panels()) {
        Panel->setStyler(AdvPanelStyler);
    }
    AdvOfficeStatusBarOfficeStyler->attach(AdvOfficeStatusBar,
                                           {AdvOfficeStatusBarPanel0, AdvOfficeStatusBarPanel1});
    for (QAbstractButton* Knopf : Knoepfe) {
        GlowButtonStyleSetzen(Knopf, GespeicherterStil);
    }
    // The METAR pager follows the pager styler.
    if (auto* Pager = findChild<QTabWidget*>(QStringLiteral("AdvOfficePagerMetar"))) {
        AdvOfficePagerOfficeStyler->attach(Pager);
    }

    AdvPopupMenu = new QMenu(this);
    AdvPopupMenu->setObjectName(QStringLiteral("AdvPopupMenu"));
    // A popup is a window of its own and would not inherit the window's font.
    AdvPopupMenu->setFont(font());
    auto* Auswahl = new QActionGroup(AdvPopupMenu);
    for (const TStilEintrag& E : StilMenue) {
        QAction* Eintrag = AdvPopupMenu->addAction(QString::fromLatin1(E.Beschriftung));
        Eintrag->setObjectName(QString::fromLatin1(E.Name));
        Eintrag->setCheckable(true);
        Auswahl->addAction(Eintrag);
        connect(Eintrag, &QAction::triggered, this, E.Handler);
        this->*E.Eintrag = Eintrag;
    }
    attachPopupMenu(this, AdvPopupMenu);
    for (CaptionPanel* Panel : Panels()) {
        attachPopupMenu(Panel, AdvPopupMenu);
    }
    enableContextMenuKeys(this);
}

std::vector<QAbstractButton*> TFormBasis::GlowButtons() const {
    // The first control carrying each name, as SteuerelementeNachName would
    // find it, in one walk that looks at the names of glow buttons alone:
    // writing every control of the window into a directory cost twice as
    // much, three times while the window is built.
    constexpr std::size_t Anzahl = std::size(GlowButtonNamen);
    std::array<QWidget*, Anzahl> Gefunden{};
    const QLatin1StringView Anfang("AdvGlowButton");
    for (QWidget* W : findChildren<QWidget*>()) {
        const QString Name = W->objectName();
        if (!Name.startsWith(Anfang)) {
            continue;
        }
        for (std::size_t i = 0; i < Anzahl; ++i) {
            if (Gefunden[i] == nullptr && Name == QLatin1StringView(GlowButtonNamen[i])) {
                Gefunden[i] = W;
                break;
            }
        }
    }
    std::vector<QAbstractButton*> Knoepfe;
    for (QWidget* W : Gefunden) {
        if (auto* Knopf = qobject_cast<QAbstractButton*>(W)) {
            Knoepfe.push_back(Knopf);
        }
    }
    return Knoepfe;
}

void TFormBasis::StyleSetzen() {
    const TGUIStyle Stil = IniDaten.GUIStyle;
    StatusleisteStyleSetzen(*AdvOfficeStatusBarOfficeStyler, Stil);
    if (Stil == Office2010Black) {
        StatusleisteTextfarbeSetzen(*AdvOfficeStatusBarOfficeStyler, Qt::white);
    }
    PanelStylerSetzen(*AdvPanelStyler, Stil);
    PagerStylerSetzen(*AdvOfficePagerOfficeStyler, Stil, Qt::white);
    for (CaptionPanel* Panel : Panels()) {
        Panel->setRaisedBevel(Panel != AdvPanelBeaufort);
    }
    for (CaptionPanel* Panel : Panels()) {
        PanelCaptionSetzen(Panel, Stil);
    }
    for (QAbstractButton* Knopf : GlowButtons()) {
        GlowButtonStyleSetzen(Knopf, Stil);
    }
    StyleCheckedSetzen();
}

void TFormBasis::StyleCheckedSetzen() {
    for (const TStilEintrag& E : StilMenue) {
        (this->*E.Eintrag)->setChecked(false);
    }
    if (GUIStyleBekannt(IniDaten.GUIStyle)) {
        (this->*StilMenue[IniDaten.GUIStyle].Eintrag)->setChecked(true);
    }
}

void TFormBasis::StilWaehlen(TGUIStyle Stil) {
    IniDaten.GUIStyle = Stil;
    StyleSetzen();
}

void TFormBasis::MenuItemWindows2010BlackClick() {
    StilWaehlen(Office2010Black);
}
void TFormBasis::MenuItemWindows2010BlueClick() {
    StilWaehlen(Office2010Blue);
}
void TFormBasis::MenuItemWindows2010SilverClick() {
    StilWaehlen(Office2010Silver);
}
void TFormBasis::MenuItemOffice2007LunaClick() {
    StilWaehlen(Office2007Luna);
}
void TFormBasis::MenuItemOffice2007ObsidianClick() {
    StilWaehlen(Office2007Obsidian);
}
void TFormBasis::MenuItemOffice2007SilverClick() {
    StilWaehlen(Office2007Silver);
}
void TFormBasis::MenuItemWindows7Click() {
    StilWaehlen(Windows7);
}
