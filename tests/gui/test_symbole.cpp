// Quillon's own icon and glyphs: they come from the compiled-in SVG files,
// render at the full device resolution of every scale factor, and the window
// and the info button show them.

#include "support/Testumgebung.h"

#include "shell/Quillon.h"
#include "shell/Symbole.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

namespace {

enum class Symbol { Programm, Info, METARImport };

QIcon SymbolHolen(Symbol Welches) {
    switch (Welches) {
    case Symbol::Programm:
        return Symbole::Programmsymbol();
    case Symbol::Info:
        return Symbole::InfoSymbol();
    case Symbol::METARImport:
        return Symbole::METARImportSymbol();
    }
    return {};
}

QImage Bild(const QIcon& Icon, int Groesse, qreal Verhaeltnis = 1.0) {
    return Icon.pixmap(QSize(Groesse, Groesse), Verhaeltnis).toImage().convertToFormat(QImage::Format_ARGB32);
}

int DeckendePixel(const QImage& Bild) {
    int Anzahl = 0;
    for (int y = 0; y < Bild.height(); ++y) {
        for (int x = 0; x < Bild.width(); ++x) {
            Anzahl += qAlpha(Bild.pixel(x, y)) == 255 ? 1 : 0;
        }
    }
    return Anzahl;
}

} // namespace

Q_DECLARE_METATYPE(Symbol)

class TestSymbole : public QObject {
    Q_OBJECT

private slots:
    void RendertInVollerAufloesung_data() {
        QTest::addColumn<Symbol>("Welches");
        QTest::addColumn<int>("Groesse");
        QTest::addColumn<qreal>("Verhaeltnis");
        for (qreal Verhaeltnis : {1.0, 1.5, 2.0}) {
            const QByteArray Faktor = " at " + QByteArray::number(Verhaeltnis) + "x";
            QTest::newRow(("application icon 16 px" + Faktor).constData()) << Symbol::Programm << 16 << Verhaeltnis;
            QTest::newRow(("application icon 48 px" + Faktor).constData()) << Symbol::Programm << 48 << Verhaeltnis;
            QTest::newRow(("info glyph 14 px" + Faktor).constData()) << Symbol::Info << 14 << Verhaeltnis;
            QTest::newRow(("METAR import glyph 16 px" + Faktor).constData())
                << Symbol::METARImport << 16 << Verhaeltnis;
        }
    }

    // A missing resource or a missing SVG icon engine gives an empty icon;
    // a bitmap icon would give fewer device pixels than asked for.
    void RendertInVollerAufloesung() {
        QFETCH(Symbol, Welches);
        QFETCH(int, Groesse);
        QFETCH(qreal, Verhaeltnis);
        const QIcon Icon = SymbolHolen(Welches);
        QVERIFY(!Icon.isNull());
        const QPixmap Pixmap = Icon.pixmap(QSize(Groesse, Groesse), Verhaeltnis);
        const int Geraetepixel = qRound(Groesse * Verhaeltnis);
        QCOMPARE(Pixmap.size(), QSize(Geraetepixel, Geraetepixel));
        QCOMPARE(Pixmap.devicePixelRatio(), Verhaeltnis);
        // The glyphs are drawn in solid colours.
        QVERIFY2(DeckendePixel(Pixmap.toImage()) > Geraetepixel * Geraetepixel / 8,
                 "the icon renders (almost) transparent");
    }

    // The info glyph is ours: a blue disc with a white "i" whose stem lies on
    // whole pixels at 14 px, so it is sharp at 1× and 2×.
    void InfoGlypheIstScharf_data() {
        QTest::addColumn<qreal>("Verhaeltnis");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }

    void InfoGlypheIstScharf() {
        QFETCH(qreal, Verhaeltnis);
        const QImage Glyphe = Bild(Symbole::InfoSymbol(), 14, Verhaeltnis);
        const int F = qRound(Verhaeltnis);
        const QRgb Weiss = qRgb(255, 255, 255);
        const QRgb Blau = qRgb(0x2a, 0x6e, 0xbb);
        // The stem covers x 6 to 8 and y 6 to 11 (in 14 px units).
        for (int x = 6 * F; x < 8 * F; ++x) {
            QCOMPARE(Glyphe.pixel(x, 9 * F), Weiss);
        }
        QCOMPARE(Glyphe.pixel(6 * F - 1, 9 * F), Blau);
        QCOMPARE(Glyphe.pixel(8 * F, 9 * F), Blau);
        QCOMPARE(qAlpha(Glyphe.pixel(0, 0)), 0);
    }

    void FensterUndInfoKnopfZeigenDieSymbole() {
        Testumgebung Umgebung;
        Symbole::AnwendungEinrichten();
        QCOMPARE(QGuiApplication::desktopFileName(), Symbole::DesktopEintrag());
        QVERIFY(Symbole::DesktopEintrag().count(QLatin1Char('.')) >= 2);

        auto F = FensterZeigen();
        QVERIFY(F);
        QVERIFY(!Bild(Symbole::Programmsymbol(), 32).isNull());
        QVERIFY(!Bild(Symbole::InfoSymbol(), 14).isNull());
        // The title bar and the task bar take the window's icon.
        QCOMPARE(Bild(F->windowIcon(), 32), Bild(Symbole::Programmsymbol(), 32));
        QCOMPARE(Bild(F->windowIcon(), 32, 2.0), Bild(Symbole::Programmsymbol(), 32, 2.0));

        QToolButton* Info = F->AdvGlowButtonAbout;
        QCOMPARE(Info->iconSize(), QSize(14, 14));
        QCOMPARE(Bild(Info->icon(), 14), Bild(Symbole::InfoSymbol(), 14));
        QCOMPARE(Bild(Info->icon(), 14, 2.0), Bild(Symbole::InfoSymbol(), 14, 2.0));
    }
};

QTEST_MAIN(TestSymbole)
#include "test_symbole.moc"
