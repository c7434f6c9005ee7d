// Applying a visual style to each kind of control. Every routine leaves its
// control as it is for a style value outside 0 to 6 (only possible from a
// settings file), except where it says otherwise.
#pragma once

#include "shell/GUIStyle.h"

#include <QColor>

class CaptionPanel;
class PagerStyler;
class PanelStyler;
class QAbstractButton;
class StatusBarStyler;

// The button's faces (normal, hover, pressed, focused, disabled) of the style.
void GlowButtonStyleSetzen(QAbstractButton* Knopf, TGUIStyle Style);

// The panel styler takes the style's caption bar and body colours.
void PanelStylerStyleSetzen(PanelStyler& Styler, TGUIStyle Style);
// PanelStylerStyleSetzen, then a white body, also for a value outside 0 to 6.
void PanelStylerSetzen(PanelStyler& Styler, TGUIStyle Style);

// The pager styler takes the style's strip, tab and page colours.
void PagerStylerStyleSetzen(PagerStyler& Styler, TGUIStyle Style);
// PagerStylerStyleSetzen, then the page in Farbe, also for a value outside 0
// to 6.
void PagerStylerSetzen(PagerStyler& Styler, TGUIStyle Style, const QColor& Farbe);

// The status bar styler takes the style's bar and panel colours.
void StatusleisteStyleSetzen(StatusBarStyler& Styler, TGUIStyle Style);
// The text of the light and the dark status panels in Farbe.
void StatusleisteTextfarbeSetzen(StatusBarStyler& Styler, const QColor& Farbe);

// The caption bar of a panel: horizontal gradient, bold 12-point text (of
// the panel's font family), 30 pixels high, indent 5, top indent 4, diagonal
// shade, whatever the style; the text white for Office 2010 Black and Office
// 2007 Obsidian, the hot-track colour for the others, unchanged for a value
// outside 0 to 6.
void PanelCaptionSetzen(CaptionPanel* Panel, TGUIStyle Style);
