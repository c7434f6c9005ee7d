// A panel with a caption bar across its top. Children are placed at panel
// coordinates, the caption bar included (a child at top 105 sits 75 pixels
// below a 30-pixel caption bar). A caption height of 0 leaves the bar out.
//
// The colours of the bar and the body come from the panel styler the panel
// follows; the caption text, its font and colour, and the bar's geometry and
// shading belong to the panel itself.
#pragma once

#include "shell/widgets/Styler.h"

#include <QColor>
#include <QFrame>
#include <QPointer>

class CaptionPanel : public QFrame {
    Q_OBJECT
public:
    // How the caption bar is shaded over its gradient.
    enum class Shade { None, Diagonal };

    explicit CaptionPanel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return Caption; }

    // Caption bar look.
    void setCaptionHeight(int height);
    int captionHeight() const { return CaptionHeight; }
    void setCaptionIndent(int indent, int topIndent);
    int captionIndent() const { return Indent; }
    int captionTopIndent() const { return TopIndent; }
    void setCaptionFont(const QFont& font);
    QFont captionFont() const { return CaptionFont; }
    void setCaptionColor(const QColor& color);
    QColor captionColor() const { return CaptionColor; }
    // Horizontal: the gradient runs from left to right; vertical: top down.
    void setCaptionGradientDirection(Qt::Orientation direction);
    Qt::Orientation captionGradientDirection() const { return Direction; }
    void setCaptionShade(Shade shade);
    Shade captionShade() const { return CaptionShade; }

    // The colours of bar and body; without a styler the panel is white with
    // a silver bar.
    void setStyler(const PanelStyler* styler);
    const PanelStyler* styler() const { return Styler; }

    // Raised inner bevel around the body.
    void setRaisedBevel(bool raised);
    bool raisedBevel() const { return RaisedBevel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelAppearance appearance() const;

    QString Caption;
    int CaptionHeight = 30;
    int Indent = 10;
    int TopIndent = 4;
    QFont CaptionFont;
    QColor CaptionColor;
    Qt::Orientation Direction = Qt::Horizontal;
    Shade CaptionShade = Shade::None;
    QPointer<const PanelStyler> Styler;
    bool RaisedBevel = false;
};
