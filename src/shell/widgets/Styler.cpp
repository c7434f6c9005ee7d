// The stylers and the push buttons' faces (Styler.h): the style sheets and
// palettes they give the controls that follow them.
#include "shell/widgets/Styler.h"

#include "shell/widgets/ApplicationObject.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPalette>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include <QVariant>

Q_DECLARE_METATYPE(GlowButtonFaces)

namespace {

// Gives a control a new style sheet. Qt 6.4 loses inherited fonts when a
// sheet replaces another: the control and everything on it fall back to the
// application's default font, and a button in a bold group turns regular.
// It also gives every control under it back the palette that control had
// when the first sheet came: a field turned red since (an invalid METAR field
// on the pager) would show the window-text colour though still invalid. The
// fonts, and the palettes of the controls under it, are put back as they
// were; a first sheet loses nothing.
void setStyleSheetKeepingFontsAndPalettes(QWidget* target, const QString& sheet) {
    if (target->styleSheet().isEmpty()) {
        target->setStyleSheet(sheet);
        return;
    }
    // Parents before their children, as findChildren lists them.
    QList<std::pair<QPointer<QWidget>, QFont>> fonts{{target, target->font()}};
    QList<std::pair<QPointer<QWidget>, QPalette>> palettes;
    for (QWidget* child : target->findChildren<QWidget*>()) {
        fonts.append({child, child->font()});
        palettes.append({child, child->palette()});
    }
    target->setStyleSheet(sheet);
    for (auto& [widget, font] : fonts) {
        if (widget && widget->font() != font) {
            font.setResolveMask(QFont::AllPropertiesResolved);
            widget->setFont(font);
        }
    }
    for (const auto& [widget, palette] : palettes) {
        if (widget && widget->palette() != palette) {
            widget->setPalette(palette);
        }
    }
}

// Where the mirror half of a fill starts; the colour steps there.
constexpr qreal Spiegelkante = 0.5;
constexpr qreal Spiegelbeginn = 0.501;

QColor Mischen(const QColor& Von, const QColor& Bis, qreal t) {
    auto Kanal = [t](int a, int b) { return qRound(a + (b - a) * t); };
    return QColor(Kanal(Von.red(), Bis.red()), Kanal(Von.green(), Bis.green()), Kanal(Von.blue(), Bis.blue()),
                  Kanal(Von.alpha(), Bis.alpha()));
}

QString Css(const QColor& Farbe) {
    if (Farbe.alpha() == 0) {
        return QStringLiteral("transparent");
    }
    return Farbe.name(QColor::HexRgb);
}

// The declarations that draw a face: fill, border and text.
QString Flaeche(const Face& F) {
    return QStringLiteral("background: %1; border-color: %2; color: %3;")
        .arg(F.fill.styleSheet(), Css(F.border), Css(F.text));
}

const char* const EigenschaftFlaechen = "glowButtonFaces";
// The sheet a button was given while it was hidden.
const char* const EigenschaftWartendesBlatt = "glowButtonPendingSheet";

// Gives a button the sheet it was given while hidden when it is first shown,
// before it is drawn: a sheet restyles the button at once, work that the
// buttons on the panels behind need not do while the window opens.
class BlattBeimZeigen : public QObject {
public:
    using QObject::QObject;

