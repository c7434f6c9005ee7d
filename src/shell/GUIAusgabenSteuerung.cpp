// Applying a visual style to each kind of control (GUIAusgabenSteuerung.h),
// from the colour schemes of Farbschemata.h.
#include "shell/GUIAusgabenSteuerung.h"

#include "shell/Farbschemata.h"
#include "shell/widgets/CaptionPanel.h"
#include "shell/widgets/Styler.h"

#include <QAbstractButton>

void GlowButtonStyleSetzen(QAbstractButton* Knopf, TGUIStyle Style) {
    // A null scheme, which the header ties to a style value outside 0 to 6, leaves the button's
    // faces as they were.
    if (const TFarbschema* Schema = Farbschema(Style)) {
        setGlowButtonFaces(Knopf, KnopfFlaechen(*Schema));
    }
}

void PanelStylerStyleSetzen(PanelStyler& Styler, TGUIStyle Style) {
    if (const TFarbschema* Schema = Farbschema(Style)) {
        Styler.setAppearance(PanelAussehen(*Schema));
    }
}

void PanelStylerSetzen(PanelStyler& Styler, TGUIStyle Style) {
    PanelStylerStyleSetzen(Styler, Style);
    // The appearance is read back after the scheme is applied, so for an unknown style the
    // previous appearance survives and only its body turns white.
    PanelAppearance Aussehen = Styler.appearance();
    Aussehen.body = MirrorFill::solid(Qt::white);
    Styler.setAppearance(Aussehen);
}

void PagerStylerStyleSetzen(PagerStyler& Styler, TGUIStyle Style) {
    if (const TFarbschema* Schema = Farbschema(Style)) {
        Styler.setAppearance(PagerAussehen(*Schema));
    }
}

// One change of the styler, not two: each change restyles the pager.
void PagerStylerSetzen(PagerStyler& Styler, TGUIStyle Style, const QColor& Farbe) {
    // Starting from the current appearance means an unknown style keeps the old strip and tab
    // colours, and the page still takes Farbe.
    PagerAppearance Aussehen = Styler.appearance();
    if (const TFarbschema* Schema = Farbschema(Style)) {
        Aussehen = PagerAussehen(*Schema);
    }
    Aussehen.page = MirrorFill::solid(Farbe);
    Styler.setAppearance(Aussehen);
}

void StatusleisteStyleSetzen(StatusBarStyler& Styler, TGUIStyle Style) {
    if (const TFarbschema* Schema = Farbschema(Style)) {
        Styler.setAppearance(StatusleisteAussehen(*Schema));
    }
}

void StatusleisteTextfarbeSetzen(StatusBarStyler& Styler, const QColor& Farbe) {
    StatusBarAppearance Aussehen = Styler.appearance();
    // Light and dark both take Farbe, so the text has this colour in either variant.
    Aussehen.light.text = Farbe;
    Aussehen.dark.text = Farbe;
    Styler.setAppearance(Aussehen);
}

void PanelCaptionSetzen(CaptionPanel* Panel, TGUIStyle Style) {
    Panel->setCaptionGradientDirection(Qt::Horizontal);
    // Only the family is taken from the panel's font; its size and weight are replaced by the two
    // settings that follow.
    QFont Schrift(Panel->font().family());
    Schrift.setPointSize(12);
    Schrift.setBold(true);
    Panel->setCaptionFont(Schrift);
    // An empty result leaves the caption colour unchanged.
    if (const std::optional<QColor> Farbe = CaptionTextfarbe(Style, HotTrackFarbe())) {
        Panel->setCaptionColor(*Farbe);
    }
    Panel->setCaptionHeight(30);
    Panel->setCaptionIndent(5, 4);
    Panel->setCaptionShade(CaptionPanel::Shade::Diagonal);
}
