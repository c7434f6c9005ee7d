// The METAR import dialog: the user pastes or types a METAR line, Import
// hands it to the METAR panel of the main window, Cancel (or Escape, or the
// close box) hands over nothing. Shown modally from the panel's import
// button, in the style the caller passes in GUIStyle; it keeps its text
// between showings, so the last line is offered again.
#pragma once

#include "shell/GUIStyle.h"

#include <QDialog>
#include <QString>

class CaptionPanel;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormMETARImport : public QDialog {
    Q_OBJECT
public:
    explicit TFormMETARImport(QWidget* parent = nullptr);

    // The style of the next showing; the caller sets it right before.
    TGUIStyle GUIStyle = Office2010Silver;
    // The trimmed line to import after the dialog closed; empty: nothing.
    QString METARImportDaten;

    CaptionPanel* AdvPanel = nullptr;
    QLineEdit* AdvMaskEditMetar = nullptr;
    QPushButton* AdvGlowButtonMetarImport = nullptr;
    QPushButton* AdvGlowButtonCancel = nullptr;

    // Every showing: the style on both buttons, the focus in the line with
    // the whole text selected, so that a paste replaces the last line.
    void FormShow();
    void AdvGlowButtonMetarImportClick();
    void AdvGlowButtonCancelClick();

    // Escape and the close box end the dialog as Cancel does: a line
    // imported before must not be imported again over the user's edits.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Zentrieren();
};
