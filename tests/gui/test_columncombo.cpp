// ColumnComboBox: a drop-down list of code and text. Driven with real keys
// in the focused box, the list opened and clicked, on a shown window.

#include "support/Testumgebung.h"

#include "shell/widgets/ColumnComboBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

namespace {

const QList<QPair<QString, QString>> Zeilen = {
    {QString(), QString()},
    {QStringLiteral("CAVOK"), QStringLiteral("Clouds and Visibility OK")},
    {QStringLiteral("CLR"), QStringLiteral("Clear (automatic measurement)")},
    {QStringLiteral("SKC"), QStringLiteral("Clear (manuell measurement)")},
    {QStringLiteral("SCT"), QStringLiteral("Scattered (3-4 eighth)")},
    {QStringLiteral("BKN"), QStringLiteral("Broken (5-7 eighth)")},
};

} // namespace

class TestColumnCombo : public QObject {
    Q_OBJECT

private:
    // What first needs the list.
    enum TAnlass { DurchTasten, DurchProgramm, DurchMaus, DurchAbfrage };

    QWidget* Fenster = nullptr;
    ColumnComboBox* Combo = nullptr;
    QLineEdit* Anderes = nullptr;

    QImage Bild() const { return Combo->grab().toImage(); }

private slots:
    void init() {
        Fenster = new QWidget;
        auto* Anordnung = new QHBoxLayout(Fenster);
        Combo = new ColumnComboBox(Fenster);
        Combo->setColumns({55, Qt::AlignHCenter, true}, {100, Qt::AlignLeft, false});
        Combo->setRows(Zeilen);
        Combo->setFixedSize(267, 23);
        Anderes = new QLineEdit(Fenster);
        Anordnung->addWidget(Combo);
        Anordnung->addWidget(Anderes);
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(Fenster));
        QVERIFY(FokusSetzen(Combo));
    }
    void cleanup() {
        delete Fenster;
        Fenster = nullptr;
    }

    // After the rows are set nothing is chosen; the code is the value.
    void ohneAuswahl() {
        QCOMPARE(Combo->count(), Zeilen.size());
        QCOMPARE(Combo->currentIndex(), -1);
        QVERIFY(Combo->code().isEmpty());
        QCOMPARE(Combo->codeAt(2), QStringLiteral("CLR"));
        QCOMPARE(Combo->textAt(2), QStringLiteral("Clear (automatic measurement)"));
        QVERIFY(Combo->codeAt(99).isEmpty());
        Combo->setCurrentIndex(4);
        QCOMPARE(Combo->code(), QStringLiteral("SCT"));
        QCOMPARE(Combo->currentText(), QStringLiteral("SCT"));
        Combo->setRows(Zeilen);
        QCOMPARE(Combo->currentIndex(), -1);
    }

    // The keys of the closed box choose rows and say so once per choice.
    void tastatur_data() {
        QTest::addColumn<QList<int>>("Tasten");
        QTest::addColumn<QString>("Getippt");
        QTest::addColumn<int>("Zeile");
        QTest::addColumn<int>("Meldungen");
        QTest::newRow("down from none: the empty row") << QList<int>{Qt::Key_Down} << QString() << 0 << 1;
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << QString() << 1 << 2;
        QTest::newRow("end then up") << QList<int>{Qt::Key_End, Qt::Key_Up} << QString() << 4 << 2;
        QTest::newRow("home") << QList<int>{Qt::Key_End, Qt::Key_Home} << QString() << 0 << 2;
        QTest::newRow("up at the top stays") << QList<int>{Qt::Key_Home, Qt::Key_Up} << QString() << 0 << 1;
        QTest::newRow("typing a code") << QList<int>{} << QStringLiteral("B") << 5 << 1;
        QTest::newRow("typing the start of a code") << QList<int>{} << QStringLiteral("SC") << 4 << 2;
        QTest::newRow("typing a code that is not there") << QList<int>{} << QStringLiteral("Z") << -1 << 0;
    }
    void tastatur() {
        QFETCH(QList<int>, Tasten);
        QFETCH(QString, Getippt);
        QFETCH(int, Zeile);
        QFETCH(int, Meldungen);
        QSignalSpy Gewaehlt(Combo, &ColumnComboBox::userChanged);
        for (int Taste : Tasten) {
            QTest::keyClick(Combo, Qt::Key(Taste));
        }
        QTest::keyClicks(Combo, Getippt);
        QCOMPARE(Combo->currentIndex(), Zeile);
        QCOMPARE(Gewaehlt.count(), Meldungen);
        QVERIFY(!Combo->listView()->isVisible());
    }

    // The list is built the first time something needs it: a key that
    // searches or opens it, a press on the box, the program asking for it.
    // Moving through the rows with the keys of the closed box, painting and
    // the program's own choices build nothing. Built, it is the box's view
    // on the box's rows with the code column at its width.
    void listeErstBeiBedarf_data() {
        QTest::addColumn<int>("Anlass");
        QTest::addColumn<QList<int>>("Tasten");
        QTest::addColumn<bool>("Gebaut");
        QTest::addColumn<int>("Zeile");
        QTest::newRow("arrow keys, Home, End")
            << int(DurchTasten) << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Home} << false
            << 0;
        QTest::newRow("the program's choices") << int(DurchProgramm) << QList<int>{} << false << 2;
        QTest::newRow("typing a code") << int(DurchTasten) << QList<int>{Qt::Key_B} << true << 5;
        QTest::newRow("F4") << int(DurchTasten) << QList<int>{Qt::Key_F4} << true << -1;
        QTest::newRow("Alt+Down") << int(DurchTasten)
                                  << QList<int>{(Qt::AltModifier | Qt::Key_Down).toCombined()} << true << -1;
        QTest::newRow("Space") << int(DurchTasten) << QList<int>{Qt::Key_Space} << true << -1;
        QTest::newRow("mouse press") << int(DurchMaus) << QList<int>{} << true << -1;
        QTest::newRow("listView()") << int(DurchAbfrage) << QList<int>{} << true << -1;
    }
    void listeErstBeiBedarf() {
        QFETCH(int, Anlass);
        QFETCH(QList<int>, Tasten);
        QFETCH(bool, Gebaut);
        QFETCH(int, Zeile);
        QCOMPARE(Combo->findChild<QTreeView*>(), nullptr);
        Combo->update();
        QCoreApplication::processEvents();
        switch (Anlass) {
        case DurchProgramm:
            Combo->setColumns({55, Qt::AlignHCenter, true}, {120, Qt::AlignLeft, false});
            QVERIFY(Combo->selectCode(QStringLiteral("SKC")));
            Combo->setRows(Zeilen);
            Combo->setCurrentIndex(2);
            break;
        case DurchMaus:
            QTest::mouseClick(Combo, Qt::LeftButton);
            break;
        case DurchAbfrage:
            QVERIFY(Combo->listView() != nullptr);
            break;
        default:
            for (int Taste : Tasten) {
                QTest::keyClick(Combo, Qt::Key(Taste & ~Qt::KeyboardModifierMask),
                                Qt::KeyboardModifiers(Taste & Qt::KeyboardModifierMask));
            }
        }
        auto* Liste = Combo->findChild<QTreeView*>();
        QCOMPARE(Liste != nullptr, Gebaut);
        if (Liste != nullptr) {
            if (Liste->isVisible()) {
                QTest::keyClick(Liste, Qt::Key_Escape);
                QTRY_VERIFY(!Liste->isVisible());
            }
            QCOMPARE(Combo->view(), static_cast<QAbstractItemView*>(Liste));
            QCOMPARE(Combo->listView(), Liste);
            QCOMPARE(Liste->model(), Combo->model());
            QCOMPARE(Liste->columnWidth(0), 55);
        }
        if (Zeile >= 0) {
            QCOMPARE(Combo->currentIndex(), Zeile);
        }
    }

    // The list shows both columns: the code column at its width, the text
    // column wide enough for the longest text.
    void listeZeigtBeideSpalten() {
        QTest::keyClick(Combo, Qt::Key_F4);
        QTreeView* Liste = Combo->listView();
        QTRY_VERIFY(Liste->isVisible());
        QVERIFY(Liste->isHeaderHidden());
        QVERIFY(!Liste->isColumnHidden(0));
        QVERIFY(!Liste->isColumnHidden(1));
        QCOMPARE(Liste->columnWidth(0), 55);
        const QFontMetrics Masse(Liste->font());
        int Laengster = 0;
        for (const auto& Z : Zeilen) {
            Laengster = std::max(Laengster, Masse.horizontalAdvance(Z.second));
        }
        QVERIFY2(Liste->columnWidth(1) >= Laengster,
                 qPrintable(QStringLiteral("%1 < %2").arg(Liste->columnWidth(1)).arg(Laengster)));
        const QModelIndex Code = Liste->model()->index(5, 0);
        const QModelIndex Text = Liste->model()->index(5, 1);
        QCOMPARE(Code.data().toString(), QStringLiteral("BKN"));
        QCOMPARE(Text.data().toString(), QStringLiteral("Broken (5-7 eighth)"));
        QVERIFY(Code.data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!Text.data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(Code.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter);
        // Both cells of a row are on screen side by side.
        const QRect CodeZelle = Liste->visualRect(Code);
        const QRect TextZelle = Liste->visualRect(Text);
        QCOMPARE(CodeZelle.top(), TextZelle.top());
        QVERIFY(TextZelle.left() >= CodeZelle.right());
        QVERIFY(Liste->viewport()->rect().contains(TextZelle.topLeft()));
        QTest::keyClick(Liste, Qt::Key_Escape);
        QTRY_VERIFY(!Liste->isVisible());
        QCOMPARE(Combo->currentIndex(), -1);
    }

    // In the open list: a click on the text of a row, or the arrow keys and
    // Enter, choose it.
    void listeWaehlen_data() {
        QTest::addColumn<bool>("Maus");
        QTest::newRow("click") << true;
        QTest::newRow("keys") << false;
    }
    void listeWaehlen() {
        QFETCH(bool, Maus);
        QSignalSpy Gewaehlt(Combo, &ColumnComboBox::userChanged);
        QTest::keyClick(Combo, Qt::Key_Down, Qt::AltModifier);
        QTreeView* Liste = Combo->listView();
        QTRY_VERIFY(Liste->isVisible());
        if (Maus) {
            const QRect Zelle = Liste->visualRect(Liste->model()->index(3, 1));
            QTest::mouseClick(Liste->viewport(), Qt::LeftButton, {}, Zelle.center());
        } else {
            // The list opens on its first row.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(Liste, Qt::Key_Down);
            }
            QTest::keyClick(Liste, Qt::Key_Return);
        }
        QTRY_VERIFY(!Liste->isVisible());
        QCOMPARE(Combo->code(), QStringLiteral("SKC"));
        QCOMPARE(Gewaehlt.count(), 1);
    }

    // The program's own choices say nothing.
    void programmWaehltStill() {
        QSignalSpy Gewaehlt(Combo, &ColumnComboBox::userChanged);
        QVERIFY(Combo->selectCode(QStringLiteral("CLR")));
        QCOMPARE(Combo->currentIndex(), 2);
        QVERIFY(Combo->selectCode(QString()));
        QCOMPARE(Combo->currentIndex(), 0);
        QVERIFY(!Combo->selectCode(QStringLiteral("OVC")));
        QCOMPARE(Combo->currentIndex(), -1);
        Combo->setCurrentIndex(1);
        Combo->setRows(Zeilen);
        QCOMPARE(Gewaehlt.count(), 0);
    }

    // The closed box shows the chosen row's code and text: each column's
    // part of the box changes when a row is chosen, and the empty row looks
    // like no choice.
    void geschlossenBeideSpalten() {
        const QImage Leer = Bild();
        Combo->setCurrentIndex(0);
        QCOMPARE(Bild(), Leer);
        Combo->setCurrentIndex(5);
        const QImage Gewaehlt = Bild();
        const QRect Codeteil(4, 2, 50, Combo->height() - 4);
        const QRect Textteil(70, 2, 120, Combo->height() - 4);
        QVERIFY(Gewaehlt.copy(Codeteil) != Leer.copy(Codeteil));
        QVERIFY(Gewaehlt.copy(Textteil) != Leer.copy(Textteil));
        Combo->setCurrentIndex(1);
        QVERIFY(Bild().copy(Textteil) != Gewaehlt.copy(Textteil));
    }

    // Tab passes the box like any control.
    void tabulator() {
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Anderes));
        QCOMPARE(Weitertabben(true), static_cast<QWidget*>(Combo));
        QCOMPARE(Combo->currentIndex(), -1);
    }
};

QTEST_MAIN(TestColumnCombo)
#include "test_columncombo.moc"
