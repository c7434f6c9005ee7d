// The application style that draws each kind of field frame once and copies
// it afterwards (CachedFrameStyle.h).
#include "shell/widgets/CachedFrameStyle.h"

#include <QApplication>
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
    : QProxyStyle(base), m_cachesFrames(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {}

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
    const int ratio = element == PE_FrameLineEdit && m_cachesFrames && frame != nullptr && !option->rect.isEmpty()
                          ? WholePixelRatio(painter)
                          : 0;
    // A frame far larger than any field is drawn where it stands: a copy
    // would only crowd the fields' frames out of the cache.
    if (ratio == 0 || option->rect.width() * ratio > 2048 || option->rect.height() * ratio > 256) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QString key = FrameKey(*frame, ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(option->rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QStyleOptionFrame atOrigin(*frame);
        atOrigin.rect.moveTo(0, 0);
        QPainter onPixmap(&pixmap);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onPixmap, widget);
        onPixmap.end();
        QPixmapCache::insert(key, pixmap);
        ++m_framesRendered;
    }
    painter->drawPixmap(option->rect.topLeft(), pixmap);
}
