// The Beaufort table: contents in both number notations, the grid's look,
// fitted row heights, no editing and whole-row selection.

#include "support/Testumgebung.h"

#include "shell/Quillon.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

// The m/s and ft/s ranges as stored, with a comma.
const QStringList MeterProSekunde = {
    "0,0 - 0,3",   "0,3 - 1,6",   "1,6 - 3,4",   "3,4 - 5,5",   "5,5 - 8,0",   "8,0 - 10,8", "10,8 - 13,9",
    "13,9 - 17,2", "17,2 - 20,8", "20,8 - 24,5", "24,5 - 28,5", "28,5 - 32,7", "> 32,7"};
// The ft/s ranges, indexed by Beaufort number like the m/s list. Inhalt swaps each comma for the
// chosen decimal separator and compares the result exactly, so the spacing of every entry must
// match the table's text.
const QStringList FussProSekunde = {
    "0,0 - 1,0",   "1,0 - 5,2",   "5,2 - 11,1",  "11,1 - 18,0",  "18,0 - 26,2",  "26,2 - 35,4", "35,4 - 45,6",
    "45,6 - 56,4", "56,4 - 68,2", "68,2 - 80,4", "80,4 -  93,5", "93,5 - 107,3", "> 107,3"};
// Compared unchanged in both notations, so case and spelling count; the index is the Beaufort
// number of the row.
const QStringList Namen = {
    "calm",         "light air",     "light breeze", "gentle breeze", "moderate breeze",
    "fresh breeze", "strong breeze", "near gale",    "gale",          "strong gale",
    "Storm",        "violent storm", "hurricane"};

// Members are destroyed in reverse order, so Form goes before Umgebung. Tabelle points into Form
// and is usable only while Form lives.
struct TFenster {
    std::unique_ptr<Testumgebung> Umgebung;
    std::unique_ptr<TFormBasis> Form;
    QTableWidget* Tabelle = nullptr;
};

// The window with the Beaufort panel in front.
TFenster BeaufortZeigen(const QString& Dezimal, const QString& Tausender) {
    TFenster Fenster;
    // The environment gets the decimal and thousands separators before FensterZeigen builds the
    // window, so the window is created under them.
    Fenster.Umgebung = std::make_unique<Testumgebung>(qPrintable(Dezimal), qPrintable(Tausender));
    Fenster.Form = FensterZeigen();
    // Brings the Beaufort panel to the front; the table was filled earlier while its panel was
    // hidden.
    Fenster.Form->W7TaskItemBeaufortActive();
    Fenster.Tabelle = Fenster.Form->AdvColumnGridBeaufortScala;
    // Waits up to 2000 ms for the table to show. On a timeout there is only a warning, and the
    // test's own checks then fail.
    if (!QTest::qWaitFor([&Fenster] { return Fenster.Tabelle->isVisible(); }, 2000)) {
        qWarning("the Beaufort table did not show");
    }
    // Lets pending events run so geometry, header and row heights are settled before any test
    // measures them.
    QCoreApplication::processEvents();
    return Fenster;
}

// visualItemRect gives viewport coordinates, which is what the QTest mouse calls on the viewport
// expect.
QPoint Zellmitte(QTableWidget* Tabelle, int Zeile, int Spalte) {
    return Tabelle->visualItemRect(Tabelle->item(Zeile, Spalte)).center();
}

} // namespace

// Each slot builds its own window through BeaufortZeigen and drops it when the slot ends.
class TestBeaufort : public QObject {
    Q_OBJECT

private slots:
    void Inhalt_data();
    void Inhalt();
    void Aussehen();
    void Zeilenhoehen();
    void NichtEditierbar_data();
    void NichtEditierbar();
    void Zeilenauswahl();
};

// Two notations, point decimal with comma thousands and the reverse; Inhalt runs once for each.
void TestBeaufort::Inhalt_data() {
    QTest::addColumn<QString>("Dezimal");
    QTest::addColumn<QString>("Tausender");
    QTest::newRow("point") << "."
                           << ",";
    QTest::newRow("comma") << ","
                           << ".";
}

