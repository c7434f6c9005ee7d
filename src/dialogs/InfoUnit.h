// The info dialog: product name, author, testers, version and disclaimer,
// shown modally from the info button of the main window's status bar in the
// style the caller passes in GUIStyle.
#pragma once

#include "shell/GUIStyle.h"

#include <QDialog>

class CaptionPanel;
class PanelStyler;
class QLabel;
class QPushButton;

class TFormInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfo(QWidget* parent = nullptr);

    // The style of the next showing; the caller sets it right before.
    TGUIStyle GUIStyle = Office2010Silver;

    PanelStyler* AdvPanelStyler = nullptr;
    CaptionPanel* AdvPanelInfo = nullptr;
    QWidget* HTMLForm = nullptr;
    QLabel* HTMLabelUberschrift = nullptr;
    QLabel* HTMLabelAuthor = nullptr;
    QLabel* HTMLabelAuthorName = nullptr;
    QLabel* HTMLabelTester = nullptr;
    QLabel* HTMLabelTesterNamen = nullptr;
    QLabel* HTMLabelVersion = nullptr;
    QLabel* HTMLabelVersionnumber = nullptr;
    QLabel* HTMLabelDisclaimer = nullptr;
    QPushButton* AdvGlowButtonInfo = nullptr;

    // Every showing: the style, a white label area and the version.
    void FormShow();
    // Closes the dialog, which ends the modal showing.
    void AdvGlowButtonInfoClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Zentrieren();
};
