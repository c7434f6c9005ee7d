// What assistive tools see of a dialog.
//
// Qt's interface for a dialog never reports it modal, so a reader does not
// learn that the window behind waits for it and takes no input. This one
// reports the modal state while the dialog is modal (exec() makes it so
// while it runs); otherwise it reports what Qt's does (role dialog, the
// window title as its name).
#pragma once

#include <QAccessibleWidget>

class QDialog;

class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QDialog* dialog);

    QAccessible::State state() const override;
};

// Makes DialogAccessible the interface of dialog, in place of Qt's.
void reportModality(QDialog* dialog);