// Thirteen rows, Beaufort 0 on top and 12 at the bottom; the speed ranges in
// the locale's notation; names and land conditions as stored.
void TestBeaufort::Inhalt() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    TFenster F = BeaufortZeigen(Dezimal, Tausender);
    QTableWidget* Tabelle = F.Tabelle;
    QVERIFY(Tabelle != nullptr);
    QCOMPARE(Tabelle->objectName(), QStringLiteral("AdvColumnGridBeaufortScala"));
    // Thirteen rows for Beaufort 0 to 12 and seven columns, matching the seven header texts below.
    QCOMPARE(Tabelle->rowCount(), 13);
    QCOMPARE(Tabelle->columnCount(), 7);

    const QStringList Kopf = {
        "Bft", "Km/h", "Kt", "m/s", "ft/s", "Description", "Description - Land conditions"};
    for (int Spalte = 0; Spalte < 7; ++Spalte) {
        QCOMPARE(Tabelle->horizontalHeaderItem(Spalte)->text(), Kopf[Spalte]);
    }

    for (int Zeile = 0; Zeile < 13; ++Zeile) {
        QCOMPARE(Tabelle->item(Zeile, 0)->text(), QString::number(Zeile));
        QString MS = MeterProSekunde[Zeile];
        QString FS = FussProSekunde[Zeile];
        // Example: row 1 stored as "0,3 - 1,6" becomes "0.3 - 1.6" in the point row and stays
        // unchanged in the comma row.
        MS.replace(QLatin1Char(','), Dezimal);
        FS.replace(QLatin1Char(','), Dezimal);
        QCOMPARE(Tabelle->item(Zeile, 3)->text(), MS);
        QCOMPARE(Tabelle->item(Zeile, 4)->text(), FS);
        QCOMPARE(Tabelle->item(Zeile, 5)->text(), Namen[Zeile]);
    }
    // Spelled-out first and last rows, so a mistake in the conversion loop above cannot also hide
    // in its expectations.
    if (Dezimal == QStringLiteral(".")) {
        QCOMPARE(Tabelle->item(0, 3)->text(), QStringLiteral("0.0 - 0.3"));
        QCOMPARE(Tabelle->item(12, 3)->text(), QStringLiteral("> 32.7"));
    } else {
        QCOMPARE(Tabelle->item(0, 3)->text(), QStringLiteral("0,0 - 0,3"));
        QCOMPARE(Tabelle->item(12, 3)->text(), QStringLiteral("> 32,7"));
    }
    // The km/h and knot columns hold whole numbers, so they read the same in both notations.
    QCOMPARE(Tabelle->item(0, 1)->text(), QStringLiteral("0"));
    QCOMPARE(Tabelle->item(10, 1)->text(), QStringLiteral("89 - 102"));
    QCOMPARE(Tabelle->item(12, 1)->text(), QStringLiteral("> 117"));
    QCOMPARE(Tabelle->item(0, 2)->text(), QStringLiteral("0 - 1"));
    QCOMPARE(Tabelle->item(12, 2)->text(), QStringLiteral("> 64"));

    // The land conditions keep their commas in every notation.
    QCOMPARE(Tabelle->item(0, 6)->text(), QStringLiteral("Calm. Smoke rises vertically."));
    QCOMPARE(Tabelle->item(7, 6)->text(),
             QStringLiteral(
                 "Whole trees in motion. Effort needed to walk against the wind. Swaying of skyscrapers "
                 "may be felt, especially by people on upper floors."));
    QCOMPARE(Tabelle->item(9, 6)->text(),
             QStringLiteral(
                 "Some branches break off trees, and some small trees blow over. Construction/temporary "
                 "signs and barricades blow over. Damage to circus tents and canopies."));
    QCOMPARE(Tabelle->item(10, 6)->text(),
             QStringLiteral(
                 "Trees are broken off or uprooted, saplings bent and deformed. Poorly attached asphalt "
                 "shingles and shingles in poor condition peel off roofs."));
    QCOMPARE(Tabelle->item(12, 6)->text(),
             QStringLiteral(
                 "Very widespread damage to vegetation. Some windows may break; mobile homes and poorly "
                 "constructed sheds and barns are damaged. Debris may be hurled about."));
}

