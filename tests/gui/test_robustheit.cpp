// Whatever a user types, pastes or drops, Quillon neither crashes nor hangs,
// and no field it writes ever shows "nan" or "inf". Random key sequences,
// pastes by shortcut and by context menu, and drops onto any field of the
// panel whatever has the focus (fixed seed) go into every editable field of
// every panel, in both locales.

#include "support/Testumgebung.h"

#include "shell/Quillon.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <random>

namespace {

// Keys a user may hit in a number or coordinate field, junk included.
const QString Zeichenvorrat = QStringLiteral("0123456789012345678901234567890.,.,--+eE e9xq#'\"°_");

bool ZeigtNichtZahl(const QString& Text) {
    const QString Klein = Text.toLower();
    return Klein.contains(QStringLiteral("nan")) || Klein.contains(QStringLiteral("inf"));
}

// Every line edit of the window except Eingefuegt (which holds what the user
// just pasted) holds no "nan" or "inf".
void KeinFeldZeigtNichtZahl(const TFormBasis& F, const QLineEdit* Eingefuegt) {
    for (const QLineEdit* Feld : F.findChildren<QLineEdit*>()) {
        if (Feld != Eingefuegt) {
            QVERIFY2(!ZeigtNichtZahl(Feld->text()),
                     qPrintable(Feld->objectName() + QStringLiteral(": ") + Feld->text()));
        }
    }
}

} // namespace

class TestRobustheit : public QObject {
    Q_OBJECT
private slots:
    void zufaelligeEingaben_data();
    void zufaelligeEingaben();
};

void TestRobustheit::zufaelligeEingaben_data() {
    QTest::addColumn<QString>("Dezimal");
    QTest::addColumn<QString>("Tausender");
    QTest::newRow("point") << "."
                           << ",";
    QTest::newRow("comma") << ","
                           << ".";
}

void TestRobustheit::zufaelligeEingaben() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    Umgebung.BeiFehlerbox = [](const QString&) {};
    auto F = FensterZeigen();
    std::mt19937 Zufall(20261212);
    QStringList Besucht;

    const QList<QPair<TaskItem*, CaptionPanel*>> Panels = {
        {F->W7TaskItemUnitConversion, F->AdvPanelConversions},
        {F->W7TaskItemCourseDistance, F->AdvPanelCourseDistance},
        {F->W7TaskItemLatitudeLongitude, F->AdvPanelLatitudeLongitude},
        {F->W7TaskItemDeadReckoning, F->AdvPanelDeadReckoning},
    };
    for (const auto& [Item, Panel] : Panels) {
        QTest::mouseClick(Item, Qt::LeftButton);
        QVERIFY(Panel->isVisible());
        QList<QLineEdit*> Eingabefelder;
        for (QLineEdit* Feld : Panel->findChildren<QLineEdit*>()) {
            if (!Feld->isReadOnly() && Feld->isVisible()) {
                Eingabefelder << Feld;
            }
        }
        for (QLineEdit* Feld : Eingabefelder) {
            QVERIFY2(FokusSetzen(Feld), qPrintable(Feld->objectName()));
            Besucht << Feld->objectName();
            const QStringList Einfuegen = {QStringLiteral("1e5000"),
                                           QStringLiteral("-1e4899"),
                                           QStringLiteral("9e-5000"),
                                           QString(400, QLatin1Char('9')),
                                           QStringLiteral("1") + Dezimal + QString(300, '7'),
                                           QStringLiteral("1") + Tausender + QStringLiteral("234") + Dezimal +
                                               QStringLiteral("5"),
                                           QStringLiteral("1e"),
                                           QStringLiteral("-")};
            // Words a reader must refuse; pasted into the focused field only,
            // checked, and cleared again so that every other field of the
            // window holds only what the program wrote or number-like text.
            const QStringList Woerter = {QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-Infinity")};
            for (int Schritt = 0; Schritt < 40; ++Schritt) {
                const int Art = static_cast<int>(Zufall() % 12);
                if (Art < 6) {
                    const QChar Zeichen = Zeichenvorrat[static_cast<int>(Zufall() % Zeichenvorrat.size())];
                    QTest::keyClicks(Feld, QString(Zeichen));
                } else if (Art == 6) {
                    QTest::keyClick(Feld, Qt::Key_Backspace);
                } else if (Art == 7) {
                    QTest::keyClick(Feld, Qt::Key_Home);
                } else if (Art == 8) {
                    // Paste an absurd number (huge, tiny or overlong) or a word.
                    const bool Wort = Zufall() % 4 == 0;
                    QApplication::clipboard()->setText(
                        Wort ? Woerter[static_cast<int>(Zufall() % Woerter.size())]
                             : Einfuegen[static_cast<int>(Zufall() % Einfuegen.size())]);
                    Feld->selectAll();
                    QTest::keyClick(Feld, Qt::Key_V, Qt::ControlModifier);
                    if (Wort) {
                        KeinFeldZeigtNichtZahl(*F, Feld);
                        Feld->selectAll();
                        QTest::keyClick(Feld, Qt::Key_Delete);
                    }
                } else if (Art == 9) {
                    KontextmenuEinfuegen(Feld, Einfuegen[static_cast<int>(Zufall() % Einfuegen.size())]);
                } else if (Art == 10) {
                    // A drop onto any field of the panel, the focus staying here.
                    QLineEdit* Ziel = Eingabefelder[static_cast<int>(Zufall() % Eingabefelder.size())];
                    FallenLassen(Ziel, Einfuegen[static_cast<int>(Zufall() % Einfuegen.size())]);
                } else {
                    Feld->selectAll();
                    QTest::keyClick(Feld, Qt::Key_Delete);
                }
                KeinFeldZeigtNichtZahl(*F, nullptr);
                if (QTest::currentTestFailed()) {
                    qWarning("field %s, step %d", qPrintable(Feld->objectName()), Schritt);
                    return;
                }
            }
        }
    }
    // Every editable field of the three panels had its turn.
    for (const char* Name :
         {"AdvEditConvKMperHour", "AdvEditConvBeaufort", "AdvEditConvInch", "AdvEditConvCelsius",
          "AdvEditConvinHG", "AdvMaskEditConvCoorDegree", "AdvMaskEditConvCoorDegDec",
          "AdvEditConvCoorDecimal", "AdvMaskEditLongitudeP2CD", "AdvEditCourseLL", "AdvEditDistanceLL",
          "AdvMaskEditLatitudeP1LL", "AdvEditDRWindspeedSmall", "AdvEditDRTAS", "AdvEditDRTrueCourse"}) {
        QVERIFY2(Besucht.contains(QLatin1String(Name)), Name);
    }
    QCOMPARE(Besucht.size(), 30 + 4 + 4 + 8);
    // Every key went somewhere sensible: the window still answers.
    QVERIFY(F->isVisible());
    QCOMPARE(F->AdvOfficeStatusBarPanel0->text(), QStringLiteral("Not for real navigation!"));
}

QTEST_MAIN(TestRobustheit)
#include "test_robustheit.moc"
