// A single-line edit that accepts only characters of a settable set.
//
// Typed characters outside the set are swallowed; pasted, dropped or
// inserted text is filtered to the set (other characters are dropped). In a
// set that holds the minus '-', the minus sign of web pages and word
// processors (U+2212) is that minus, typed or pasted, so that a negative
// number does not lose its sign.
// setText from the program is not filtered: the program may write any text,
// for example a number with thousands separators. An empty set allows every
// character but control characters: pasted or dropped text loses the line
// breaks around it, and any other control character becomes a blank.
//
// keyPressHook, when set by the owner, sees every key that carries a
// character before the edit does. It may change the character, swallow it
// (by setting it to QChar(0)) or change the edit's text itself (for example
// put a minus sign in front). The set is applied to the character the hook
// leaves.
//
// A typing limit caps how long the user can make the text by typing,
// pasting or dropping; unlike QLineEdit's maxLength it never cuts a text the
// program writes, and the user may still shorten such a text. A key beyond
// the limit is swallowed; a pasted or dropped text, or one a tool inserts,
// goes in whole or not at all: what does not fit is refused (pasteRefused)
// rather than cut, which would make another number of it (1,234.5 cut to
// 1,234.). Characters the program writes that the user need not type (the
// thousands separators of a number it wrote) may be left out of the count
// of what the field holds, so that a digit deleted from such a number can
// be typed again; what the user inserts counts in full.
//
// The number pad's decimal key types what the keyboard layout puts on it,
// a point or a comma, whatever the locale writes. Given a decimal key
// character (setDecimalKey), the edit types that character for it instead,
// so that the key enters the decimal separator the field reads.
//
// Undo and redo step only to texts made of characters the field may take or
// has held: QLineEdit's history can, after word moves mixed with undo and
// redo, step to a text that was never there (a NUL between digits). Such a
// step is not taken, and the history, which no longer matches the text, is
// dropped.
#pragma once

#include <QLineEdit>
#include <QSet>
#include <QString>

#include <bitset>
#include <functional>

class CharsetEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CharsetEdit(QWidget* parent = nullptr);

    void setValidCharacters(const QString& chars) { ValidCharacters = chars; }
    QString validCharacters() const { return ValidCharacters; }

    // True when the set is empty or holds c.
    bool isValidCharacter(QChar c) const;
    // text without the characters outside the set.
    QString filtered(const QString& text) const;

    // 0 (the default) means no limit.
    void setTypingLimit(int limit) { TypingLimit = limit; }
    int typingLimit() const { return TypingLimit; }
    // Characters of the field's text that the typing limit does not count.
    void setUncountedCharacters(const QString& chars) { UncountedCharacters = chars; }
    // The part of text that the limit lets the user insert at the caret
    // (replacing the selection).
    QString fitted(const QString& text) const;

    // The character the number pad's decimal key types (see above); a null
    // character (the default) leaves the key as the layout has it.
    void setDecimalKey(QChar c) { DecimalKey = c; }
    QChar decimalKey() const { return DecimalKey; }

    std::function<void(QChar& key)> keyPressHook;

    // pasteCheck, when set by the owner, sees a pasted, dropped or inserted
    // text and what the set keeps of it, and may refuse the paste
    // (pasteRefused) by returning false: a number the set would turn into
    // another (1e5 kept as 15).
    std::function<bool(const QString& text, const QString& kept)> pasteCheck;

signals:
    // A paste, drop or inserted text did not fit in the typing limit and
    // left the field as it was.
    void pasteRefused();

public slots:
    // These hide QLineEdit's slots of the same name so that a program or a
    // connection through a CharsetEdit gets the filtered text.
    void insert(const QString& text);
    void paste();
    void undo();
    void redo();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // c, or '-' for the typographic minus where the set takes only '-'.
    QChar asKeyboardMinus(QChar c) const;
    // The characters of text in the set when they fit in the typing limit
    // in full and pasteCheck takes them; otherwise an empty text, and
    // pasteRefused.
    QString insertable(const QString& text);
    void takeHistoryStep(bool forward);
    void noteCharacters(const QString& text);

    QString ValidCharacters;
    int TypingLimit = 0;
    QString UncountedCharacters;
    QChar DecimalKey;
    // Every character the field's text has held: Latin-1 ones (nearly all)
    // in a bit set, the others in a set.
    std::bitset<256> HeldLatin1;
    QSet<QChar> HeldOthers;
};
