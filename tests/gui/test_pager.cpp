// OfficePager and the controls gathered on its pages: pages switched from
// the keyboard wherever the focus is inside, the tab strip in the Tab chain,
// a control floating over the pages; radio buttons in a borderless group
// box and a check box, all with real keys and clicks on a shown window.

#include "support/Testumgebung.h"

#include "shell/widgets/BorderlessGroupBox.h"
#include "shell/widgets/ColumnComboBox.h"
#include "shell/widgets/OfficePager.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

class TestPager : public QObject {
    Q_OBJECT

private:
    QWidget* Fenster = nullptr;
    QLineEdit* Davor = nullptr;
    OfficePager* Pager = nullptr;
    QLineEdit* Feld1 = nullptr;
    ColumnComboBox* Combo1 = nullptr;
    QLineEdit* Feld2 = nullptr;
    QLineEdit* Zweites2 = nullptr;
    QPushButton* Schwebend = nullptr;
    QLineEdit* Danach = nullptr;

private slots:
    void init() {
        Fenster = new QWidget;
        Fenster->resize(500, 300);
        Davor = new QLineEdit(Fenster);
        Davor->setGeometry(5, 5, 100, 22);
        Pager = new OfficePager(Fenster);
        Pager->setGeometry(5, 35, 400, 200);
        QWidget* Seite1 = Pager->addPage(QStringLiteral("Seite1"), QStringLiteral("General Data"));
        QWidget* Seite2 = Pager->addPage(QStringLiteral("Seite2"), QStringLiteral("Additional Aspects"));
        Feld1 = new QLineEdit(Seite1);
        Feld1->setGeometry(10, 10, 100, 22);
        Combo1 = new ColumnComboBox(Seite1);
        Combo1->setGeometry(10, 40, 200, 22);
        Combo1->setRows({{QStringLiteral("A"), QStringLiteral("a")},
                         {QStringLiteral("B"), QStringLiteral("b")},
                         {QStringLiteral("C"), QStringLiteral("c")}});
        Combo1->setCurrentIndex(1);
        Feld2 = new QLineEdit(Seite2);
        Feld2->setGeometry(10, 10, 100, 22);
        Zweites2 = new QLineEdit(Seite2);
        Zweites2->setGeometry(10, 40, 100, 22);
        Schwebend = new QPushButton(QStringLiteral("Import"), Pager);
        Schwebend->setGeometry(300, 40, 90, 60);
        Pager->addFloatingControl(Schwebend);
        Danach = new QLineEdit(Fenster);
        Danach->setGeometry(5, 250, 100, 22);
        QWidget::setTabOrder(Davor, Pager->tabBar());
        QWidget::setTabOrder(Pager->tabBar(), Feld1);
        QWidget::setTabOrder(Feld1, Combo1);
        QWidget::setTabOrder(Combo1, Feld2);
        QWidget::setTabOrder(Feld2, Zweites2);
        QWidget::setTabOrder(Zweites2, Schwebend);
        QWidget::setTabOrder(Schwebend, Danach);
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(Fenster));
    }
    void cleanup() {
        delete Fenster;
        Fenster = nullptr;
    }

    // Ctrl+Tab / Ctrl+Page Down forward, Ctrl+Shift+Tab / Ctrl+Page Up back,
    // round the pages, from a line edit and from a combo box that takes Page
    // Up/Down for itself; the combo's choice stays.
    void seitenPerTastatur_data() {
        QTest::addColumn<bool>("AusCombo");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("Modifikatoren");
        QTest::addColumn<int>("Seite");
        for (bool AusCombo : {false, true}) {
            const char* Von = AusCombo ? "combo" : "edit";
            QTest::addRow("%s ctrl+tab", Von)
                << AusCombo << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
            QTest::addRow("%s ctrl+page down", Von)
                << AusCombo << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
            QTest::addRow("%s ctrl+page up", Von)
                << AusCombo << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << 1;
            QTest::addRow("%s ctrl+shift+tab", Von)
                << AusCombo << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1;
        }
    }
    void seitenPerTastatur() {
        QFETCH(bool, AusCombo);
        QFETCH(int, Taste);
        QFETCH(int, Modifikatoren);
        QFETCH(int, Seite);
        QWidget* Start = AusCombo ? static_cast<QWidget*>(Combo1) : Feld1;
        QVERIFY(FokusSetzen(Start));
        QSignalSpy Gewechselt(Pager, &QTabWidget::currentChanged);
        QTest::keyClick(Start, Qt::Key(Taste), Qt::KeyboardModifiers(Modifikatoren));
        QCOMPARE(Pager->currentIndex(), Seite);
        QCOMPARE(Gewechselt.count(), 1);
        QCOMPARE(Combo1->currentIndex(), 1);
        // The focus went along into the page shown.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Feld2));
        // And the same key again comes back round, to the control left.
        QTest::keyClick(Feld2, Qt::Key(Taste), Qt::KeyboardModifiers(Modifikatoren));
        QCOMPARE(Pager->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), Start);
    }

    // With more than two pages each key goes one page on or back, round
    // the ends.
    void dreiSeiten_data() {
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("Modifikatoren");
        QTest::addColumn<int>("Seite");
        QTest::newRow("ctrl+tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
        QTest::newRow("ctrl+page down") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
        QTest::newRow("ctrl+page up") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << 2;
        QTest::newRow("ctrl+shift+tab")
            << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 2;
    }
    void dreiSeiten() {
        QFETCH(int, Taste);
        QFETCH(int, Modifikatoren);
        QFETCH(int, Seite);
        QWidget* Seite3 = Pager->addPage(QStringLiteral("Seite3"), QStringLiteral("Third"));
        auto* Feld3 = new QLineEdit(Seite3);
        Feld3->setGeometry(10, 10, 100, 22);
        QVERIFY(FokusSetzen(Feld1));
        QTest::keyClick(Feld1, Qt::Key(Taste), Qt::KeyboardModifiers(Modifikatoren));
        QCOMPARE(Pager->currentIndex(), Seite);
        QWidget* Fokus = QApplication::focusWidget();
        QVERIFY(Fokus != nullptr && Pager->isAncestorOf(Fokus));
        QTest::keyClick(Fokus, Qt::Key(Taste), Qt::KeyboardModifiers(Modifikatoren));
        QCOMPARE(Pager->currentIndex(), Seite == 1 ? 2 : 1);
    }

    // Outside the pager the keys do nothing to it.
    void aussenKeinWechsel() {
        QVERIFY(FokusSetzen(Davor));
        QSignalSpy Gewechselt(Pager, &QTabWidget::currentChanged);
        QTest::keyClick(Davor, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(Pager->currentIndex(), 0);
        QTest::keyClick(Davor, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Pager->currentIndex(), 0);
        QCOMPARE(Gewechselt.count(), 0);
    }

    // The tab strip is a stop of the Tab chain; its arrow keys choose the
    // page, and Tab goes on into the page shown; a click on a tab leaves the
    // focus where it was.
    void tabStreifen() {
        QVERIFY(FokusSetzen(Davor));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Pager->tabBar()));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Feld1));
        QCOMPARE(Weitertabben(true), static_cast<QWidget*>(Pager->tabBar()));
        QTest::keyClick(Pager->tabBar(), Qt::Key_Right);
        QCOMPARE(Pager->currentIndex(), 1);
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Feld2));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Zweites2));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Schwebend));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Danach));

        QVERIFY(FokusSetzen(Davor));
        QTest::mouseClick(Pager->tabBar(), Qt::LeftButton, {}, Pager->tabBar()->tabRect(0).center());
        QCOMPARE(Pager->currentIndex(), 0);
        QVERIFY(Davor->hasFocus());
        QCOMPARE(Pager->tabText(1), QStringLiteral("Additional Aspects"));
        QCOMPARE(Pager->widget(1)->objectName(), QStringLiteral("Seite2"));
    }

    // The floating control stays in front of whichever page shows, also of a
    // page added later.
    void schwebendVorn() {
        for (int Seite : {1, 0, 1}) {
            Pager->setCurrentIndex(Seite);
            QCOMPARE(Pager->childAt(Schwebend->geometry().center()), static_cast<QWidget*>(Schwebend));
        }
        QWidget* Dritte = Pager->addPage(QStringLiteral("Seite3"), QStringLiteral("More"));
        Pager->setCurrentIndex(2);
        QVERIFY(Dritte->isVisible());
        QCOMPARE(Pager->childAt(Schwebend->geometry().center()), static_cast<QWidget*>(Schwebend));
        Klicken(Schwebend);
        QVERIFY(Schwebend->isVisible());
    }
};

