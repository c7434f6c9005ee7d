// What assistive tools see of a line edit, and what their writes do.
//
// Qt's own interface of a line edit writes a tool's text with setText,
// whatever the field: a read-only result field takes it, and a field that
// takes only some characters (CharsetEdit) takes any. This one treats a
// tool's write as the user's:
//   - a read-only field reports the read-only state and offers no editable
//     text interface; a write that reaches it all the same (setText of the
//     value, or through an editable text interface a tool kept from before
//     the field became read-only) changes nothing, as does a write into a
//     disabled field;
//   - a CharsetEdit takes the written text as a paste over the written range:
//     filtered to its set and cut to its typing limit; a text without a
//     single character the field takes changes nothing, as such a paste
//     does. The text goes in through QLineEdit::insert, so the edit can be
//     undone and the field's handlers run as for a paste;
//   - a TemplateEdit takes a text of its template's length (or an empty
//     one) as its own handler reads a whole text set through QLineEdit;
//     text inserted or deleted within it is a paste over the range: its
//     characters go into the positions from the start of the range, and the
//     positions of a deleted range are emptied;
//   - any other line edit takes the whole new text as Qt's interface sets
//     it, unless its validator would not accept it.
// Otherwise it reports what Qt's does:
//   role: editable text; name and description those of any widget (the
//     accessible name, else the buddy label's text; the placeholder text
//     when there is no description);
//   value: the text shown (stars for a password);
//   state: that of any widget, read-only or editable, its text selectable;
//   relations: the receivers of its textChanged and returnPressed are the
//     objects it controls;
//   text: the text shown, with its caret, selection, the characters, words
//     and lines around an offset, the place of a character on the screen and
//     the character at a point (offset -2 stands for the caret).
#pragma once

#include <QAccessibleWidget>

class QLineEdit;
class QTextLayout;
class QTextLine;

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    // Whether textChanged and returnPressed are registered as controlling
    // signals yet: they are when the relations are first asked for, not when
    // the interface is made, which Qt does for every field that changes, a
    // tool listening or not, and which finding the two signals by name
    // cost most of.
    mutable bool ControllingSignalsAdded = false;

    QLineEdit* lineEdit() const;
    // Every write of a tool: the characters from start to end replaced by
    // text, by the rules above.
    void write(int start, int end, const QString& text);
    // For the searches around an offset: whether the text is hidden (then
    // both offsets are -1), and the offset with -2 read as the caret.
    bool textHidden(int* startOffset, int* endOffset) const;
    int offsetOrCaret(int offset) const;
    // The field's text laid out in one line as the field lays it out.
    QTextLine layOut(QTextLayout& layout) const;
    // Where that line starts in the field, in whole pixels from the field's
    // left edge (negative when the text is scrolled to the left).
    int layoutShift(const QTextLine& line) const;
};

// Makes LineEditAccessible the interface of every line edit whose interface
// is asked for from now on (not of the line edit inside a spin box, for
// which Qt's spin box interface speaks). The fields call it when they are
// made, before any interface of theirs exists; calls after the first do
// nothing.
void installLineEditAccessible();
