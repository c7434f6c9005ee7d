// The field frames of the application style: drawn once per kind of frame
// and copied afterwards, looking as the base style draws them, and never a
// frame of another kind copied in their place.

#include "support/Testumgebung.h"

#include "shell/Quillon.h"
#include "shell/widgets/CachedFrameStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

const QColor Hintergrund(230, 240, 250);

QStyleOptionFrame Rahmenoption(const QStyle& Stil, QSize Groesse = {140, 21}) {
    QStyleOptionFrame Option;
    Option.rect = QRect(QPoint(5, 3), Groesse);
    Option.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Sunken;
    Option.palette = Stil.standardPalette();
    Option.palette.setCurrentColorGroup(QPalette::Active);
    Option.lineWidth = 1;
    return Option;
}

// The frame drawn on a tinted background, the painter moved by Versatz.
QImage Zeichnen(const QStyle& Stil, const QStyleOptionFrame& Option, int Verhaeltnis = 1,
                const QTransform& Versatz = {}) {
    QImage Bild(QSize(160, 32) * Verhaeltnis, QImage::Format_ARGB32_Premultiplied);
    Bild.setDevicePixelRatio(Verhaeltnis);
    Bild.fill(Hintergrund);
    QPainter Maler(&Bild);
    Maler.setTransform(Versatz);
    Stil.drawPrimitive(QStyle::PE_FrameLineEdit, &Option, &Maler, nullptr);
    return Bild;
}

// The largest difference of any colour channel between two pictures.
int GroessteAbweichung(const QImage& A, const QImage& B) {
    int Groesste = 0;
    for (int y = 0; y < A.height(); ++y) {
        for (int x = 0; x < A.width(); ++x) {
            const QRgb P = A.pixel(x, y);
            const QRgb Q = B.pixel(x, y);
            Groesste = std::max({Groesste, std::abs(qRed(P) - qRed(Q)), std::abs(qGreen(P) - qGreen(Q)),
                                 std::abs(qBlue(P) - qBlue(Q)), std::abs(qAlpha(P) - qAlpha(Q))});
        }
    }
    return Groesste;
}

// Pixels that are not the background: the frame was drawn at all.
int Gezeichnet(const QImage& Bild) {
    int Anzahl = 0;
    for (int y = 0; y < Bild.height(); ++y) {
        for (int x = 0; x < Bild.width(); ++x) {
            Anzahl += Bild.pixelColor(x, y) != Hintergrund;
        }
    }
    return Anzahl;
}

