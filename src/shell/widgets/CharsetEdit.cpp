// The line edit that takes only characters of a set (CharsetEdit.h): the
// filter on typing, pasting, dropping and input methods, the typing limit,
// the undo history and the context menu.
#include "shell/widgets/CharsetEdit.h"
#include "shell/widgets/LineEditAccessible.h"
#include "shell/widgets/UnshapedText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace {

QString withShortcut(const QString& text, QKeySequence::StandardKey key) {
    const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
    return keys.isEmpty() ? text : text + QLatin1Char('\t') + keys;
}

// The key code for a control character a key-press hook may turn a key into.
int keyForControlCharacter(QChar c) {
    switch (c.unicode()) {
    case 0x08:
        return Qt::Key_Backspace;
    case 0x09:
        return Qt::Key_Tab;
    case 0x0a:
    case 0x0d:
        return Qt::Key_Return;
    case 0x1b:
        return Qt::Key_Escape;
    case 0x7f:
        return Qt::Key_Delete;
    default:
        return Qt::Key_unknown;
    }
}

} // namespace

CharsetEdit::CharsetEdit(QWidget* parent) : QLineEdit(parent) {
    installLineEditAccessible();
    setUnshapedText(this);
    connect(this, &QLineEdit::textChanged, this, &CharsetEdit::noteCharacters);
}

void CharsetEdit::noteCharacters(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < HeldLatin1.size()) {
            HeldLatin1.set(c.unicode());
        } else {
            HeldOthers.insert(c);
        }
    }
}

void CharsetEdit::undo() {
    takeHistoryStep(false);
}

void CharsetEdit::redo() {
    takeHistoryStep(true);
}

void CharsetEdit::takeHistoryStep(bool forward) {
    if (isReadOnly() || !(forward ? isRedoAvailable() : isUndoAvailable())) {
        return;
    }
    const QString before = text();
    const int cursor = cursorPosition();
    const int selectionBegin = selectionStart();
    const int selectionLength = static_cast<int>(selectedText().size());
    {
        // The step is reported below, once it is known to be taken.
        const QSignalBlocker quiet(this);
        forward ? QLineEdit::redo() : QLineEdit::undo();
    }
    const QString after = text();
    bool holdable = true;
    for (const QChar c : after) {
        const bool allowed =
            (isValidCharacter(c) && c.category() != QChar::Other_Control) ||
            (c.unicode() < HeldLatin1.size() ? HeldLatin1.test(c.unicode()) : HeldOthers.contains(c));
        holdable = holdable && allowed;
    }
    if (holdable) {
        if (after != before) {
            emit textChanged(after);
        }
        return;
    }
    // Back to the text as it was; setText drops the history.
    const QSignalBlocker quiet(this);
    setText(before);
    if (selectionBegin < 0) {
        setCursorPosition(cursor);
    } else if (cursor == selectionBegin) {
        setSelection(selectionBegin + selectionLength, -selectionLength);
    } else {
        setSelection(selectionBegin, selectionLength);
    }
}

bool CharsetEdit::isValidCharacter(QChar c) const {
    return ValidCharacters.isEmpty() || ValidCharacters.contains(c);
}

QString CharsetEdit::filtered(const QString& text) const {
    if (ValidCharacters.isEmpty()) {
        // One line holds no control characters: the line breaks around a
        // copied line go, any other (a tab, a break within) becomes a blank.
        qsizetype first = 0;
        qsizetype last = text.size();
        auto lineBreak = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
        while (first < last && lineBreak(text.at(first))) {
            ++first;
        }
        while (last > first && lineBreak(text.at(last - 1))) {
            --last;
        }
        QString result = text.mid(first, last - first);
        for (QChar& c : result) {
            if (c.category() == QChar::Other_Control) {
                c = QLatin1Char(' ');
            }
        }
        return result;
    }
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        c = asKeyboardMinus(c);
        if (ValidCharacters.contains(c)) {
            result.append(c);
        }
    }
    return result;
}

