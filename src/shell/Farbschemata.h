// The colour schemes of the seven visual styles, one table that the main
// window, the dialogs and the METAR pager all read, and the contrast of the
// texts each scheme draws.
#pragma once

#include "shell/GUIStyle.h"
#include "shell/widgets/Styler.h"

#include <QColor>
#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

// A colour as 0xRRGGBB, always opaque.
using TFarbe = QRgb;

// A fill from top to bottom: the upper half from Farbe to FarbeBis, the
// lower half from Spiegel to SpiegelBis.
struct TVerlauf {
    TFarbe Farbe;
    TFarbe FarbeBis;
    TFarbe Spiegel;
    TFarbe SpiegelBis;
};

// A control's face in one state: fill, border and text.
struct TFlaeche {
    TVerlauf Verlauf;
    TFarbe Rand;
    TFarbe Text;
};

struct TFarbschema {
    // Caption bars: the gradient from left to right and the line beneath.
    // The caption text colour is not the scheme's: see CaptionTextfarbe.
    TFarbe CaptionVon;
    TFarbe CaptionBis;
    TFarbe CaptionLinie;
    // Panel body, as the style draws it where nothing whitens it.
    TVerlauf Panel;
    // Status bar: the bar, its light and its dark panels.
    TFarbe Statusleiste;
    TFlaeche StatusHell;
    TFlaeche StatusDunkel;
    // Pager: the strip behind the tabs, the tabs, the page.
    TFarbe PagerLeiste;
    TFlaeche Tab;
    TFlaeche TabHover;
    TFlaeche TabAktiv;
    TVerlauf Seite;
    // Push buttons: normal, under the mouse, pressed, focused, disabled.
    TFlaeche Knopf;
    TFlaeche KnopfHover;
    TFlaeche KnopfGedrueckt;
    TFlaeche KnopfFokus;
    TFlaeche KnopfGesperrt;
};

// The scheme of a style; nullptr for a value outside 0 to 6.
const TFarbschema* Farbschema(TGUIStyle Style);

// The system's hot-track (link) colour.
QColor HotTrackFarbe();

// The caption text colour of a style: white for Office 2010 Black and
// Office 2007 Obsidian, the hot-track colour for the others; none for a value
// outside 0 to 6.
std::optional<QColor> CaptionTextfarbe(TGUIStyle Style, const QColor& HotTrack);

// The scheme in the widget layer's terms.
MirrorFill Fuellung(const TVerlauf& Verlauf);
Face Flaeche(const TFlaeche& Flaeche);
PanelAppearance PanelAussehen(const TFarbschema& Schema);
StatusBarAppearance StatusleisteAussehen(const TFarbschema& Schema);
PagerAppearance PagerAussehen(const TFarbschema& Schema);
GlowButtonFaces KnopfFlaechen(const TFarbschema& Schema);

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (equal
// luminance) to 21 (black on white); the order does not matter.
double Kontrastverhaeltnis(const QColor& A, const QColor& B);

// One text of a scheme and every colour its background takes (gradients
// sampled along their whole run).
struct TTextAufGrund {
    QString Was;
    QColor Text;
    std::vector<QColor> Grund;
};

// Every text a style draws on its own colours: the caption (in CaptionText),
// the status panels, the pager tabs, the window text on the page, and the
// button faces in all five states.
std::vector<TTextAufGrund> TexteAufGrund(TGUIStyle Style, const QColor& CaptionText);
