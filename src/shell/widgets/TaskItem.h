// A clickable tile of the task list: a caption line and a description line.
// Clicking it (let go on the tile; the click also gives it the focus) or
// moving the keyboard focus onto it activates it; the focus
// returning to it with the window's activation or after a menu does not.
// Space and Enter activate the tile that has the focus; the Up and Down
// arrows move the focus to the tile above or below, Home and End to the
// first or last, as in a list of tabs.
//
// To assistive tools the tiles are the page tabs of a tab list: each one
// controls the page it brings forward (setPage), the one whose page is shown
// is selected (setCurrent), and their press action activates them.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <QVector>
#include <QWidget>

class TaskItem : public QWidget {
    Q_OBJECT
public:
    explicit TaskItem(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return Caption; }
    void setDescription(const QString& description);
    QString description() const { return Description; }

    // The page the tile brings forward, and whether that page is the one
    // shown (the tile's selected state). The tile does not report a change
    // of the latter itself: whoever brings the page forward announces it.
    void setPage(QWidget* page);
    QWidget* page() const { return Page; }
    void setCurrent(bool current);
    bool isCurrent() const { return Current; }

    void setCaptionFont(const QFont& font, const QColor& color);
    void setDescriptionFont(const QFont& font, const QColor& color);
    QFont captionFont() const { return CaptionFont; }
    QColor captionColor() const { return CaptionColor; }
    QFont descriptionFont() const { return DescriptionFont; }
    QColor descriptionColor() const { return DescriptionColor; }

    // Where the description's lines stand in the tile (one rectangle per
    // line, top to bottom). Lines follow each other at the line spacing of
    // the description font, so descenders keep clear of the next line.
    QVector<QRectF> descriptionLines() const;

signals:
    // Click, press action, or the focus moved onto the tile.
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect captionRect() const;
    QRect descriptionRect() const;

    QString Caption;
    QString Description;
    QFont CaptionFont;
    QColor CaptionColor;
    QFont DescriptionFont;
    QColor DescriptionColor;
    QPointer<QWidget> Page;
    bool Current = false;
    bool Pressed = false;
    bool Hovered = false;
};
