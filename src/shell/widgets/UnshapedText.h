// The text of the edit fields is numbers, units and codes: Latin letters and
// digits with nothing to kern or join. Such a field lays its text out from
// the font's glyph widths alone instead of running the text shaper, which
// is most of the cost of writing a field; scripts that need shaping (Arabic
// digits pasted in, say) are still shaped.
//
// Only the strategy is set on the widget's font: family, size and weight
// stay inherited from the parent and follow it when it changes.
#pragma once

#include <QFont>
#include <QWidget>

inline void setUnshapedText(QWidget* field) {
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    field->setFont(font);
}
