// What assistive tools (screen readers, braille displays) see of a
// ColumnComboBox.
//
// Qt's own interface for combo boxes reports on Linux the chosen entry as
// the box's name and leaves the caption to the label relation; a box with
// no label beside it would be heard as its value alone. This one reports:
//   name: the box's accessible name, else what any widget reports (the text
//     of its buddy label);
//   value: the chosen row as the box shows it, code and text;
//   description: the accessible description (the hint), else the tooltip;
//   state: that of any widget, expandable, expanded while the list is open
//     and collapsed while it is closed, never editable;
//   children: the list once it is built, so that a reader walks its rows
//     (the box builds it as soon as an assistive tool is active);
//   actions: show menu and press open the list, set focus as for any
//     widget;
//   relations: those of any widget (its buddy label labels it).
#pragma once

#include <QAccessibleWidget>

class ColumnComboBox;

class ColumnComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ColumnComboBoxAccessible(ColumnComboBox* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    ColumnComboBox* box() const;
};

// Makes ColumnComboBoxAccessible the interface of every ColumnComboBox. The
// box calls it when it is made; calls after the first do nothing.
void installColumnComboBoxAccessible();
