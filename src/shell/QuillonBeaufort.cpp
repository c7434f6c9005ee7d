// "Beaufort Scala": a read-only table of the thirteen Beaufort levels with
// their speed ranges, names and effects on land.

#include "shell/Quillon.h"

#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace {

struct TBeaufortSpalte {
    const char* Ueberschrift;
    int Breite;
    Qt::Alignment Ausrichtung;
};

// The last column takes whatever width the others leave.
constexpr Qt::Alignment Mitte = Qt::AlignCenter;
constexpr Qt::Alignment Links = Qt::AlignLeft | Qt::AlignVCenter;
const TBeaufortSpalte BeaufortSpaltenkoepfe[BeaufortSpalten] = {
    {"Bft", 35, Mitte},
    {"Km/h", 60, Mitte},
    {"Kt", 60, Mitte},
    {"m/s", 70, Mitte},
    {"ft/s", 70, Mitte},
    {"Description", 100, Mitte},
    {"Description - Land conditions", 324, Links},
};

constexpr int KopfzeilenHoehe = 22;
constexpr int ZusatzZeilenhoehe = 6; // extra space below the fitted text of a row

// The speed ranges are stored with a comma; the name and land-condition
// texts keep theirs.
bool IstGeschwindigkeitsspalte(int Spalte) {
    return Spalte >= 2 && Spalte <= 5;
}

} // namespace

void TFormBasis::PanelBeaufortAufbauen() {
    auto* Tabelle = new QTableWidget(0, BeaufortSpalten, AdvPanelBeaufort);
    AdvColumnGridBeaufortScala = Tabelle;
    Tabelle->setObjectName(QStringLiteral("AdvColumnGridBeaufortScala"));
    const int Oben = AdvPanelBeaufort->captionHeight();
    Tabelle->setGeometry(0, Oben, AdvPanelBeaufort->width(), AdvPanelBeaufort->height() - Oben);

    // Read-only, whole rows selected one at a time, multi-line cells.
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid like any other control; the arrow keys move the
    // selection inside it.
    Tabelle->setTabKeyNavigation(false);
    TabfolgeFestlegen(AdvPanelBeaufort, {Tabelle});
    Tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->setWordWrap(true);
    Tabelle->setTextElideMode(Qt::ElideNone);
    Tabelle->setShowGrid(true);
    Tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Tabelle->setCornerButtonEnabled(false);

    // No fixed column: the rows carry no header of their own.
    Tabelle->verticalHeader()->hide();
    Tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // The header row: 22 pixels, bold.
    QHeaderView* Kopf = Tabelle->horizontalHeader();
    QFont Fett = Tabelle->font();
    Fett.setBold(true);
    Kopf->setFont(Fett);
    Kopf->setFixedHeight(KopfzeilenHoehe);
    Kopf->setSectionsClickable(false);
    Kopf->setSectionsMovable(false);
    Kopf->setHighlightSections(false);
    Kopf->setSectionResizeMode(QHeaderView::Fixed);
    Kopf->setStretchLastSection(true);
    for (int Spalte = 0; Spalte < BeaufortSpalten; ++Spalte) {
        const TBeaufortSpalte& Kopfdaten = BeaufortSpaltenkoepfe[Spalte];
        auto* Eintrag = new QTableWidgetItem(QString::fromLatin1(Kopfdaten.Ueberschrift));
        Eintrag->setTextAlignment(Kopfdaten.Ausrichtung);
        Eintrag->setFont(Fett);
        Tabelle->setHorizontalHeaderItem(Spalte, Eintrag);
        Tabelle->setColumnWidth(Spalte, Kopfdaten.Breite);
    }
}

void TFormBasis::BeaufortTabelleFuellen() {
    QTableWidget* Tabelle = AdvColumnGridBeaufortScala;
    const QString Dezimaltrenner = QString::fromStdString(Zahlenformat.Dezimaltrenner);

    Tabelle->setRowCount(BeaufortZeilen);
    for (int Zeile = 1; Zeile <= BeaufortZeilen; ++Zeile) {
        for (int Spalte = 1; Spalte <= BeaufortSpalten; ++Spalte) {
            QString Inhalt = QString::fromStdString(BeaufortTexte[Spalte][Zeile]);
            if (IstGeschwindigkeitsspalte(Spalte)) {
                Inhalt.replace(QLatin1Char(','), Dezimaltrenner);
            }
            auto* Zelle = new QTableWidgetItem(Inhalt);
            Zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            Zelle->setTextAlignment(BeaufortSpaltenkoepfe[Spalte - 1].Ausrichtung);
            // The header row is apart from the data rows, which start at 0.
            Tabelle->setItem(Zeile - 1, Spalte - 1, Zelle);
        }
    }

    // The heights are fitted before the table is first drawn: now if it
    // shows, else when it is first shown (eventFilter). The window opens on
    // another panel, and fitting thirteen rows of wrapped text costs more
    // than filling the whole table.
    BeaufortZeilenhoehenAnstehend = true;
    if (Tabelle->isVisible()) {
        BeaufortZeilenhoehenAnpassen();
    }
}

void TFormBasis::BeaufortZeilenhoehenAnpassen() {
    BeaufortZeilenhoehenAnstehend = false;
    QTableWidget* Tabelle = AdvColumnGridBeaufortScala;
    // Heights fitted to the texts, plus some space; the header keeps its 22.
    // Where the table has not been shown yet, its stretched last column has
    // not taken its width: give it that width first, or the land conditions
    // would wrap for a narrower column than the one shown.
    int FesteBreite = 0;
    for (int Spalte = 0; Spalte < BeaufortSpalten - 1; ++Spalte) {
        FesteBreite += Tabelle->columnWidth(Spalte);
    }
    const int Sichtbar = Tabelle->width() - 2 * Tabelle->frameWidth() - FesteBreite;
    Tabelle->setColumnWidth(BeaufortSpalten - 1,
                            std::max(BeaufortSpaltenkoepfe[BeaufortSpalten - 1].Breite, Sichtbar));
    Tabelle->resizeRowsToContents();
    for (int Zeile = 0; Zeile < Tabelle->rowCount(); ++Zeile) {
        Tabelle->setRowHeight(Zeile, Tabelle->rowHeight(Zeile) + ZusatzZeilenhoehe);
    }
}
