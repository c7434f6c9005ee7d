// A white panel with a caption bar across its top. Children are placed at
// panel coordinates, the caption bar included (a child at top 105 sits 75
// pixels below a 30-pixel caption bar).
#pragma once

#include <QColor>
#include <QFrame>

class CaptionPanel : public QFrame {
    Q_OBJECT
public:
    explicit CaptionPanel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return Caption; }

    // Caption bar look.
    void setCaptionHeight(int height);
    int captionHeight() const { return CaptionHeight; }
    void setCaptionIndent(int indent, int topIndent);
    void setCaptionFont(const QFont& font);
    QFont captionFont() const { return CaptionFont; }
    void setCaptionColor(const QColor& color);
    QColor captionColor() const { return CaptionColor; }
    void setCaptionGradient(const QColor& from, const QColor& to);

    // Raised inner bevel around the body.
    void setRaisedBevel(bool raised);
    bool raisedBevel() const { return RaisedBevel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Caption;
    int CaptionHeight = 30;
    int Indent = 10;
    int TopIndent = 4;
    QFont CaptionFont;
    QColor CaptionColor;
    QColor GradientFrom{0xf7, 0xf8, 0xfa};
    QColor GradientTo{0xdd, 0xe2, 0xea};
    bool RaisedBevel = false;
};
