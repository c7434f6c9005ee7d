// A single-line field bound to a fixed text template, used for coordinates.
//
// In the template '#' marks a digit position; every other character is a
// literal that stays in place and can neither be changed nor deleted. A digit
// position holds one digit 0 to 9 or is empty. The text the program reads
// (templateText) always has the template's length, carries the literals at
// their places and a digit or a space at every digit position.
//
// While the field has the focus an empty digit position shows "_", without
// the focus it shows a space; QLineEdit::text() is this display text.
//
// The field keeps the digit positions itself (QLineEdit's input mask strips
// blanks from text() and shifts characters on setText). All editing goes
// through the key, mouse, clipboard and context menu handlers below, so the
// template can not be broken; undo/redo and drag and drop are switched off.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QVector>

class TemplateEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TemplateEdit(QWidget* parent = nullptr);

    // '#' marks a digit position, anything else is a literal. All digit
    // positions start empty.
    void setTemplate(const QString& pattern);
    QString templatePattern() const { return m_pattern; }

    // The full text: literals in place, a digit or a space at each digit
    // position.
    QString templateText() const { return m_text; }

    // Takes a complete template text: at each digit position a digit is
    // taken, anything else (blank, '_', missing because the text is short)
    // leaves the position empty. Literals are always the template's.
    void setTemplateText(const QString& text);

    // Writes the digits of text into successive digit positions from the
    // caret (a selection is cleared first); non-digits are skipped.
    void insertDigits(const QString& text);

    // The digit positions (0-based character indices) of the template.
    const QVector<int>& digitPositions() const { return m_digitPositions; }

public slots:
    // These hide QLineEdit's slots of the same name so that a program or a
    // connection through a TemplateEdit keeps the template intact.
    void insert(const QString& text);
    void paste();
    void cut();
    void copy() const;
    void clear();
    void undo() {}
    void redo() {}

signals:
    // On every real change of templateText, typed or set.
    void templateTextChanged(const QString& templateText);
    // On every key release in the field.
    void keyReleased();
    // After a change the user made without a key: a paste from the context
    // menu or by the middle button, a cut or delete from the context menu,
    // text committed by an input method. Together with keyReleased it covers
    // every change the user can make; the program's own writes raise neither.
    void changedWithoutKey();
    // When the focus moves from the field to another control of the window
    // (not when the window as a whole loses activation).
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void keyPress(QKeyEvent* event);
    bool isDigitPosition(int index) const;
    // Caret stops: every digit position and the place after the last one.
    int firstStop() const;
    int lastStop() const;
    int nextStop(int caret) const;     // smallest stop > caret, else lastStop
    int previousStop(int caret) const; // largest stop < caret, else firstStop
    int stopAtOrAfter(int caret) const;
    // Word moves go from one group of adjacent digit positions to the next.
    int previousGroupStart(int caret) const;
    int nextGroupStart(int caret) const;
    int stopAtOrBefore(int caret) const;

    // Selection bounds; start == end when nothing is selected.
    void selectionBounds(int& start, int& end) const;
    int anchorPosition() const;
    void moveCaret(int position, bool keepAnchor);

    void typeCharacter(QChar c);
    void clearRange(QString& text, int start, int end) const;
    void removeSelectedDigits();
    void backspace();
    void deleteForward();
    bool isEditable() const { return !isReadOnly() && isEnabled(); }

    // Stores a new template text, redraws and signals when it changed.
    void commit(const QString& text, int caret);
    void commit(const QString& text, int anchor, int caret);
    // Writes the display text into the QLineEdit, keeping caret and selection.
    void render();
    void render(int anchor, int caret);
    QString displayText() const;
    void onBaseTextChanged(const QString& text);

    QString m_pattern;
    QString m_text;
    QVector<int> m_digitPositions;
    bool m_editing = false;   // shows "_" at empty digit positions
    bool m_rendering = false; // our own write into the QLineEdit
    int m_keyDepth = 0;       // inside keyPressEvent: the key release follows
    bool m_programWrite = false;
    QString m_display;        // what we last wrote into the QLineEdit
};
