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

// Places the label again (after its text or font changed).
void placeAttachedLabel(QWidget* field, QLabel* label, int margin);
