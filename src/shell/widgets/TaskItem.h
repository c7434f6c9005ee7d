// A clickable tile of the task list: a caption line and a description line.
// Clicking it or moving the keyboard focus onto it activates it.
#pragma once

#include <QColor>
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

    void setCaptionFont(const QFont& font, const QColor& color);
    void setDescriptionFont(const QFont& font, const QColor& color);

    // Where the description's lines stand in the tile (one rectangle per
    // line, top to bottom). Lines follow each other at the line spacing of
    // the description font, so descenders keep clear of the next line.
    QVector<QRectF> descriptionLines() const;

signals:
    // Click or focus received.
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
    bool Pressed = false;
    bool Hovered = false;
};