// A group box of the given title and size drawn in a style onto the
// tinted background, at a pixel ratio.
QImage GruppeZeichnen(QStyle* Stil, const QString& Titel, bool Ankreuzbar, QSize Groesse, int Verhaeltnis) {
    QGroupBox Gruppe(Titel);
    Gruppe.setStyle(Stil);
    Gruppe.setCheckable(Ankreuzbar);
    Gruppe.resize(Groesse);
    QImage Bild(Groesse * Verhaeltnis, QImage::Format_ARGB32_Premultiplied);
    Bild.setDevicePixelRatio(Verhaeltnis);
    Bild.fill(Hintergrund);
    Gruppe.render(&Bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return Bild;
}

std::unique_ptr<QStyle> Fusion() {
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace

class TestCachedFrameStyle : public QObject {
    Q_OBJECT

private slots:
    void init() { QPixmapCache::clear(); }
    void wieDirektGezeichnet_data();
    void wieDirektGezeichnet();
    void jedeArtEinmalGezeichnet();
    void schiefeMalerZeichnenDirekt_data();
    void schiefeMalerZeichnenDirekt();
    void riesigeRahmenDirekt();
    void skalierteAnsichtWieDirekt_data();
    void skalierteAnsichtWieDirekt();
    void abbildInAnderemVerhaeltnis_data();
    void abbildInAnderemVerhaeltnis();
    void andereStileUnveraendert();
    void gruppenrahmenWieDirekt_data();
    void gruppenrahmenWieDirekt();
    void gruppenrahmenJeArtEinmal();
    void fensterInstalliertDenStil();
    void gewaehlterStilBleibtDieBasis();
};

void TestCachedFrameStyle::wieDirektGezeichnet_data() {
    QTest::addColumn<int>("Zustand");
    QTest::addColumn<QColor>("Grund");
    QTest::addColumn<int>("Verhaeltnis");
    QTest::addColumn<bool>("RechtsNachLinks");
    const int Normal = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Sunken;
    QTest::newRow("normal") << Normal << QColor() << 1 << false;
    QTest::newRow("focused") << (Normal | QStyle::State_HasFocus) << QColor() << 1 << false;
    QTest::newRow("disabled") << int(QStyle::State_Sunken) << QColor() << 1 << false;
    QTest::newRow("red base") << Normal << QColor(255, 200, 200) << 1 << false;
    QTest::newRow("grey window") << (Normal | QStyle::State_HasFocus) << QColor(90, 90, 90) << 1 << false;
    QTest::newRow("pixel ratio 2") << Normal << QColor() << 2 << false;
    QTest::newRow("pixel ratio 2, focused") << (Normal | QStyle::State_HasFocus) << QColor() << 2 << false;
    QTest::newRow("right to left") << Normal << QColor() << 1 << true;
}

// The copy looks like the frame the base style draws, the first time and
// from the cache, up to a rounding step in the antialiased edges.
void TestCachedFrameStyle::wieDirektGezeichnet() {
    QFETCH(int, Zustand);
    QFETCH(QColor, Grund);
    QFETCH(int, Verhaeltnis);
    QFETCH(bool, RechtsNachLinks);
    const auto Direkt = Fusion();
    const CachedFrameStyle Gepuffert(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionFrame Option = Rahmenoption(*Direkt);
    Option.state = QStyle::State(Zustand);
    if (Grund.isValid()) {
        Option.palette.setColor(QPalette::Base, Grund);
        Option.palette.setColor(QPalette::Window, Grund);
    }
    if (RechtsNachLinks) {
        Option.direction = Qt::RightToLeft;
    }
    const QImage Soll = Zeichnen(*Direkt, Option, Verhaeltnis);
    QVERIFY(Gezeichnet(Soll) > 2 * Option.rect.width());
    const QImage Erstes = Zeichnen(Gepuffert, Option, Verhaeltnis);
    const QImage Kopie = Zeichnen(Gepuffert, Option, Verhaeltnis);
    QCOMPARE(Gepuffert.framesRendered(), 1);
    QVERIFY(GroessteAbweichung(Soll, Erstes) <= 2);
    QVERIFY(GroessteAbweichung(Soll, Kopie) <= 2);
    QCOMPARE(Kopie, Erstes);
}

// A frame is drawn once per kind and copied wherever it stands; a frame that
// differs in size, state or colour is drawn anew and never taken for another.
void TestCachedFrameStyle::jedeArtEinmalGezeichnet() {
    const auto Direkt = Fusion();
    const CachedFrameStyle Gepuffert(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStyleOptionFrame Normal = Rahmenoption(*Direkt);
    for (int i = 0; i < 10; ++i) {
        QStyleOptionFrame Verschoben = Normal;
        Verschoben.rect.translate(i % 4, i / 4);
        QVERIFY(GroessteAbweichung(Zeichnen(Gepuffert, Verschoben), Zeichnen(*Direkt, Verschoben)) <= 2);
    }
    QCOMPARE(Gepuffert.framesRendered(), 1);

    QStyleOptionFrame Fokus = Normal;
    Fokus.state |= QStyle::State_HasFocus;
    QStyleOptionFrame Breiter = Rahmenoption(*Direkt, {141, 21});
    QStyleOptionFrame Dunkler = Normal;
    Dunkler.palette.setColor(QPalette::Window, QColor(60, 60, 60));
    QStyleOptionFrame Markiert = Normal;
    Markiert.palette.setColor(QPalette::Highlight, QColor(200, 30, 30));
    Markiert.state |= QStyle::State_HasFocus;
    int Erwartet = 1;
    for (const QStyleOptionFrame& Andere : {Fokus, Breiter, Dunkler, Markiert}) {
        QVERIFY(GroessteAbweichung(Zeichnen(Gepuffert, Andere), Zeichnen(*Direkt, Andere)) <= 2);
        QCOMPARE(Gepuffert.framesRendered(), ++Erwartet);
    }
    Zeichnen(Gepuffert, Normal);
    Zeichnen(Gepuffert, Fokus);
    QCOMPARE(Gepuffert.framesRendered(), Erwartet);
}

void TestCachedFrameStyle::schiefeMalerZeichnenDirekt_data() {
    QTest::addColumn<QTransform>("Versatz");
    QTest::newRow("scaled") << QTransform::fromScale(1.5, 1.5);
    QTest::newRow("rotated") << QTransform().rotate(3);
    QTest::newRow("half a pixel over") << QTransform::fromTranslate(0.5, 0);
}

// A painter that scales, rotates or moves by part of a pixel gets the frame
// drawn, exactly as the base style draws it.
void TestCachedFrameStyle::schiefeMalerZeichnenDirekt() {
    QFETCH(QTransform, Versatz);
    const auto Direkt = Fusion();
    const CachedFrameStyle Gepuffert(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStyleOptionFrame Option = Rahmenoption(*Direkt);
    QCOMPARE(Zeichnen(Gepuffert, Option, 1, Versatz), Zeichnen(*Direkt, Option, 1, Versatz));
    QCOMPARE(Gepuffert.framesRendered(), 0);
}

// A frame far larger than a field is drawn directly, exactly as Fusion
// draws it.
void TestCachedFrameStyle::riesigeRahmenDirekt() {
    const auto Direkt = Fusion();
    const CachedFrameStyle Gepuffert(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QSize Groesse : {QSize(3000, 21), QSize(140, 400), QSize(100000, 100000)}) {
        const QStyleOptionFrame Option = Rahmenoption(*Direkt, Groesse);
        QCOMPARE(Zeichnen(Gepuffert, Option), Zeichnen(*Direkt, Option));
    }
    QCOMPARE(Gepuffert.framesRendered(), 0);
}

void TestCachedFrameStyle::skalierteAnsichtWieDirekt_data() {
    QTest::addColumn<QRect>("Ansicht");
    QTest::newRow("twice") << QRect(0, 0, 320, 64);
    QTest::newRow("one and a half") << QRect(0, 0, 240, 48);
    QTest::newRow("moved by whole pixels") << QRect(7, 3, 160, 32);
}

// A painter whose view scales the frame draws it as Fusion does.
void TestCachedFrameStyle::skalierteAnsichtWieDirekt() {
    QFETCH(QRect, Ansicht);
    const auto Direkt = Fusion();
    const CachedFrameStyle Gepuffert(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStyleOptionFrame Option = Rahmenoption(*Direkt);
    auto Zeichnen = [&](const QStyle& Stil) {
        QImage Bild(330, 70, QImage::Format_ARGB32_Premultiplied);
        Bild.fill(Hintergrund);
        QPainter Maler(&Bild);
        Maler.setWindow(0, 0, 160, 32);
        Maler.setViewport(Ansicht);
        Stil.drawPrimitive(QStyle::PE_FrameLineEdit, &Option, &Maler, nullptr);
        return Bild;
    };
    QVERIFY(GroessteAbweichung(Zeichnen(Gepuffert), Zeichnen(*Direkt)) <= 2);
}

void TestCachedFrameStyle::abbildInAnderemVerhaeltnis_data() {
    QTest::addColumn<qreal>("Verhaeltnis");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
}

// A field rendered into an image of another pixel ratio than its window's
// gets a frame drawn for the image's ratio, not a stretched copy.
void TestCachedFrameStyle::abbildInAnderemVerhaeltnis() {
    QFETCH(qreal, Verhaeltnis);
    const auto Direkt = Fusion();
    CachedFrameStyle Gepuffert(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget Fenster;
    Fenster.resize(200, 60);
    QImage Bilder[2];
    QStyle* Stile[2] = {Direkt.get(), &Gepuffert};
    for (int i = 0; i < 2; ++i) {
        auto* Feld = new QLineEdit(&Fenster);
        Feld->setStyle(Stile[i]);
        Feld->setFocusPolicy(Qt::NoFocus);
        Feld->setGeometry(10, 10 + 25 * i, 140, 21);
        Bilder[i] = QImage(Feld->size() * Verhaeltnis, QImage::Format_ARGB32_Premultiplied);
        Bilder[i].setDevicePixelRatio(Verhaeltnis);
        Bilder[i].fill(Hintergrund);
        Feld->render(&Bilder[i]);
    }
    QVERIFY(Gezeichnet(Bilder[0]) > 0);
    QVERIFY(GroessteAbweichung(Bilder[0], Bilder[1]) <= 2);
}

// Over a style other than Fusion nothing is cached: its frames may follow the
// widget or be animated.
void TestCachedFrameStyle::andereStileUnveraendert() {
    const std::unique_ptr<QStyle> Windows(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(Windows);
    const CachedFrameStyle Gepuffert(QStyleFactory::create(QStringLiteral("Windows")));
    const QStyleOptionFrame Option = Rahmenoption(*Windows);
    QCOMPARE(Zeichnen(Gepuffert, Option), Zeichnen(*Windows, Option));
    QCOMPARE(Gepuffert.framesRendered(), 0);
}

// The window puts the cache over the application's style before it builds
// its controls, once, and its fields then draw their frames from it.
void TestCachedFrameStyle::fensterInstalliertDenStil() {
    Testumgebung Umgebung;
    const QString Basis = QApplication::style()->name();
    auto Fenster = std::make_unique<TFormBasis>();
    auto* Stil = qobject_cast<CachedFrameStyle*>(QApplication::style());
    QVERIFY(Stil != nullptr);
    QCOMPARE(Stil->baseStyle()->name(), Basis);
    QCOMPARE(Fenster->AdvEditConvKilometer->style(), Stil);

    QPixmapCache::clear();
    const int Vorher = Stil->framesRendered();
    Fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
    const int Gezeichnet = Stil->framesRendered() - Vorher;
    const qreal Verhaeltnis = Fenster->devicePixelRatio();
    if (Verhaeltnis == std::round(Verhaeltnis)) {
        // The conversion panel shows 30 fields in a few sizes.
        QVERIFY(Gezeichnet > 0);
        QVERIFY(Gezeichnet < 10);
    } else {
        QCOMPARE(Gezeichnet, 0);
    }

    Fenster.reset();
    auto Zweites = std::make_unique<TFormBasis>();
    QCOMPARE(QApplication::style(), Stil);
}

void TestCachedFrameStyle::gruppenrahmenWieDirekt_data() {
    QTest::addColumn<QString>("Titel");
    QTest::addColumn<bool>("Ankreuzbar");
    QTest::addColumn<QSize>("Groesse");
    QTest::addColumn<int>("Verhaeltnis");
    QTest::newRow("titled") << QStringLiteral("Speed") << false << QSize(350, 170) << 1;
    QTest::newRow("untitled") << QString() << false << QSize(350, 170) << 1;
    QTest::newRow("check box") << QStringLiteral("Speed") << true << QSize(200, 98) << 1;
    QTest::newRow("tall") << QStringLiteral("Length") << false << QSize(350, 306) << 1;
    QTest::newRow("pixel ratio 2") << QStringLiteral("Speed") << false << QSize(350, 170) << 2;
    QTest::newRow("larger than copied") << QStringLiteral("Speed") << false << QSize(1200, 300) << 1;
}

// A group box's frame, a pixmap the base style stretches over the box, is
// copied pixel for pixel as the base style draws it, the first time and
// from the cache.
void TestCachedFrameStyle::gruppenrahmenWieDirekt() {
    QFETCH(QString, Titel);
    QFETCH(bool, Ankreuzbar);
    QFETCH(QSize, Groesse);
    QFETCH(int, Verhaeltnis);
    const auto Direkt = Fusion();
    CachedFrameStyle Gepuffert(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage Soll = GruppeZeichnen(Direkt.get(), Titel, Ankreuzbar, Groesse, Verhaeltnis);
    QVERIFY(Gezeichnet(Soll) > 2 * Groesse.width());
    QCOMPARE(GruppeZeichnen(&Gepuffert, Titel, Ankreuzbar, Groesse, Verhaeltnis), Soll);
    QCOMPARE(GruppeZeichnen(&Gepuffert, Titel, Ankreuzbar, Groesse, Verhaeltnis), Soll);
    QCOMPARE(Gepuffert.framesRendered(), Groesse.width() * Verhaeltnis > 1024 ? 0 : 1);
}

// Boxes of one size whose frames stand at different heights (with and
// without a title, a check box, a larger title font) each get their own
// frame.
void TestCachedFrameStyle::gruppenrahmenJeArtEinmal() {
    const auto Direkt = Fusion();
    CachedFrameStyle Gepuffert(QStyleFactory::create(QStringLiteral("Fusion")));
    const QSize Groesse(300, 120);
    int Erwartet = 0;
    for (const auto& [Titel, Ankreuzbar] : {std::pair{QStringLiteral("Weight"), false},
                                            std::pair{QString(), false}, std::pair{QString(), true}}) {
        QCOMPARE(GruppeZeichnen(&Gepuffert, Titel, Ankreuzbar, Groesse, 1),
                 GruppeZeichnen(Direkt.get(), Titel, Ankreuzbar, Groesse, 1));
        QCOMPARE(Gepuffert.framesRendered(), ++Erwartet);
    }
    auto Gross = [&](QStyle* Stil) {
        QGroupBox Gruppe(QStringLiteral("Weight"));
        Gruppe.setStyle(Stil);
        QFont Schrift = Gruppe.font();
        Schrift.setPixelSize(30);
        Gruppe.setFont(Schrift);
        Gruppe.resize(Groesse);
        return Gruppe.grab().toImage();
    };
    QCOMPARE(Gross(&Gepuffert), Gross(Direkt.get()));
    QCOMPARE(Gepuffert.framesRendered(), Erwartet + 1);
}

// A style the user chose (quillon -style windows) stays the one drawn with.
void TestCachedFrameStyle::gewaehlterStilBleibtDieBasis() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    CachedFrameStyle::install();
    auto* Stil = qobject_cast<CachedFrameStyle*>(QApplication::style());
    QVERIFY(Stil != nullptr);
    QCOMPARE(Stil->baseStyle()->name(), QStringLiteral("windows"));
}

QTEST_MAIN(TestCachedFrameStyle)
#include "test_cachedframestyle.moc"