// Radio buttons in a borderless group box and a check box.
class TestGruppe : public QObject {
    Q_OBJECT

private:
    QWidget* Fenster = nullptr;
    QLineEdit* Davor = nullptr;
    BorderlessGroupBox* Gruppe = nullptr;
    QRadioButton* Links = nullptr;
    QRadioButton* Rechts = nullptr;
    QCheckBox* Haken = nullptr;

private slots:
    void init() {
        Fenster = new QWidget;
        Fenster->resize(300, 120);
        QPalette Farben = Fenster->palette();
        Farben.setColor(QPalette::Window, QColor(200, 30, 30));
        Fenster->setPalette(Farben);
        Fenster->setAutoFillBackground(true);
        Davor = new QLineEdit(Fenster);
        Davor->setGeometry(5, 5, 100, 22);
        Gruppe = new BorderlessGroupBox(Fenster);
        Gruppe->setGeometry(5, 40, 114, 24);
        Links = new QRadioButton(QStringLiteral("inHg"), Gruppe);
        Links->setGeometry(6, 2, 50, 20);
        Rechts = new QRadioButton(QStringLiteral("hPa"), Gruppe);
        Rechts->setGeometry(60, 2, 50, 20);
        Rechts->setChecked(true);
        Haken = new QCheckBox(QStringLiteral("Rotating Wind"), Fenster);
        Haken->setGeometry(5, 80, 120, 22);
        QWidget::setTabOrder(Davor, Rechts);
        QWidget::setTabOrder(Rechts, Links);
        QWidget::setTabOrder(Links, Haken);
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(Fenster));
    }
    void cleanup() {
        delete Fenster;
        Fenster = nullptr;
    }

    // Without its buttons the box shows only what lies behind it: no frame,
    // no title, no fill.
    void zeichnetNichts() {
        Links->hide();
        Rechts->hide();
        const QImage Bild = Fenster->grab(Gruppe->geometry()).toImage();
        const QRgb Hinten = QColor(200, 30, 30).rgb();
        for (int y = 0; y < Bild.height(); ++y) {
            for (int x = 0; x < Bild.width(); ++x) {
                QVERIFY2(Bild.pixel(x, y) == Hinten, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(Gruppe->title().isEmpty());
    }

    // Tab enters the group at its chosen button and leaves it for the next
    // control; the arrow keys move the choice, each move a click.
    void pfeiltastenUndTab() {
        QVERIFY(FokusSetzen(Davor));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Rechts));
        QSignalSpy LinksGeklickt(Links, &QRadioButton::clicked);
        QSignalSpy RechtsGeklickt(Rechts, &QRadioButton::clicked);
        QTest::keyClick(Rechts, Qt::Key_Left);
        QVERIFY(Links->isChecked());
        QVERIFY(!Rechts->isChecked());
        QVERIFY(Links->hasFocus());
        QCOMPARE(LinksGeklickt.count(), 1);
        QTest::keyClick(Links, Qt::Key_Right);
        QVERIFY(Rechts->isChecked());
        QCOMPARE(RechtsGeklickt.count(), 1);
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Haken));
        QCOMPARE(Weitertabben(true), static_cast<QWidget*>(Rechts));
    }

    // The check box toggles with Space and a click, each a click signal; a
    // change by the program is none.
    void haken() {
        QSignalSpy Geklickt(Haken, &QCheckBox::clicked);
        QVERIFY(FokusSetzen(Haken));
        QTest::keyClick(Haken, Qt::Key_Space);
        QVERIFY(Haken->isChecked());
        Klicken(Haken);
        QVERIFY(!Haken->isChecked());
        QCOMPARE(Geklickt.count(), 2);
        Haken->setChecked(true);
        QCOMPARE(Geklickt.count(), 2);
    }
};

int main(int argc, char* argv[]) {
    QApplication Anwendung(argc, argv);
    TestPager Pager;
    TestGruppe Gruppe;
    int Fehler = QTest::qExec(&Pager, argc, argv);
    Fehler |= QTest::qExec(&Gruppe, argc, argv);
    return Fehler;
}

#include "test_pager.moc"
