// Visual styles: the caption bars of the panels and the status bar take the
// colour scheme of the current style (IniDaten.GUIStyle).

#include "shell/Quillon.h"

#include <QApplication>
#include <QLabel>

namespace {

struct TStilFarben {
    QColor CaptionVon;   // caption bar gradient, left
    QColor CaptionBis;   // caption bar gradient, right
    QColor Statusleiste; // status bar background
    QColor Statustext;   // status bar text
};

// One scheme per style, in the order of TGUIStyle.
const TStilFarben StilFarben[] = {
    {QColor(0x6a, 0x6a, 0x6a), QColor(0x2f, 0x2f, 0x2f), QColor(0x44, 0x44, 0x44), Qt::white}, // 2010 Black
    {QColor(0xed, 0xf3, 0xfb), QColor(0xc5, 0xd8, 0xf0), QColor(0xcf, 0xdd, 0xee), QColor(0x1e, 0x39, 0x5b)},
    {QColor(0xf7, 0xf8, 0xfa), QColor(0xdb, 0xdf, 0xe5), QColor(0xe4, 0xe8, 0xed), QColor(0x3b, 0x3b, 0x3b)},
    {QColor(0xe3, 0xef, 0xff), QColor(0xaf, 0xd2, 0xff), QColor(0xc9, 0xdd, 0xf6), QColor(0x15, 0x42, 0x8b)},
    {QColor(0x78, 0x7c, 0x82), QColor(0x3e, 0x43, 0x4a), QColor(0x53, 0x57, 0x5e),
     Qt::white}, // 2007 Obsidian
    {QColor(0xf2, 0xf3, 0xf6), QColor(0xc9, 0xcd, 0xd6), QColor(0xdd, 0xe0, 0xe6), QColor(0x4c, 0x53, 0x5c)},
    {QColor(0xfa, 0xfc, 0xfe), QColor(0xda, 0xe6, 0xf3), QColor(0xe9, 0xef, 0xf7), QColor(0x1e, 0x39, 0x5b)},
};

constexpr int StilAnzahl = 7;

} // namespace

void TFormBasis::StyleSetzen() {
    const int Stil = IniDaten.GUIStyle;
    const bool Bekannt = Stil < StilAnzahl;

    // Status bar; a style number outside 0..6 keeps the current look.
    if (Bekannt) {
        QPalette Farben = AdvOfficeStatusBar->palette();
        Farben.setColor(QPalette::Window, StilFarben[Stil].Statusleiste);
        Farben.setColor(QPalette::WindowText, StilFarben[Stil].Statustext);
        AdvOfficeStatusBar->setPalette(Farben);
    }

    // Panel captions: bold 12-point text; white on the dark styles, the
    // hot-track colour on the others.
    QFont Caption(font().family());
    Caption.setPointSize(12);
    Caption.setBold(true);
    const QColor HotTrack = QApplication::palette().color(QPalette::Link);
    for (CaptionPanel* Panel :
         {AdvPanelCalculators, AdvPanelConversions, AdvPanelCourseDistance, AdvPanelLatitudeLongitude,
          AdvPanelDeadReckoning, AdvPanelCreateMetar, AdvPanelBeaufort}) {
        Panel->setRaisedBevel(Panel != AdvPanelBeaufort);
        Panel->setCaptionFont(Caption);
        if (Bekannt) {
            Panel->setCaptionColor(Stil == Office2010Black || Stil == Office2007Obsidian ? QColor(Qt::white)
                                                                                         : HotTrack);
            Panel->setCaptionGradient(StilFarben[Stil].CaptionVon, StilFarben[Stil].CaptionBis);
        }
        Panel->setCaptionHeight(30);
        Panel->setCaptionIndent(5, 4);
    }
}