QChar CharsetEdit::asKeyboardMinus(QChar c) const {
    const QChar typographicMinus(0x2212);
    const QChar minus(QLatin1Char('-'));
    const bool takesOnlyMinus =
        ValidCharacters.contains(minus) && !ValidCharacters.contains(typographicMinus);
    return c == typographicMinus && takesOnlyMinus ? minus : c;
}

QString CharsetEdit::fitted(const QString& text) const {
    if (TypingLimit <= 0) {
        return text;
    }
    QString kept = this->text();
    if (hasSelectedText()) {
        kept.remove(selectionStart(), selectedText().size());
    }
    int counted = 0;
    for (const QChar c : kept) {
        counted += UncountedCharacters.contains(c) ? 0 : 1;
    }
    const int room = TypingLimit - counted;
    if (room <= 0) {
        return QString();
    }
    // A character beyond the basic plane is two surrogates: both or neither.
    const bool splitsPair = room < text.size() && text.at(room).isLowSurrogate();
    return text.left(splitsPair ? room - 1 : room);
}

QString CharsetEdit::insertable(const QString& text) {
    const QString valid = filtered(text);
    const bool checked = valid.isEmpty() || !pasteCheck || pasteCheck(text, valid);
    if (!checked || fitted(valid).size() != valid.size()) {
        emit pasteRefused();
        return QString();
    }
    return valid;
}

void CharsetEdit::insert(const QString& text) {
    const QString valid = insertable(text);
    // Like paste: text without a single valid character changes nothing.
    if (!valid.isEmpty() || text.isEmpty()) {
        QLineEdit::insert(valid);
    }
}

void CharsetEdit::paste() {
    if (isReadOnly()) {
        return;
    }
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = clipboard ? insertable(clipboard->text()) : QString();
    if (!text.isEmpty()) {
        QLineEdit::insert(text);
    }
}

void CharsetEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        takeHistoryStep(event->matches(QKeySequence::Redo));
        event->accept();
        return;
    }
    // Ctrl and Ctrl+Shift combinations are commands (copy, select all, undo,
    // ...), not characters: they go to the line edit unseen by hook and set.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool command =
        modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    QString text = command ? QString() : event->text();
    // The pad's decimal key comes as KP_Decimal (a point) or KP_Separator
    // (a comma), as the layout has it.
    const bool decimalKey = (event->modifiers() & Qt::KeypadModifier) &&
                            (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (decimalKey && !DecimalKey.isNull() && text.size() == 1) {
        text = QString(DecimalKey);
    }
    const QChar pressed = event->text().isEmpty() ? QChar() : event->text().at(0);
    if (text.size() == 1) {
        QChar key = asKeyboardMinus(text.at(0));
        if (keyPressHook) {
            keyPressHook(key);
            if (key.isNull()) {
                event->accept();
                return;
            }
        }
        if (key.isPrint()) {
            if (!isValidCharacter(key) || fitted(QString(key)).isEmpty()) {
                event->accept(); // swallowed
                return;
            }
            if (key != pressed) {
                if (!isReadOnly()) {
                    QLineEdit::insert(QString(key));
                }
                event->accept();
                return;
            }
        } else if (key != pressed) {
            QKeyEvent changed(event->type(), keyForControlCharacter(key), event->modifiers(), QString(key),
                              event->isAutoRepeat(), event->count());
            QLineEdit::keyPressEvent(&changed);
            event->setAccepted(changed.isAccepted());
            return;
        }
    } else if (text.size() > 1 && text.at(0).isPrint()) {
        // Several characters at once (composed input): keep the valid ones.
        const QString valid = fitted(filtered(text));
        if (!valid.isEmpty() && !isReadOnly()) {
            QLineEdit::insert(valid);
        }
        event->accept();
        return;
    }
    // Characters that are not printable ones of the basic plane but that the
    // line edit inserts all the same: joiners and direction marks, private
    // use, and a character beyond the basic plane (an emoji), which comes as
    // two surrogates. The set and the limit apply to them too.
    const QString typed = event->text();
    if (!typed.isEmpty() && !typed.at(0).isPrint() && typed.at(0).category() != QChar::Other_Control) {
        const QString valid = fitted(filtered(typed));
        if (!valid.isEmpty() && !isReadOnly()) {
            QLineEdit::insert(valid);
        }
        event->accept();
        return;
    }
    if (command && (event->modifiers() & Qt::KeypadModifier)) {
        // QLineEdit types the text of a Ctrl combination that carries the
        // keypad flag (Ctrl+KP_Decimal typed its "." past the set and the
        // decimal key); without the flag it is the command it is elsewhere.
        QKeyEvent plain(event->type(), event->key(), modifiers, event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                        event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CharsetEdit::mouseReleaseEvent(QMouseEvent* event) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString selection = event->button() == Qt::MiddleButton && clipboard && clipboard->supportsSelection()
                                  ? clipboard->text(QClipboard::Selection)
                                  : QString();
    if (event->button() == Qt::MiddleButton &&
        (!ValidCharacters.isEmpty() || TypingLimit > 0 || filtered(selection) != selection)) {
        // X11 selection paste at the mouse position, filtered.
        if (clipboard && clipboard->supportsSelection() && !isReadOnly()) {
            deselect();
            const QString text = insertable(selection);
            if (!text.isEmpty()) {
                setCursorPosition(cursorPositionAt(event->position().toPoint()));
                QLineEdit::insert(text);
            }
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CharsetEdit::contextMenuEvent(QContextMenuEvent* event) {
    // Built here rather than by createStandardContextMenu(), whose Paste
    // would insert the clipboard unfiltered.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selected = hasSelectedText();
    const bool editable = !isReadOnly();

    QAction* action = nullptr;
    if (editable) {
        action = menu->addAction(withShortcut(QLineEdit::tr("&Undo"), QKeySequence::Undo));
        action->setEnabled(isUndoAvailable());
        connect(action, &QAction::triggered, this, &CharsetEdit::undo);
        action = menu->addAction(withShortcut(QLineEdit::tr("&Redo"), QKeySequence::Redo));
        action->setEnabled(isRedoAvailable());
        connect(action, &QAction::triggered, this, &CharsetEdit::redo);
        menu->addSeparator();

        action = menu->addAction(withShortcut(QLineEdit::tr("Cu&t"), QKeySequence::Cut));
        action->setEnabled(selected && echoMode() == QLineEdit::Normal);
        connect(action, &QAction::triggered, this, &QLineEdit::cut);
    }
    action = menu->addAction(withShortcut(QLineEdit::tr("&Copy"), QKeySequence::Copy));
    action->setEnabled(selected && echoMode() == QLineEdit::Normal);
    connect(action, &QAction::triggered, this, &QLineEdit::copy);
    if (editable) {
        action = menu->addAction(withShortcut(QLineEdit::tr("&Paste"), QKeySequence::Paste));
        const QClipboard* clipboard = QGuiApplication::clipboard();
        action->setEnabled(clipboard && !filtered(clipboard->text()).isEmpty());
        connect(action, &QAction::triggered, this, &CharsetEdit::paste);
        action = menu->addAction(QLineEdit::tr("Delete"));
        action->setEnabled(selected);
        connect(action, &QAction::triggered, this, [this] { del(); });
    }
    if (!menu->isEmpty()) {
        menu->addSeparator();
    }
    action = menu->addAction(withShortcut(QLineEdit::tr("Select All"), QKeySequence::SelectAll));
    action->setEnabled(!text().isEmpty());
    connect(action, &QAction::triggered, this, &QLineEdit::selectAll);

    menu->popup(event->globalPos());
    event->accept();
}

void CharsetEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const QString valid = fitted(filtered(commit));
    if (valid == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(valid, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

void CharsetEdit::dropEvent(QDropEvent* event) {
    // Text moved within the field itself is already there; text from
    // elsewhere is filtered.
    if (event->source() == this || !event->mimeData()->hasText() ||
        (TypingLimit <= 0 && filtered(event->mimeData()->text()) == event->mimeData()->text())) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    deselect();
    const QString text = insertable(event->mimeData()->text());
    if (!text.isEmpty()) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        QLineEdit::insert(text);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}
