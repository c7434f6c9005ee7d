// A group box that draws neither frame nor title: it only gathers controls,
// so that radio buttons in it form one exclusive group of their own (the
// arrow keys move the choice within it, Tab enters and leaves it) while the
// panel around it looks uninterrupted.
#pragma once

#include <QGroupBox>

class BorderlessGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit BorderlessGroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