    // The sheet now if the button shows, else when it is first shown.
    void Setzen(QAbstractButton* Knopf, const QString& Blatt) {
        if (Knopf->isVisible()) {
            Abgeben(Knopf);
            if (Knopf->styleSheet() != Blatt) {
                setStyleSheetKeepingFontsAndPalettes(Knopf, Blatt);
            }
        } else if (Knopf->styleSheet() == Blatt) {
            Abgeben(Knopf);
        } else {
            Knopf->setProperty(EigenschaftWartendesBlatt, Blatt);
            Knopf->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* Knopf = static_cast<QWidget*>(watched);
            const QString Blatt = Knopf->property(EigenschaftWartendesBlatt).toString();
            Abgeben(Knopf);
            if (Knopf->styleSheet() != Blatt) {
                setStyleSheetKeepingFontsAndPalettes(Knopf, Blatt);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Forgets a waiting sheet.
    void Abgeben(QWidget* Knopf) {
        if (Knopf->property(EigenschaftWartendesBlatt).isValid()) {
            Knopf->removeEventFilter(this);
            Knopf->setProperty(EigenschaftWartendesBlatt, QVariant());
        }
    }
};

} // namespace

QColor MirrorFill::at(qreal t) const {
    if (t <= Spiegelkante) {
        return Mischen(color, colorTo, qBound<qreal>(0, t / Spiegelkante, 1));
    }
    return Mischen(colorMirror, colorMirrorTo, qBound<qreal>(0, (t - Spiegelkante) / (1 - Spiegelkante), 1));
}

QLinearGradient MirrorFill::gradient() const {
    QLinearGradient Verlauf(0, 0, 0, 1);
    Verlauf.setCoordinateMode(QGradient::ObjectBoundingMode);
    Verlauf.setColorAt(0, color);
    Verlauf.setColorAt(Spiegelkante, colorTo);
    Verlauf.setColorAt(Spiegelbeginn, colorMirror);
    Verlauf.setColorAt(1, colorMirrorTo);
    return Verlauf;
}

QString MirrorFill::styleSheet() const {
    if (color == colorTo && color == colorMirror && color == colorMirrorTo) {
        return Css(color);
    }
    return QStringLiteral(
               "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:%5 %2, stop:%6 %3, stop:1 %4)")
        .arg(Css(color), Css(colorTo), Css(colorMirror), Css(colorMirrorTo))
        .arg(Spiegelkante)
        .arg(Spiegelbeginn);
}

// ---------------------------------------------------------------------------

void PanelStyler::setAppearance(const PanelAppearance& appearance) {
    if (appearance == Appearance) {
        return;
    }
    Appearance = appearance;
    emit changed();
}

// ---------------------------------------------------------------------------

void StatusBarStyler::setAppearance(const StatusBarAppearance& appearance) {
    Appearance = appearance;
    apply();
}

void StatusBarStyler::attach(QWidget* bar, const QList<QLabel*>& panels) {
    Bar = bar;
    Panels.clear();
    for (QLabel* Panel : panels) {
        Panels.append(Panel);
    }
    apply();
}

void StatusBarStyler::apply() {
    if (Bar) {
        QPalette Farben = Bar->palette();
        Farben.setColor(QPalette::Window, Appearance.bar);
        Bar->setPalette(Farben);
        Bar->setAutoFillBackground(true);
    }
    const QString Blatt =
        QStringLiteral("QLabel { %1 border-width: 1px; border-style: solid; }").arg(Flaeche(Appearance.dark));
    // Setting a sheet repolishes the control even when the text is the same.
    for (const QPointer<QLabel>& Panel : Panels) {
        if (Panel && Panel->styleSheet() != Blatt) {
            setStyleSheetKeepingFontsAndPalettes(Panel, Blatt);
        }
    }
}

// ---------------------------------------------------------------------------

void PagerStyler::setAppearance(const PagerAppearance& appearance) {
    Appearance = appearance;
    apply();
}

void PagerStyler::attach(QTabWidget* pager) {
    // Without this the strip behind the tabs would not be drawn.
    pager->setAttribute(Qt::WA_StyledBackground);
    Pagers.append(pager);
    if (!pager->isVisible()) {
        Wartend.append(pager);
        pager->installEventFilter(this);
    }
    apply();
}

bool PagerStyler::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the first paint.
    if (event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        Wartend.removeIf([watched](const QPointer<QTabWidget>& Pager) { return !Pager || Pager == watched; });
        apply();
    }
    return QObject::eventFilter(watched, event);
}

void PagerStyler::apply() {
    const PagerAppearance& A = Appearance;
    const QString Blatt =
        QStringLiteral(
            "QTabWidget { background: %1; }"
            "QTabWidget::pane { background: %2; border: 1px solid %3; top: -1px; }"
            "QTabWidget::tab-bar { left: 4px; }"
            "QTabBar::tab { %4 border-width: 1px; border-style: solid; border-top-left-radius: 3px;"
            " border-top-right-radius: 3px; padding: 3px 10px; margin-right: 2px; margin-top: 2px; }"
            "QTabBar::tab:hover { %5 }"
            "QTabBar::tab:selected { %6 border-bottom-color: %7; margin-top: 0px; }")
            .arg(Css(A.strip), A.page.styleSheet(), Css(A.tabSelected.border), Flaeche(A.tab),
                 Flaeche(A.tabHover), Flaeche(A.tabSelected), Css(A.page.color));
    // A sheet on the pager repolishes every control on its pages: the
    // costliest step of building the window, so never done for nothing.
    for (const QPointer<QTabWidget>& Pager : Pagers) {
        if (Pager && !Wartend.contains(Pager) && Pager->styleSheet() != Blatt) {
            setStyleSheetKeepingFontsAndPalettes(Pager, Blatt);
        }
    }
}

// ---------------------------------------------------------------------------

namespace {

// The sheet of a glow button with these faces; an auto-raised tool button
// (a glyph without a frame until the mouse comes) is see-through at rest.
QString GlowBlatt(const GlowButtonFaces& faces, bool Glyphe) {
    Face Normal = faces.normal;
    if (Glyphe) {
        Normal = Face{MirrorFill::solid(Qt::transparent), Qt::transparent, faces.normal.text};
    }
    // A glyph button in a tight spot (the info button is 16 x 17) gives its
    // glyph the whole face; text buttons keep some room beside the caption.
    const QString Innenabstand = Glyphe ? QStringLiteral("0px") : QStringLiteral("0px 3px");
    // Later rules win among equals: the mouse on the button shows over the
    // focus, but the focused button under the mouse keeps the border of the
    // focus (the pointer may rest on a button a keyboard user tabs onto); a
    // press shows over all, and a disabled button is always drawn disabled.
    return QStringLiteral("QAbstractButton { %1 border-width: 1px; border-style: solid;"
                          " border-radius: 3px; padding: %6; outline: none; }"
                          "QAbstractButton:focus { %2 }"
                          "QAbstractButton:hover { %3 }"
                          "QAbstractButton:hover:focus { border-color: %7; }"
                          "QAbstractButton:pressed, QAbstractButton:pressed:focus { %4 }"
                          "QAbstractButton:disabled { %5 }")
        .arg(Flaeche(Normal), Flaeche(faces.focused), Flaeche(faces.hover), Flaeche(faces.pressed),
             Flaeche(faces.disabled), Innenabstand, Css(faces.focused.border));
}

// The last sheet built, for each kind of button: a style gives every glow
// button the same faces, and writing out a sheet costs more than the rest.
QString GlowBlattGemerkt(const GlowButtonFaces& faces, bool Glyphe) {
    struct TGemerkt {
        GlowButtonFaces Flaechen;
        QString Blatt;
    };
    static TGemerkt Gemerkt[2];
    TGemerkt& G = Gemerkt[Glyphe ? 1 : 0];
    if (G.Blatt.isEmpty() || !(G.Flaechen == faces)) {
        G = {faces, GlowBlatt(faces, Glyphe)};
    }
    return G.Blatt;
}

} // namespace

void setGlowButtonFaces(QAbstractButton* button, const GlowButtonFaces& faces) {
    const auto* Werkzeug = qobject_cast<const QToolButton*>(button);
    const bool Glyphe = Werkzeug != nullptr && Werkzeug->autoRaise();
    applicationObject<BlattBeimZeigen>()->Setzen(button, GlowBlattGemerkt(faces, Glyphe));
    button->setProperty(EigenschaftFlaechen, QVariant::fromValue(faces));
}

GlowButtonFaces glowButtonFaces(const QAbstractButton* button) {
    return button->property(EigenschaftFlaechen).value<GlowButtonFaces>();
}
