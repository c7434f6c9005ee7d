// The panel with a caption bar (CaptionPanel.h): its settings and its
// painting.
#include "shell/widgets/CaptionPanel.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// A styler-less panel: white body, silver bar.
const PanelAppearance OhneStyler{QColor(0xf7, 0xf8, 0xfa), QColor(0xdd, 0xe2, 0xea), QColor(0xb5, 0xbd, 0xc8),
                                 MirrorFill::solid(Qt::white)};

// A fill's gradient laid over one rectangle, top to bottom.
QLinearGradient VerlaufIn(const MirrorFill& Fuellung, const QRectF& Rechteck) {
    QLinearGradient Verlauf(Rechteck.topLeft(), Rechteck.bottomLeft());
    Verlauf.setStops(Fuellung.gradient().stops());
    return Verlauf;
}

// A line one pixel wide from Von to Bis, across or down, in the painter's
// pen colour, filled as the rectangle of pixels between its ends: at any
// pixel ratio it covers the same device pixels as the fills of the bar and
// the body around it, where the line rasteriser would centre a scaled line
// on the pixels' edge (half a pixel up or left at a ratio of 2, a device
// pixel into the bar at 1.5), and at a ratio of 1 the pixels are filled at
// once rather than blended one by one.
void Linie(QPainter& Maler, QPoint Von, QPoint Bis) {
    Maler.fillRect(QRect(Von, Bis).normalized(), Maler.pen().color());
}

} // namespace

CaptionPanel::CaptionPanel(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    QPalette Farben = palette();
    Farben.setColor(QPalette::Window, Qt::white);
    setPalette(Farben);
    CaptionFont = font();
    CaptionColor = palette().color(QPalette::WindowText);
}

void CaptionPanel::setCaption(const QString& caption) {
    Caption = caption;
    setAccessibleName(caption);
    update();
}

void CaptionPanel::setCaptionHeight(int height) {
    CaptionHeight = height;
    update();
}

void CaptionPanel::setCaptionIndent(int indent, int topIndent) {
    Indent = indent;
    TopIndent = topIndent;
    update();
}

void CaptionPanel::setCaptionFont(const QFont& font) {
    CaptionFont = font;
    update();
}

void CaptionPanel::setCaptionColor(const QColor& color) {
    CaptionColor = color;
    update();
}

void CaptionPanel::setCaptionGradientDirection(Qt::Orientation direction) {
    Direction = direction;
    update();
}

void CaptionPanel::setCaptionShade(Shade shade) {
    CaptionShade = shade;
    update();
}

void CaptionPanel::setStyler(const PanelStyler* styler) {
    if (Styler) {
        disconnect(Styler, nullptr, this, nullptr);
    }
    Styler = styler;
    if (Styler) {
        connect(Styler, &PanelStyler::changed, this, qOverload<>(&QWidget::update));
    }
    update();
}

void CaptionPanel::setRaisedBevel(bool raised) {
    RaisedBevel = raised;
    update();
}

PanelAppearance CaptionPanel::appearance() const {
    return Styler ? Styler->appearance() : OhneStyler;
}

void CaptionPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter Maler(this);
    const PanelAppearance Aussehen = appearance();

    const QRect Koerper = rect().adjusted(0, CaptionHeight, 0, 0);
    Maler.fillRect(Koerper, VerlaufIn(Aussehen.body, Koerper));

    if (CaptionHeight > 0) {
        const QRect Leiste(0, 0, width(), CaptionHeight);
        QLinearGradient Verlauf(Leiste.topLeft(),
                                Direction == Qt::Horizontal ? Leiste.topRight() : Leiste.bottomLeft());
        Verlauf.setColorAt(0, Aussehen.captionFrom);
        Verlauf.setColorAt(1, Aussehen.captionTo);
        Maler.fillRect(Leiste, Verlauf);

        if (CaptionShade == Shade::Diagonal) {
            // The start colour reaches in from the upper left corner along
            // the diagonal. It blends only the bar's own two colours, so the
            // caption text keeps the contrast that those two give it.
            const qreal Weite = qMin<qreal>(Leiste.width(), 6.0 * Leiste.height());
            QLinearGradient Schatten(QPointF(0, 0), QPointF(Weite, Weite));
            QColor Voll = Aussehen.captionFrom;
            QColor Leer = Aussehen.captionFrom;
            Voll.setAlphaF(0.7f);
            Leer.setAlphaF(0.0f);
            Schatten.setColorAt(0, Voll);
            Schatten.setColorAt(1, Leer);
            Maler.fillRect(Leiste, Schatten);
        }
        Maler.setPen(Aussehen.captionLine);
        Linie(Maler, Leiste.bottomLeft(), Leiste.bottomRight());

        Maler.setFont(CaptionFont);
        Maler.setPen(CaptionColor);
        const QRect Text = Leiste.adjusted(Indent, TopIndent, -Indent, 0);
        Maler.drawText(Text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Caption);
    }

    if (RaisedBevel) {
        const QRect& Rand = Koerper;
        Maler.setPen(Qt::white);
        Linie(Maler, Rand.topLeft(), Rand.topRight());
        Linie(Maler, Rand.topLeft(), Rand.bottomLeft());
        Maler.setPen(Aussehen.captionLine);
        Linie(Maler, Rand.bottomLeft(), Rand.bottomRight());
        Linie(Maler, Rand.topRight(), Rand.bottomRight());
    }
}
