// The colours a window's controls share, held once per window: a styler
// carries the colours of one kind of control (panels, status bar, pager),
// and every control that follows it takes a change at once. Push buttons
// carry their own set of faces instead, one per state.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QLabel;
class QLinearGradient;
class QTabWidget;
class QWidget;

// A four-colour fill, top to bottom: the upper half runs from color to
// colorTo, the lower half from colorMirror to colorMirrorTo. Four equal
// colours give a plain fill.
struct MirrorFill {
    QColor color;
    QColor colorTo;
    QColor colorMirror;
    QColor colorMirrorTo;

    static MirrorFill solid(const QColor& c) { return {c, c, c, c}; }
    // The colour at height t (0 top, 1 bottom), as the gradient draws it.
    QColor at(qreal t) const;
    // The fill as a vertical gradient over the bounding box of what it fills.
    QLinearGradient gradient() const;
    // The fill in style sheet notation.
    QString styleSheet() const;
    bool operator==(const MirrorFill&) const = default;
};

// The look of a control in one state: its fill, its border and its text.
struct Face {
    MirrorFill fill;
    QColor border;
    QColor text;
    bool operator==(const Face&) const = default;
};

// ---------------------------------------------------------------------------
// Panels: the caption bar (a gradient from captionFrom to captionTo with a
// line beneath) and the body below it.

struct PanelAppearance {
    QColor captionFrom;
    QColor captionTo;
    QColor captionLine;
    MirrorFill body;
    bool operator==(const PanelAppearance&) const = default;
};

class PanelStyler : public QObject {
    Q_OBJECT
public:
    explicit PanelStyler(QObject* parent = nullptr) : QObject(parent) {}
    const PanelAppearance& appearance() const { return Appearance; }
    void setAppearance(const PanelAppearance& appearance);
signals:
    void changed();

private:
    PanelAppearance Appearance;
};

// ---------------------------------------------------------------------------
// Status bar: the bar behind its panels and two panel appearances; the
// panels attached to the styler are drawn in the dark one.

struct StatusBarAppearance {
    QColor bar;
    Face light;
    Face dark;
    bool operator==(const StatusBarAppearance&) const = default;
};

class StatusBarStyler : public QObject {
    Q_OBJECT
public:
    explicit StatusBarStyler(QObject* parent = nullptr) : QObject(parent) {}
    const StatusBarAppearance& appearance() const { return Appearance; }
    void setAppearance(const StatusBarAppearance& appearance);
    // The bar and its text panels follow the styler from now on.
    void attach(QWidget* bar, const QList<QLabel*>& panels);

private:
    void apply();

    StatusBarAppearance Appearance;
    QPointer<QWidget> Bar;
    QList<QPointer<QLabel>> Panels;
};

// ---------------------------------------------------------------------------
// Pager: the strip behind the tabs, the tabs (normal, under the mouse,
// selected) and the page.

struct PagerAppearance {
    QColor strip;
    Face tab;
    Face tabHover;
    Face tabSelected;
    MirrorFill page;
    bool operator==(const PagerAppearance&) const = default;
};

class PagerStyler : public QObject {
    Q_OBJECT
public:
    explicit PagerStyler(QObject* parent = nullptr) : QObject(parent) {}
    const PagerAppearance& appearance() const { return Appearance; }
    void setAppearance(const PagerAppearance& appearance);
    // The tab widget (its tabs, the strip behind them and its pages)
    // follows the styler from now on. A pager not shown yet takes its look
    // when it is first shown, before it is drawn: the sheet restyles every
    // control on the pages, work that a pager on a panel behind need not do
    // while the window opens.
    void attach(QTabWidget* pager);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    PagerAppearance Appearance;
    QList<QPointer<QTabWidget>> Pagers;
    // Attached, but not shown since.
    QList<QPointer<QTabWidget>> Wartend;
};

// ---------------------------------------------------------------------------
// Push buttons with a face per state. Focus is shown by the focused face
// (no dotted rectangle); an auto-raise tool button stays transparent until
// the mouse, a press or the focus brings its face up.

struct GlowButtonFaces {
    Face normal;
    Face hover;
    Face pressed;
    Face focused;
    Face disabled;
    bool operator==(const GlowButtonFaces&) const = default;
};

// The faces are the button's at once; a button not shown yet is drawn with
// them from when it is first shown (its sheet waits until then: it restyles
// the button, work that the buttons on the panels behind need not do while
// the window opens).
void setGlowButtonFaces(QAbstractButton* button, const GlowButtonFaces& faces);
// The faces last given to a button (all invalid colours when none were).
GlowButtonFaces glowButtonFaces(const QAbstractButton* button);
