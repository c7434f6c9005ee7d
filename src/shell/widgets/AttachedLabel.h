// The caption label that stands beside an input field: left of the field,
// centred on it vertically, its left edge Margin pixels left of the field.
// The label lives in the field's parent and is named after the field
// ("<field>Label"), so it can be found and retitled later.
#pragma once

#include <QString>

class QLabel;
class QWidget;

QLabel* attachLabel(QWidget* field, const QString& text, int margin);
QLabel* attachedLabel(const QWidget* field);

// Places the label again (after its text or font changed). A label that is
// not visible (before the window opens, or on a panel behind) is placed when
// it is first shown, beside the field as it stands then and with the last
// margin asked for: measuring a caption lays out its text, and a window's
// panels behind the front one need not wait for that.
void placeAttachedLabel(QWidget* field, QLabel* label, int margin);