// Below the caption bar, header row 22 pixels and bold, no row header,
// fixed column widths with the last one stretched, centred texts but for the
// land conditions.
void TestBeaufort::Aussehen() {
    TFenster F = BeaufortZeigen(QStringLiteral("."), QStringLiteral(","));
    QTableWidget* Tabelle = F.Tabelle;
    CaptionPanel* Panel = F.Form->AdvPanelBeaufort;
    // The table is a child of the caption panel; y = 30 puts it below the caption bar.
    QCOMPARE(Tabelle->parentWidget(), Panel);
    QCOMPARE(Tabelle->geometry(), QRect(0, 30, 724, 499));
    QCOMPARE(Panel->caption(), QStringLiteral("Beaufort Scala"));

    QHeaderView* Kopf = Tabelle->horizontalHeader();
    QVERIFY(Kopf->isVisible());
    QCOMPARE(Kopf->height(), 22);
    QVERIFY(Kopf->font().bold());
    // Both the header's font and the header item's own font must be bold.
    QVERIFY(Tabelle->horizontalHeaderItem(0)->font().bold());
    QVERIFY(!Tabelle->verticalHeader()->isVisible());
    QVERIFY(Tabelle->showGrid());
    QVERIFY(Tabelle->wordWrap());

    // The six fixed widths add up to 395 pixels; column 6 takes the rest.
    const int Breiten[] = {35, 60, 60, 70, 70, 100};
    int Summe = 0;
    for (int Spalte = 0; Spalte < 6; ++Spalte) {
        QCOMPARE(Tabelle->columnWidth(Spalte), Breiten[Spalte]);
        Summe += Breiten[Spalte];
    }
    // The last column reaches the right edge of the visible area.
    QVERIFY(Tabelle->columnWidth(6) >= 300);
    // Example: with a viewport 724 − 2 pixels of frame wide, column 6 would be 722 − 395 = 327;
    // the check above needs at least 300.
    QCOMPARE(Summe + Tabelle->columnWidth(6), Tabelle->viewport()->width());

    for (int Spalte = 0; Spalte < 7; ++Spalte) {
        // Column 6 is left-aligned and vertically centred, every other column centred; header
        // items and all 13 cells are checked.
        const Qt::Alignment Erwartet =
            Spalte == 6 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) : Qt::Alignment(Qt::AlignCenter);
        QCOMPARE(Qt::Alignment(Tabelle->horizontalHeaderItem(Spalte)->textAlignment()), Erwartet);
        for (int Zeile = 0; Zeile < 13; ++Zeile) {
            QCOMPARE(Qt::Alignment(Tabelle->item(Zeile, Spalte)->textAlignment()), Erwartet);
        }
    }
}

// Every row is as high as its texts need, plus 6 pixels, although the table
// was filled while its panel was hidden.
void TestBeaufort::Zeilenhoehen() {
    TFenster F = BeaufortZeigen(QStringLiteral("."), QStringLiteral(","));
    QTableWidget* Tabelle = F.Tabelle;
    // Heights as they were fitted while the panel was hidden, before the table is fitted again
    // below.
    QList<int> Hoehen;
    for (int Zeile = 0; Zeile < 13; ++Zeile) {
        Hoehen << Tabelle->rowHeight(Zeile);
    }
    // Fitting again now that the table is on screen gives 6 pixels less.
    Tabelle->resizeRowsToContents();
    const QFontMetrics Metrik(Tabelle->font());
    for (int Zeile = 0; Zeile < 13; ++Zeile) {
        // Example: if fitting again gives 40 pixels, the stored height must be 46.
        QCOMPARE(Hoehen[Zeile], Tabelle->rowHeight(Zeile) + 6);
        // The wrapped land conditions fit into the row.
        const QRect Platz(0, 0, Tabelle->columnWidth(6) - 8, 1000);
        const int Texthoehe =
            Metrik.boundingRect(Platz, Qt::TextWordWrap | Qt::AlignLeft, Tabelle->item(Zeile, 6)->text())
                .height();
        // The row number is the failure message.
        QVERIFY2(Hoehen[Zeile] >= Texthoehe + 6, qPrintable(QString::number(Zeile)));
    }
    // Short texts stay one line high; long ones take several.
    QVERIFY(Hoehen[0] < Metrik.height() * 2 + 6);
    QVERIFY(Hoehen[11] >= Metrik.height() * 3);
}

// One cell from each kind of column: a number, a decimal range and a wrapped text.
void TestBeaufort::NichtEditierbar_data() {
    QTest::addColumn<int>("Zeile");
    QTest::addColumn<int>("Spalte");
    QTest::newRow("number") << 4 << 0;
    QTest::newRow("m/s") << 7 << 3;
    QTest::newRow("land conditions") << 12 << 6;
}

