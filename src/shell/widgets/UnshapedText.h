// The text of the edit fields is numbers, units and codes: Latin letters,
// digits and signs with nothing to kern or join. While a field's text is
// only that, the field lays it out from the font's glyph widths alone
// instead of running the text shaper, which is most of the cost of writing
// a field. Text in a script that needs the shaper (Arabic joins its letters,
// Indic scripts reorder theirs, combining marks are placed on their letter)
// is shaped: the field switches over while such text is in it, or while an
// input method composes such text in it.
#pragma once

#include <QStringView>

class QLineEdit;

// True when the text holds characters of a script other than Latin and the
// characters common to all scripts (digits, punctuation, symbols, spaces),
// or characters beyond the basic plane (emoji among them).
bool needsShaping(QStringView text);

// Sets the field up as above. Only the layout strategy is set on the
// field's font at first: family, size and weight stay inherited from the
// parent and follow it when it changes.
void setUnshapedText(QLineEdit* field);
