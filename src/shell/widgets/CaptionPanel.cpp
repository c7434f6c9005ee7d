#include "shell/widgets/CaptionPanel.h"

#include <QLinearGradient>
#include <QPainter>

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

void CaptionPanel::setCaptionGradient(const QColor& from, const QColor& to) {
    GradientFrom = from;
    GradientTo = to;
    update();
}

void CaptionPanel::setRaisedBevel(bool raised) {
    RaisedBevel = raised;
    update();
}

void CaptionPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter Maler(this);

    const QRect Leiste(0, 0, width(), CaptionHeight);
    QLinearGradient Verlauf(Leiste.topLeft(), Leiste.topRight());
    Verlauf.setColorAt(0, GradientFrom);
    Verlauf.setColorAt(1, GradientTo);
    Maler.fillRect(Leiste, Verlauf);
    Maler.setPen(GradientTo.darker(115));
    Maler.drawLine(Leiste.bottomLeft(), Leiste.bottomRight());

    Maler.setFont(CaptionFont);
    Maler.setPen(CaptionColor);
    const QRect Text = Leiste.adjusted(Indent, TopIndent, -Indent, 0);
    Maler.drawText(Text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Caption);

    if (RaisedBevel) {
        const QRect Koerper = rect().adjusted(0, CaptionHeight, -1, -1);
        Maler.setPen(QColor(0xff, 0xff, 0xff));
        Maler.drawLine(Koerper.topLeft(), Koerper.topRight());
        Maler.drawLine(Koerper.topLeft(), Koerper.bottomLeft());
        Maler.setPen(QColor(0xa0, 0xa0, 0xa0));
        Maler.drawLine(Koerper.bottomLeft(), Koerper.bottomRight());
        Maler.drawLine(Koerper.topRight(), Koerper.bottomRight());
    }
}
