// What assistive tools see of a line edit and what their writes do
// (LineEditAccessible.h), and the factory that gives every line edit this
// interface.
#include "shell/widgets/LineEditAccessible.h"

#include "shell/widgets/CharsetEdit.h"
#include "shell/widgets/TemplateEdit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextLayout>
#include <QValidator>

#include <cmath>

namespace {

QAccessibleInterface* lineEditAccessible(const QString& className, QObject* object) {
    // Qt's spin box interface speaks for the line edit inside a spin box.
    if (className == QLatin1String("QLineEdit") && object != nullptr && object->isWidgetType() &&
        object->objectName() != QLatin1String("qt_spinbox_lineedit")) {
        return new LineEditAccessible(static_cast<QLineEdit*>(object));
    }
    return nullptr;
}

// The caret and the selection of a field, to be put back when a write
// changes nothing.
struct CaretAndSelection {
    explicit CaretAndSelection(const QLineEdit* edit) : caret(edit->cursorPosition()), anchor(caret) {
        if (edit->hasSelectedText()) {
            anchor = caret == edit->selectionStart() ? edit->selectionEnd() : edit->selectionStart();
        }
    }
    void restore(QLineEdit* edit) const {
        if (anchor == caret) {
            edit->deselect();
            edit->setCursorPosition(caret);
        } else {
            edit->setSelection(anchor, caret - anchor);
        }
    }
    int caret;
    int anchor;
};

// Selects start to end, or puts the caret at start when they are equal.
void selectRange(QLineEdit* edit, int start, int end) {
    if (start == end) {
        edit->deselect();
        edit->setCursorPosition(start);
    } else {
        edit->setSelection(start, end - start);
    }
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
LineEditAccessible::relations(QAccessible::Relation match) const {
    if ((match & QAccessible::Controlled) && !ControllingSignalsAdded) {
        // Registering changes no state a caller sees but these relations.
        auto* self = const_cast<LineEditAccessible*>(this);
        self->addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        self->addControllingSignal(QStringLiteral("returnPressed()"));
        ControllingSignalsAdded = true;
    }
    return QAccessibleWidget::relations(match);
}

QLineEdit* LineEditAccessible::lineEdit() const {
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    QString result;
    if (t == QAccessible::Value) {
        if (lineEdit()->echoMode() == QLineEdit::Normal) {
            result = lineEdit()->text();
        } else if (lineEdit()->echoMode() != QLineEdit::NoEcho) {
            result = QString(lineEdit()->text().size(), QLatin1Char('*'));
        }
    }
    if (result.isEmpty()) {
        result = QAccessibleWidget::text(t);
    }
    if (result.isEmpty() && t == QAccessible::Description) {
        result = lineEdit()->placeholderText();
    }
    return result;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    write(0, static_cast<int>(lineEdit()->text().size()), text);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State current = QAccessibleWidget::state();
    const QLineEdit* edit = lineEdit();
    if (edit->isReadOnly()) {
        current.readOnly = true;
    } else {
        current.editable = true;
    }
    if (edit->echoMode() != QLineEdit::Normal) {
        current.passwordEdit = true;
    }
    // Its text can be selected; the field itself is no item of a list a
    // reader could select, and its context menu is no popup it opens.
    current.selectableText = true;
    return current;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return lineEdit()->isReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

// ---- writing ----

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    write(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    write(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    write(startOffset, endOffset, text);
}

void LineEditAccessible::write(int start, int end, const QString& text) {
    QLineEdit* edit = lineEdit();
    if (edit->isReadOnly() || !edit->isEnabled()) {
        return;
    }
    const QString before = edit->text();
    const int length = static_cast<int>(before.size());
    start = qBound(0, start, length);
    end = qBound(start, end, length);
    const QString whole = before.left(start) + text + before.mid(end);
    const CaretAndSelection was(edit);

    if (auto* charset = qobject_cast<CharsetEdit*>(edit)) {
        // As a paste over the range: filtered to the set, and refused when
        // it does not fit in the typing limit.
        selectRange(charset, start, end);
        charset->insert(text);
        if (charset->text() == before) {
            was.restore(charset);
        }
        return;
    }
    if (auto* pattern = qobject_cast<TemplateEdit*>(edit)) {
        if (whole.isEmpty() || whole.size() == before.size()) {
            // A whole text, read by the field as one set through QLineEdit.
            edit->setText(whole);
            return;
        }
        selectRange(pattern, start, end);
        pattern->insertCharacters(text);
        if (pattern->text() == before) {
            was.restore(pattern);
        }
        return;
    }
    if (const QValidator* validator = edit->validator()) {
        QString checked = whole;
        int position = static_cast<int>(checked.size());
        if (validator->validate(checked, position) != QValidator::Acceptable) {
            return;
        }
    }
    edit->setText(whole);
}

// ---- reading ----

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    // A line edit has one selection at most.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        lineEdit()->deselect();
    }
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int LineEditAccessible::cursorPosition() const {
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset || lineEdit()->echoMode() != QLineEdit::Normal) {
        return QString();
    }
    return lineEdit()->text().mid(startOffset, endOffset - startOffset);
}

// A field whose text is not shown as it is has no text around an offset.
bool LineEditAccessible::textHidden(int* startOffset, int* endOffset) const {
    if (lineEdit()->echoMode() == QLineEdit::Normal) {
        return false;
    }
    *startOffset = *endOffset = -1;
    return true;
}

// An offset of -2 stands for the caret.
int LineEditAccessible::offsetOrCaret(int offset) const {
    return offset == -2 ? cursorPosition() : offset;
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    if (textHidden(startOffset, endOffset)) {
        return QString();
    }
    return QAccessibleTextInterface::textBeforeOffset(offsetOrCaret(offset), boundaryType, startOffset,
                                                      endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    if (textHidden(startOffset, endOffset)) {
        return QString();
    }
    return QAccessibleTextInterface::textAfterOffset(offsetOrCaret(offset), boundaryType, startOffset,
                                                     endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    if (textHidden(startOffset, endOffset)) {
        return QString();
    }
    return QAccessibleTextInterface::textAtOffset(offsetOrCaret(offset), boundaryType, startOffset,
                                                  endOffset);
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(lineEdit()->text().size());
}

// The field lays its text out in one line (trailing blanks included) and
// draws that line shifted by a whole number of pixels: its margins, the
// alignment and how far the text is scrolled. The same layout made here
// gives each character's place within the line.
QTextLine LineEditAccessible::layOut(QTextLayout& layout) const {
    QTextOption option = layout.textOption();
    option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setFont(lineEdit()->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

// The shift follows from where the field puts the caret for a point
// (cursorPositionAt): the first pixel at which it puts the caret at the
// caret's position rather than before it lies next to the middle between
// the two in the line. The search covers the line's width beyond either
// edge of the field, however far the text is scrolled; of the two whole
// shifts that middle allows, the one at which the line itself changes
// over at that pixel is taken.
int LineEditAccessible::layoutShift(const QTextLine& line) const {
    QLineEdit* edit = lineEdit();
    const int caret = qBound(1, edit->cursorPosition(), line.textLength());
    const int y = edit->height() / 2;
    const int reach = edit->width() + static_cast<int>(std::ceil(line.naturalTextWidth())) + 1;
    int low = -reach;
    int high = reach;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (edit->cursorPositionAt(QPoint(middle, y)) >= caret) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    const int shift =
        low - static_cast<int>(std::ceil((line.cursorToX(caret - 1) + line.cursorToX(caret)) / 2));
    if (line.xToCursor(low - shift) >= caret && line.xToCursor(low - 1 - shift) < caret) {
        return shift;
    }
    return shift - 1;
}

// A field that is not on the screen has no character on it.
QRect LineEditAccessible::characterRect(int offset) const {
    QLineEdit* edit = lineEdit();
    const QString shown = edit->displayText();
    if (offset < 0 || offset >= shown.size() || edit->echoMode() == QLineEdit::NoEcho || !edit->isVisible()) {
        return QRect();
    }
    QTextLayout layout(shown);
    const QTextLine line = layOut(layout);
    if (!line.isValid()) {
        return QRect();
    }
    const qreal from = line.cursorToX(offset);
    const qreal to = line.cursorToX(offset + 1);
    const int width = static_cast<int>(std::lround(std::abs(to - from)));
    if (width == 0) {
        return QRect();
    }
    const int left = layoutShift(line) + static_cast<int>(std::lround(std::min(from, to)));
    const QRect caretRect = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QRect result(left, caretRect.top(), width, QFontMetrics(edit->font()).height());
    result.moveTo(edit->mapToGlobal(result.topLeft()));
    return result;
}

// The character the point lies on, where the field draws it; a point beyond
// either end of the text gives the end it lies beyond.
int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    QLineEdit* edit = lineEdit();
    const QString shown = edit->displayText();
    const QPoint local = edit->mapFromGlobal(point);
    if (shown.isEmpty()) {
        return edit->cursorPositionAt(local);
    }
    QTextLayout layout(shown);
    const QTextLine line = layOut(layout);
    if (!line.isValid()) {
        return edit->cursorPositionAt(local);
    }
    // The middle of the pixel, so that the pixel on which a character
    // starts belongs to it.
    return line.xToCursor(local.x() - layoutShift(line) + 0.5, QTextLine::CursorOnCharacter);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

// A line edit's text is of one font and colour throughout.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return QString();
}

void installLineEditAccessible() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(lineEditAccessible);
        return true;
    }();
}
