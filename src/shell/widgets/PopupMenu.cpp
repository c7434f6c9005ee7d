// Popup menus on a right click, the context-menu key and Shift+F10
// (PopupMenu.h).
#include "shell/widgets/PopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace {

// Opens the menu for ContextMenu events that reach target, including those a child leaves
// unaccepted and passes up; the filter is a child of target, so it goes when target does.
class MenuOeffner : public QObject {
public:
    MenuOeffner(QWidget* Ziel, QMenu* Menu) : QObject(Ziel), Menu(Menu) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Menu is a QPointer: once the menu is deleted, the event passes on untouched.
        if (event->type() != QEvent::ContextMenu || !Menu) {
            return false;
        }
        auto* Anfrage = static_cast<QContextMenuEvent*>(event);
        QAction* Aktiv = nullptr;
        // For a keyboard request the first checked item wins; without one, the first enabled item
        // that is not a separator.
        if (Anfrage->reason() == QContextMenuEvent::Keyboard) {
            for (QAction* Eintrag : Menu->actions()) {
                if (Aktiv == nullptr && Eintrag->isEnabled() && !Eintrag->isSeparator()) {
                    Aktiv = Eintrag;
                }
                if (Eintrag->isChecked()) {
                    Aktiv = Eintrag;
                    break;
                }
            }
        }
        Menu->popup(Anfrage->globalPos());
        if (Aktiv != nullptr) {
            Menu->setActiveAction(Aktiv);
        }
        // Accepting and returning true keeps the event from target's own handler and from its
        // parents.
        Anfrage->accept();
        return true;
    }

private:
    QPointer<QMenu> Menu;
};

class MenuTasten : public QObject {
public:
    explicit MenuTasten(QWidget* Fenster) : QObject(Fenster), Fenster(Fenster) {}

protected:
    // Installed on the application, this sees every key press of every object; it acts only for
    // objects in Fenster's window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* Taste = static_cast<QKeyEvent*>(event);
        // The keypad flag is ignored; otherwise the menu key must come alone, and F10 only with
        // Shift.
        const Qt::KeyboardModifiers Umschalter = Taste->modifiers() & ~Qt::KeypadModifier;
        const bool MenuTaste = Taste->key() == Qt::Key_Menu && Umschalter == Qt::NoModifier;
        const bool UmschaltF10 = Taste->key() == Qt::Key_F10 && Umschalter == Qt::ShiftModifier;
        auto* Steuerelement = qobject_cast<QWidget*>(watched);
        if ((!MenuTaste && !UmschaltF10) || Steuerelement == nullptr || Steuerelement->window() != Fenster) {
            return false;
        }
        QWidget* Ziel = QApplication::focusWidget();
        if (Ziel == nullptr || Ziel->window() != Fenster) {
            Ziel = Fenster;
        }
        // Where a right click would be for the keyboard: the text cursor in
        // an edit, the middle of any other control.
        const QPoint Stelle = Ziel->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        // Sent at once, so the MenuOeffner of Ziel or an ancestor opens the menu before the key
        // press is eaten.
        QContextMenuEvent Anfrage(QContextMenuEvent::Keyboard, Stelle, Ziel->mapToGlobal(Stelle),
                                  Taste->modifiers());
        QApplication::sendEvent(Ziel, &Anfrage);
        return true;
    }

private:
    QWidget* Fenster;
};

} // namespace

void attachPopupMenu(QWidget* target, QMenu* menu) {
    target->installEventFilter(new MenuOeffner(target, menu));
}

void enableContextMenuKeys(QWidget* window) {
    // Each call adds one application-wide filter, owned by window.
    qApp->installEventFilter(new MenuTasten(window));
}
