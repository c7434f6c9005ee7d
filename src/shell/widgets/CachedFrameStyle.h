// The application style, with the frames of line edits and group boxes
// drawn once per look and then copied.
//
// Fusion draws a line edit's frame as an antialiased rounded rectangle and a
// shadow line; for a field of the usual size that costs several times the
// rest of the field's painting, and a panel shows dozens of fields of the
// same size. A group box's frame is a small pixmap stretched over the whole
// box, which costs more than the box's title and copying the frame
// together. This proxy draws each kind of frame (size, pixel ratio, state
// and the palette colours the frame is drawn with; for a group box also the
// title's height and the painter's hints) into a transparent pixmap once and
// copies it from QPixmapCache afterwards. The copy of a field's frame may
// differ from a direct drawing by a rounding step in the antialiased edge
// pixels, not more; a group box's frame is copied as drawn.
//
// Only Fusion frames are cached: other styles may draw from the widget or
// animate their frames, and are passed on unchanged. Frames on a painter that
// scales or rotates, at a fractional pixel ratio, on a paint engine other
// than the raster engine, or far larger than a field or a box are drawn
// directly too.
#pragma once

#include <QProxyStyle>

class CachedFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes ownership of base, as QProxyStyle does.
    explicit CachedFrameStyle(QStyle* base);

    // Makes the application style a CachedFrameStyle over the style the
    // application has now (Fusion, or what the user chose with -style).
    // Does nothing when it already is one. Call before widgets are built.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // How many frames the base style has drawn into the cache so far.
    int framesRendered() const { return FramesRendered; }

private:
    bool CachesFrames;
    mutable int FramesRendered = 0;
};
