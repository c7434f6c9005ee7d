// The caption beside a field: left of it, centred on it, its left edge the
// margin away from the field, growing to the left when its text is wider.
// A caption nobody can see yet is measured when it is first shown, with the
// text and margin it has then; one that is seen is placed at once.

#include "shell/widgets/AttachedLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// Where a caption belongs beside its field: the margin's width less the gap
// of 4 pixels, or its text's width when that is wider, ending 4 pixels left
// of the field at the latest.
QRect Sollgeometrie(const QWidget* Feld, const QLabel* Label, int Marge) {
    const int Breite = std::max(Marge - 4, Label->sizeHint().width());
    const int Links = std::min(Feld->x() - Marge, Feld->x() - 4 - Breite);
    return {Links, Feld->y(), Breite, Feld->height()};
}

} // namespace

class TestAttachedLabel : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Fenster = std::make_unique<QWidget>();
        Fenster->resize(600, 200);
        Seite = new QWidget(Fenster.get());
        Seite->setGeometry(0, 0, 600, 200);
        Feld = new QLineEdit(Seite);
        Feld->setObjectName(QStringLiteral("Feld"));
        Feld->setGeometry(400, 50, 120, 23);
    }
    void cleanup() { Fenster.reset(); }

    // Placed when first shown, whether the window or only its page was
    // hidden, with a short text inside the margin and a long one beyond it.
    void platzBeimErstenZeigen_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Marge");
        QTest::addColumn<bool>("SeiteVerborgen");
        QTest::newRow("short, window opens") << "Alt. [ft]" << 150 << false;
        QTest::newRow("short, page comes forward") << "Alt. [ft]" << 150 << true;
        QTest::newRow("wider than the margin") << "Visibility Ground, the long way round [m]" << 40 << true;
    }
    void platzBeimErstenZeigen() {
        QFETCH(QString, Text);
        QFETCH(int, Marge);
        QFETCH(bool, SeiteVerborgen);
        if (SeiteVerborgen) {
            Seite->hide();
        }
        QLabel* Label = attachLabel(Feld, Text, Marge);
        QCOMPARE(attachedLabel(Feld), Label);
        QCOMPARE(Label->buddy(), Feld.data());
        QCOMPARE(Label->text(), Text);
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
        if (SeiteVerborgen) {
            QVERIFY(!Label->isVisible());
            Seite->show();
        }
        QVERIFY(Label->isVisible());
        QCOMPARE(Label->geometry(), Sollgeometrie(Feld, Label, Marge));
        QVERIFY(Label->geometry().right() < Feld->x());
        QVERIFY(Label->width() >= Label->sizeHint().width());
    }

    // A caption a pixel wider than its margin leaves room for grows to the
    // left by exactly that pixel, and one exactly as wide stays in the
    // margin: whatever its script, markup or letter pairs, a caption is never
    // taken to fit when it does not.
    void knappBemessen_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Uebrig");
        const QString Texte[] = {
            QStringLiteral("Miles (nautical)"),
            QStringLiteral("AVAVAV To WAVY ff)"),
            QString::fromUtf8("\u0627\u0644\u0633\u0631\u0639\u0629 [\u0643\u0645/\u0633]"),
            QStringLiteral("Dist. [km]"),
            QStringLiteral("km/h"),
            QStringLiteral("Centimeter"),
            // Letters reaching past their advance.
            QStringLiteral("ff"),
            QStringLiteral("Tf"),
        };
        for (const QString& Text : Texte) {
            QTest::addRow("%s, a pixel short", qPrintable(Text)) << Text << -1;
            QTest::addRow("%s, just wide enough", qPrintable(Text)) << Text << 0;
        }
    }
    void knappBemessen() {
        QFETCH(QString, Text);
        QFETCH(int, Uebrig);
        QLabel Probe(Text, Seite);
        const int Breite = Probe.sizeHint().width();
        const int Marge = Breite + 4 + Uebrig;
        QLabel* Label = attachLabel(Feld, Text, Marge);
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
        QCOMPARE(Label->sizeHint().width(), Breite);
        QCOMPARE(Label->geometry(), Sollgeometrie(Feld, Label, Marge));
        QCOMPARE(Label->width(), std::max(Breite, Marge - 4));
        QCOMPARE(Label->geometry().right(), Feld->x() - 4 - 1);
    }

    // A caption retitled while it is hidden is placed with its new text and
    // the last margin when it shows again; one that is seen at once.
    void neuBeschriftet_data() {
        QTest::addColumn<bool>("Sichtbar");
        QTest::newRow("hidden") << false;
        QTest::newRow("shown") << true;
    }
    void neuBeschriftet() {
        QFETCH(bool, Sichtbar);
        QLabel* Label = attachLabel(Feld, QStringLiteral("Distance [NM]"), 100);
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
        const QRect Vorher = Label->geometry();
        QCOMPARE(Vorher, Sollgeometrie(Feld, Label, 100));
        if (!Sichtbar) {
            Seite->hide();
        }
        Label->setText(QStringLiteral("Dist. [km]"));
        placeAttachedLabel(Feld, Label, 60);
        placeAttachedLabel(Feld, Label, 120);
        if (!Sichtbar) {
            QCOMPARE(Label->geometry(), Vorher);
            Seite->show();
        }
        QCOMPARE(Label->geometry(), Sollgeometrie(Feld, Label, 120));
        QCOMPARE(Label->x(), Feld->x() - 120);

        // Hidden and shown again without a change: it stays where it is.
        const QRect Platz = Label->geometry();
        Seite->hide();
        Seite->show();
        QCOMPARE(Label->geometry(), Platz);
    }

    // A field moved before its caption is first shown: the caption goes
    // beside the field where it is then.
    void feldVerschobenVorDemZeigen() {
        Seite->hide();
        QLabel* Label = attachLabel(Feld, QStringLiteral("Course [°]"), 90);
        Feld->move(300, 120);
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
        Seite->show();
        QCOMPARE(Label->geometry(), Sollgeometrie(Feld, Label, 90));
        QCOMPARE(Label->geometry().center().y(), Feld->geometry().center().y());
    }

    // A caption whose field is gone before it shows has nothing to stand
    // beside: it shows as it is, and nothing touches the deleted field.
    void feldGeloeschtVorDemZeigen() {
        Seite->hide();
        QLabel* Label = attachLabel(Feld, QStringLiteral("Speed [Kt]"), 90);
        delete Feld.data();
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
        Seite->show();
        QVERIFY(Label->isVisible());
        QCOMPARE(Label->text(), QStringLiteral("Speed [Kt]"));
        Seite->hide();
        Seite->show();
        QVERIFY(Label->isVisible());
    }

private:
    std::unique_ptr<QWidget> Fenster;
    QWidget* Seite = nullptr;
    QPointer<QLineEdit> Feld;
};

QTEST_MAIN(TestAttachedLabel)
#include "test_attachedlabel.moc"