// Neither a double-click, nor F2, nor typing opens an editor.
void TestBeaufort::NichtEditierbar() {
    QFETCH(int, Zeile);
    QFETCH(int, Spalte);
    TFenster F = BeaufortZeigen(QStringLiteral("."), QStringLiteral(","));
    QTableWidget* Tabelle = F.Tabelle;
    for (int R = 0; R < 13; ++R) {
        for (int C = 0; C < 7; ++C) {
            // Every cell lacks the editable flag before any input is tried.
            QVERIFY(!(Tabelle->item(R, C)->flags() & Qt::ItemIsEditable));
        }
    }
    const QString Vorher = Tabelle->item(Zeile, Spalte)->text();

    // A click, then a double-click on the cell's centre; processEvents gives a delayed editor the
    // chance to appear.
    QTest::mouseClick(Tabelle->viewport(), Qt::LeftButton, {}, Zellmitte(Tabelle, Zeile, Spalte));
    QTest::mouseDClick(Tabelle->viewport(), Qt::LeftButton, {}, Zellmitte(Tabelle, Zeile, Spalte));
    QCoreApplication::processEvents();
    // No QLineEdit in the viewport means no editor opened, and focus stayed on the table.
    QVERIFY(Tabelle->viewport()->findChildren<QLineEdit*>().isEmpty());
    QCOMPARE(QApplication::focusWidget(), Tabelle);

    // F2, a typed character and Return; afterwards the cell text must be what it was before.
    QTest::keyClick(Tabelle, Qt::Key_F2);
    QTest::keyClicks(Tabelle, QStringLiteral("x"));
    QTest::keyClick(Tabelle, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(Tabelle->viewport()->findChildren<QLineEdit*>().isEmpty());
    QCOMPARE(QApplication::focusWidget(), Tabelle);
    QCOMPARE(Tabelle->item(Zeile, Spalte)->text(), Vorher);
}

// A click selects the whole row, and only one row at a time.
void TestBeaufort::Zeilenauswahl() {
    TFenster F = BeaufortZeigen(QStringLiteral("."), QStringLiteral(","));
    QTableWidget* Tabelle = F.Tabelle;

    // selectedRows lists only rows in which every column is selected, so it reports whole-row
    // selections only.
    auto AusgewaehlteZeilen = [Tabelle] {
        QList<int> Zeilen;
        for (const QModelIndex& Index : Tabelle->selectionModel()->selectedRows()) {
            Zeilen << Index.row();
        }
        return Zeilen;
    };

    QTest::mouseClick(Tabelle->viewport(), Qt::LeftButton, {}, Zellmitte(Tabelle, 5, 3));
    QCOMPARE(AusgewaehlteZeilen(), QList<int>{5});
    // Seven items, one for each column of row 5.
    QCOMPARE(Tabelle->selectedItems().size(), 7);
    for (const QTableWidgetItem* Zelle : Tabelle->selectedItems()) {
        QCOMPARE(Zelle->row(), 5);
    }

    // Shift and Ctrl extend nothing.
    QTest::mouseClick(Tabelle->viewport(), Qt::LeftButton, Qt::ShiftModifier, Zellmitte(Tabelle, 8, 0));
    // A Shift-click replaces the selection instead of spanning rows 5 to 8, so only one row can be
    // selected at a time.
    QCOMPARE(AusgewaehlteZeilen(), QList<int>{8});
    QTest::mouseClick(Tabelle->viewport(), Qt::LeftButton, Qt::ControlModifier, Zellmitte(Tabelle, 2, 6));
    QCOMPARE(AusgewaehlteZeilen(), QList<int>{2});
    QCOMPARE(Tabelle->selectedItems().size(), 7);

    // The keyboard moves the whole-row selection.
    QTest::keyClick(Tabelle, Qt::Key_Down);
    // The current row was 2 after the last click, so Down moves the selection to row 3.
    QCOMPARE(AusgewaehlteZeilen(), QList<int>{3});
}

// QTEST_MAIN creates the QApplication and runs the private slots; each _data slot supplies the
// rows for the slot of the same name.
QTEST_MAIN(TestBeaufort)
#include "test_beaufort.moc"
