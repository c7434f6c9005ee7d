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

// The cache keys. A key holds its numbers as they are, each 32-bit number in
// two UTF-16 code units behind a prefix of its own, rather than written out
// in digits: formatting the thirty numbers of a frame cost more than copying
// the frame. QPixmapCache compares keys unit by unit, so any values will do.
class FrameKeyWriter {
public:
    explicit FrameKeyWriter(QLatin1StringView prefix) : key(prefix) { key.reserve(prefix.size() + 2 * 32); }
    FrameKeyWriter& operator<<(quint32 value) {
        key += QChar(static_cast<char16_t>(value & 0xffffu));
        key += QChar(static_cast<char16_t>(value >> 16));
        return *this;
    }
    QString key;
};

// Everything a frame is drawn from: size, pixel ratio, state, direction,
// line width, features, and the colours of the option's current colour
// group, all roles, so that a style drawing from any of them still gets a
// frame of its own. For a group box also the height of the title font,
// whether the box has a title or a check box above the frame, and the
// painter's hints (the frame is a pixmap stretched over the box).
QString FrameKey(const QStyleOptionFrame& option, int ratio, const QWidget* widget, const QPainter* painter,
                 bool groupBox) {
    FrameKeyWriter key(groupBox ? QLatin1StringView("quillon-frame-box-")
                                : QLatin1StringView("quillon-frame-"));
    key << static_cast<quint32>(option.rect.width()) << static_cast<quint32>(option.rect.height())
        << static_cast<quint32>(ratio) << static_cast<quint32>(option.state.toInt())
        << static_cast<quint32>(option.direction) << static_cast<quint32>(option.lineWidth)
        << static_cast<quint32>(option.features.toInt());
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        key << option.palette.color(static_cast<QPalette::ColorRole>(role)).rgba();
    }
    if (groupBox) {
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        key << static_cast<quint32>(option.fontMetrics.height())
            << static_cast<quint32>(box != nullptr && box->isCheckable() ? 1 : 0)
            << static_cast<quint32>(box != nullptr && box->title().isEmpty() ? 1 : 0)
            << static_cast<quint32>(painter->renderHints().toInt());
    }
    return key.key;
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
    const QString key = FrameKey(*frame, ratio, widget, painter, groupBox);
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
