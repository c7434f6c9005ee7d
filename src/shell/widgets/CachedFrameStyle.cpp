// The application style that draws each kind of field frame once and copies
// it afterwards (CachedFrameStyle.h).
#include "shell/widgets/CachedFrameStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace {

// The cache key: everything the frame is drawn from. The colours are those
// of the option's current colour group, all roles, so that a style drawing
// from any of them still gets a frame of its own.
QString FrameKey(const QStyleOptionFrame& option, int ratio) {
    QString key = QStringLiteral("quillon-frame-%1x%2@%3-%4-%5-%6-%7")
                      .arg(option.rect.width())
                      .arg(option.rect.height())
                      .arg(ratio)
                      .arg(static_cast<unsigned>(option.state.toInt()), 0, 16)
                      .arg(static_cast<int>(option.direction))
                      .arg(option.lineWidth)
                      .arg(static_cast<int>(option.features.toInt()));
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        key += QLatin1Char('-');
        key += QString::number(option.palette.color(static_cast<QPalette::ColorRole>(role)).rgba(), 16);
    }
    return key;
}

// What else a group box frame is drawn from: the height of the title font,
// whether the box has a title or a check box above the frame, and the
// painter's hints (the frame is a pixmap stretched over the box).
QString GroupBoxKey(const QStyleOptionFrame& option, const QWidget* widget, const QPainter* painter) {
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    return QStringLiteral("-box-%1-%2-%3-%4")
        .arg(option.fontMetrics.height())
        .arg(box != nullptr && box->isCheckable() ? 1 : 0)
        .arg(box != nullptr && box->title().isEmpty() ? 1 : 0)
        .arg(static_cast<int>(painter->renderHints().toInt()));
}

// The whole device pixel ratio the painter draws at, or 0 when the frame is
// not to be copied from a pixmap on this painter. The ratio is the target's:
// a widget rendered into an image of another ratio draws at the image's.
int WholePixelRatio(const QPainter* painter) {
    const QPaintEngine* engine = painter->paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr) {
        return 0;
    }
    const qreal ratio = engine->paintDevice()->devicePixelRatio();
    if (ratio < 1 || ratio != std::round(ratio) || ratio > 16) {
        return 0;
    }
    // From the frame's coordinates to device pixels: the pixel ratio's scale
    // and a move by whole pixels, nothing else (a scaled view or a rotation
    // would draw the copy stretched or turned).
    const QTransform device = painter->deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != ratio || device.m22() != ratio ||
        device.dx() != std::round(device.dx()) || device.dy() != std::round(device.dy())) {
        return 0;
    }
    return static_cast<int>(ratio);
}

} // namespace

CachedFrameStyle::CachedFrameStyle(QStyle* base)
    : QProxyStyle(base),
      CachesFrames(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {}

void CachedFrameStyle::install() {
    if (qobject_cast<CachedFrameStyle*>(QApplication::style()) != nullptr) {
        return;
    }
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (base == nullptr) {
        return;
    }
    QApplication::setStyle(new CachedFrameStyle(base));
}

void CachedFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const bool groupBox = element == PE_FrameGroupBox;
    const int ratio = (element == PE_FrameLineEdit || groupBox) && CachesFrames && frame != nullptr &&
                              !option->rect.isEmpty()
                          ? WholePixelRatio(painter)
                          : 0;
    // A frame far larger than any field or box is drawn where it stands: a
    // copy would only crowd the others out of the cache.
    const QSize largest = groupBox ? QSize(1024, 512) : QSize(2048, 256);
    if (ratio == 0 || option->rect.width() * ratio > largest.width() ||
        option->rect.height() * ratio > largest.height()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QString key = groupBox ? FrameKey(*frame, ratio) + GroupBoxKey(*frame, widget, painter)
                                 : FrameKey(*frame, ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(option->rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QStyleOptionFrame atOrigin(*frame);
        atOrigin.rect.moveTo(0, 0);
        QPainter onPixmap(&pixmap);
        if (groupBox) {
            onPixmap.setRenderHints(painter->renderHints());
        }
        QProxyStyle::drawPrimitive(element, &atOrigin, &onPixmap, widget);
        onPixmap.end();
        QPixmapCache::insert(key, pixmap);
        ++FramesRendered;
    }
    painter->drawPixmap(option->rect.topLeft(), pixmap);
}
