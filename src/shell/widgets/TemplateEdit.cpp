// The line edit bound to a text template (TemplateEdit.h): the template and
// mask notations, typing, deleting and pasting into the input positions (a
// drop is refused), and the text shown while editing.
#include "shell/widgets/TemplateEdit.h"
#include "shell/widgets/LineEditAccessible.h"
#include "shell/widgets/UnshapedText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

namespace {

const QChar DigitMark = QLatin1Char('#');
const QChar BlankMark = QLatin1Char('_');
const QChar Blank = QLatin1Char(' ');

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isDecimalMark(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// A point and a comma both mark decimals: a text written in the other
// locale ("12,5" where the template has "12.5") is placed the same way.
bool bothDecimalMarks(QChar a, QChar b) {
    return isDecimalMark(a) && isDecimalMark(b);
}

// A point or comma with a digit on either side is the decimal mark of a
// number; one before a blank or after a letter separates list items.
bool decimalMarkAt(const QString& text, qsizetype k) {
    return isDecimalMark(text.at(k)) && k > 0 && isAsciiDigit(text.at(k - 1)) && k + 1 < text.size() &&
           isAsciiDigit(text.at(k + 1));
}

// A point or comma between digits, also among blanks as the fields write
// it ("21 . 80000"): the decimal mark of a number.
bool decimalMarkAmongBlanksAt(const QString& text, qsizetype k) {
    if (!isDecimalMark(text.at(k))) {
        return false;
    }
    qsizetype before = k - 1;
    while (before >= 0 && text.at(before) == QLatin1Char(' ')) {
        --before;
    }
    qsizetype after = k + 1;
    while (after < text.size() && text.at(after) == QLatin1Char(' ')) {
        ++after;
    }
    return before >= 0 && isAsciiDigit(text.at(before)) && after < text.size() &&
           isAsciiDigit(text.at(after));
}

// An 'e' or 'E' after the digits of a number and before a digit, with or
// without a sign ("1e308", "2.5E-3", "4e+2", "6e−1"): the exponent of a
// number in scientific notation.
bool exponentAt(const QString& text, qsizetype k) {
    const QChar c = text.at(k);
    if ((c != QLatin1Char('e') && c != QLatin1Char('E')) || k == 0) {
        return false;
    }
    qsizetype before = k - 1;
    if (isDecimalMark(text.at(before)) && before > 0) {
        --before; // "1.e5"
    }
    if (!isAsciiDigit(text.at(before))) {
        return false;
    }
    qsizetype after = k + 1;
    if (after < text.size() && (text.at(after) == QLatin1Char('+') || text.at(after) == QLatin1Char('-') ||
                                text.at(after) == QChar(0x2212))) {
        ++after;
    }
    return after < text.size() && isAsciiDigit(text.at(after));
}

// A minus, the hyphen or the typographic one, right before a digit.
bool minusBeforeDigitAt(const QString& text, qsizetype k) {
    const QChar c = text.at(k);
    return (c == QLatin1Char('-') || c == QChar(0x2212)) && k + 1 < text.size() &&
           isAsciiDigit(text.at(k + 1));
}

// What separates the numbers of a coordinate written without its signs:
// blanks, and the colon or dash of "52:21:48" and "52-21-48".
bool separatesNumbers(QChar c) {
    return c.isSpace() || c == QLatin1Char(':') || c == QLatin1Char('-');
}

QString withShortcut(const QString& text, QKeySequence::StandardKey key) {
    const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
    return keys.isEmpty() ? text : text + QLatin1Char('\t') + keys;
}

} // namespace

TemplateEdit::TemplateEdit(QWidget* parent) : QLineEdit(parent) {
    installLineEditAccessible();
    setUnshapedText(this);
    // Characters are never moved around, so dragging text in or out and the
    // line edit's own undo stack have no place here.
    setDragEnabled(false);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &TemplateEdit::onBaseTextChanged);
}

namespace {

// Sets a flag for the lifetime of a scope.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : Flag(flag), Old(flag) { Flag = true; }
    ~ScopedFlag() { Flag = Old; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& Flag;
    bool Old;
};

} // namespace

void TemplateEdit::setTemplate(const QString& pattern) {
    QVector<Position> classes(pattern.size(), Position::Literal);
    QString literals = pattern;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == DigitMark) {
            classes[i] = Position::Digit;
            literals[i] = Blank;
        }
    }
    AlignEnd = false;
    useTemplate(pattern, classes, QVector<bool>(pattern.size(), false), literals, false);
}

void TemplateEdit::setMask(const QString& mask) {
    QVector<Position> classes;
    QVector<bool> upper;
    QString literals;
    bool upperFromHere = false;
    bool alignEnd = false;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar m = mask.at(i);
        Position kind = Position::Literal;
        QChar literal = m;
        if (m == QLatin1Char('!')) {
            alignEnd = true;
            continue;
        }
        if (m == QLatin1Char('>')) {
            upperFromHere = true;
            continue;
        }
        if (m == QLatin1Char('\\') && i + 1 < mask.size()) {
            literal = mask.at(++i);
        } else if (m == QLatin1Char('9') || m == DigitMark) {
            kind = Position::Digit;
        } else if (m == QLatin1Char('c')) {
            kind = Position::Any;
        }
        classes.append(kind);
        upper.append(upperFromHere);
        literals.append(kind == Position::Literal ? literal : Blank);
    }
    AlignEnd = alignEnd;
    useTemplate(mask, classes, upper, literals, true);
}

void TemplateEdit::useTemplate(const QString& pattern, const QVector<Position>& classes,
                               const QVector<bool>& upper, const QString& literals, bool isMask) {
    const ScopedFlag program(ProgramWrite);
    Pattern = pattern;
    LiteralsTyped = isMask;
    Classes = classes;
    Upper = upper;
    Literals = literals;
    InputPositions.clear();
    for (int i = 0; i < Classes.size(); ++i) {
        if (Classes.at(i) != Position::Literal) {
            InputPositions.append(i);
        }
    }
    const int caret = firstStop();
    commit(Literals, caret, caret);
}

void TemplateEdit::setTemplateText(const QString& text) {
    const ScopedFlag program(ProgramWrite);
    const int caret = stopAtOrAfter(cursorPosition());
    commit(aligned(text), caret, caret);
}

QString TemplateEdit::aligned(const QString& text) const {
    if (AlignEnd && text.size() < Literals.size()) {
        return QString(Literals.size() - text.size(), Blank) + text;
    }
    return text;
}

bool TemplateEdit::fitsTemplate(const QString& text) const {
    const QString placed = aligned(text);
    if (placed.size() > Literals.size()) {
        return false;
    }
    for (int i = 0; i < placed.size(); ++i) {
        const QChar c = placed.at(i);
        if (isInputPosition(i) ? !(c == Blank || c == BlankMark || takes(i, c)) : c != Literals.at(i)) {
            return false;
        }
    }
    return true;
}

bool TemplateEdit::takes(int index, QChar c) const {
    if (!isInputPosition(index) || c == Blank || c == BlankMark) {
        return false;
    }
    if (Classes.at(index) == Position::Digit) {
        return isAsciiDigit(c);
    }
    // Any character that stays on one line: a line or paragraph separator
    // counts as printable, but would break the field's text (and a METAR
    // line made of it) in two.
    return c.isPrint() && c.category() != QChar::Separator_Line && c.category() != QChar::Separator_Paragraph;
}

QChar TemplateEdit::stored(int index, QChar c) const {
    return Upper.value(index, false) ? c.toUpper() : c;
}

// ---- caret stops ----

bool TemplateEdit::isInputPosition(int index) const {
    return index >= 0 && index < Classes.size() && Classes.at(index) != Position::Literal;
}

int TemplateEdit::firstStop() const {
    return InputPositions.isEmpty() ? 0 : InputPositions.first();
}

int TemplateEdit::lastStop() const {
    return InputPositions.isEmpty() ? 0 : InputPositions.last() + 1;
}

int TemplateEdit::nextStop(int caret) const {
    for (int position : InputPositions) {
        if (position > caret) {
            return position;
        }
    }
    return lastStop();
}

int TemplateEdit::previousStop(int caret) const {
    if (caret > lastStop()) {
        return lastStop();
    }
    for (int i = InputPositions.size() - 1; i >= 0; --i) {
        if (InputPositions.at(i) < caret) {
            return InputPositions.at(i);
        }
    }
    return firstStop();
}

int TemplateEdit::previousGroupStart(int caret) const {
    int stop = previousStop(caret);
    while (stop > firstStop() && isInputPosition(stop - 1)) {
        --stop;
    }
    return stop;
}

int TemplateEdit::nextGroupStart(int caret) const {
    int stop = nextStop(caret);
    while (stop < lastStop() && isInputPosition(stop - 1)) {
        stop = nextStop(stop);
    }
    return stop;
}

int TemplateEdit::stopAtOrAfter(int caret) const {
    return isInputPosition(caret) || caret == lastStop() ? caret : nextStop(caret);
}

int TemplateEdit::stopAtOrBefore(int caret) const {
    return isInputPosition(caret) || caret == lastStop() ? caret : previousStop(caret);
}

// ---- selection and caret ----

void TemplateEdit::selectionBounds(int& start, int& end) const {
    if (hasSelectedText()) {
        start = selectionStart();
        end = selectionEnd();
    } else {
        start = end = cursorPosition();
    }
}

int TemplateEdit::anchorPosition() const {
    if (!hasSelectedText()) {
        return cursorPosition();
    }
    const int start = selectionStart();
    return cursorPosition() == start ? selectionEnd() : start;
}

void TemplateEdit::moveCaret(int position, bool keepAnchor) {
    const int anchor = keepAnchor ? anchorPosition() : position;
    if (anchor == position) {
        setCursorPosition(position);
    } else {
        setSelection(anchor, position - anchor);
        offerSelection();
    }
}

// Where there is a selection clipboard (X11), whatever is selected is
// offered to the middle button of every program. QLineEdit offers the text
// it shows, blank marks and all; the field offers its text, as copy() does.
void TemplateEdit::offerSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard && clipboard->supportsSelection() && hasSelectedText()) {
        clipboard->setText(TemplateText.mid(selectionStart(), selectedText().size()), QClipboard::Selection);
    }
}

// ---- editing ----

void TemplateEdit::clearRange(QString& text, int start, int end) const {
    for (int position : InputPositions) {
        if (position >= start && position < end) {
            text[position] = Blank;
        }
    }
}

int TemplateEdit::typingPosition() const {
    int start = 0;
    int end = 0;
    selectionBounds(start, end);
    const int position = stopAtOrAfter(start);
    return isInputPosition(position) ? position : -1;
}

// A blank empties the position; a character the position does not take is
// ignored and leaves caret and selection alone. In a mask, the literal the
// caret has just passed, typed as well ("15 12:30" into "DD HH:MM"), is
// taken as that literal and changes nothing.
void TemplateEdit::typeCharacters(const QString& text) {
    for (QChar c : text) {
        const int behind = cursorPosition() - 1;
        if (LiteralsTyped && !hasSelectedText() && behind >= 0 && behind < Literals.size() &&
            !isInputPosition(behind) && Literals.at(behind) == c) {
            continue;
        }
        const int position = typingPosition();
        if (c == Blank || (position >= 0 && takes(position, c))) {
            typeCharacter(c);
        }
    }
}

void TemplateEdit::typeCharacter(QChar c) {
    QString text = TemplateText;
    int start = 0;
    int end = 0;
    selectionBounds(start, end);
    clearRange(text, start, end);
    int caret = stopAtOrAfter(start);
    if (isInputPosition(caret)) {
        text[caret] = c == Blank ? Blank : stored(caret, c);
        caret = nextStop(caret);
    }
    commit(text, caret);
}

void TemplateEdit::removeSelectedDigits() {
    int start = 0;
    int end = 0;
    selectionBounds(start, end);
    QString text = TemplateText;
    clearRange(text, start, end);
    commit(text, stopAtOrAfter(start));
}

void TemplateEdit::backspace() {
    if (hasSelectedText()) {
        removeSelectedDigits();
        return;
    }
    const int caret = cursorPosition();
    for (int i = InputPositions.size() - 1; i >= 0; --i) {
        const int position = InputPositions.at(i);
        if (position < caret) {
            QString text = TemplateText;
            text[position] = Blank;
            commit(text, position);
            return;
        }
    }
}

void TemplateEdit::deleteForward() {
    if (hasSelectedText()) {
        removeSelectedDigits();
        return;
    }
    const int caret = stopAtOrAfter(cursorPosition());
    QString text = TemplateText;
    if (isInputPosition(caret)) {
        text[caret] = Blank;
    }
    commit(text, caret);
}

// A text written with the template's own separators (copied from another
// coordinate field, "052°   30'   00 . 00000\"", or "8.86") is read group by
// group: each stretch of the text up to the separator that follows a group
// of input positions goes into that group, so that a group of another width
// keeps its value. A number fills its group from the right ("052" into two
// positions drops the leading zero, "5" leaves a blank in front); after a
// decimal separator the digits fill it from the left ("12.5" gives 5____,
// surplus zeros at the end dropped). A stretch with no character for its
// group leaves the group alone. Returns NotGrouped, changing nothing, when
// the text has none of the separators or, in a template without a fraction,
// a stretch does not fit its group (the text is then placed digit by digit),
// and Refused when it is of another shape than a template with a fraction
// (see TemplateEdit.h).
TemplateEdit::Placing TemplateEdit::placeGroups(const QString& characters, int from, QString& text,
                                                int& caret) const {
    struct Group {
        int first;
        int width;
        QString after; // the literals up to the next group
        bool fraction;
    };
    QVector<Group> groups;
    QString before;
    for (int i = 0; i < Classes.size();) {
        if (!isInputPosition(i)) {
            before.append(Literals.at(i++));
            continue;
        }
        Group group{i, 0, QString(), before.contains(QLatin1Char('.')) || before.contains(QLatin1Char(','))};
        while (i < Classes.size() && isInputPosition(i)) {
            ++i;
        }
        group.width = i - group.first;
        before.clear();
        while (i < Classes.size() && !isInputPosition(i)) {
            before.append(Literals.at(i++));
        }
        group.after = before;
        groups.append(group);
    }
    int g = 0;
    while (g < groups.size() && groups.at(g).first + groups.at(g).width <= from) {
        ++g;
    }
    // The stretch of text for each group from g on.
    QStringList parts;
    QString part;
    QChar partEnd; // the last character of part other than a blank
    bool separated = false;
    // Where each group's separator last occurs in the text, looked up once:
    // asking for every character would take a long paste quadratic time.
    QVector<qsizetype> lastSeparator(groups.size(), -2);
    qsizetype k = 0;
    for (; k < characters.size() && g + parts.size() < groups.size(); ++k) {
        const QString& after = groups.at(g + parts.size()).after;
        const QString trimmed = after.trimmed();
        const QChar separator = trimmed.isEmpty() ? (after.isEmpty() ? QChar() : Blank) : trimmed.at(0);
        const QChar c = characters.at(k);
        // The other decimal mark separates the fraction where a digit
        // follows it, a digit or nothing of its stretch comes before it
        // ("2,5", ",5") and the template's own mark does not come later: not
        // the comma after a sign ("52°, 30', 12.5", "30'N, 13°24'E") or one
        // before the point ("52°,30',12.5"). Between digits it may stand
        // among blanks, as the fields write it ("48 , 50000" copied where
        // the template has a point).
        const auto separatorLater = [&] {
            qsizetype& last = lastSeparator[g + parts.size()];
            if (last == -2) {
                last = characters.lastIndexOf(separator);
            }
            return last > k;
        };
        const auto betweenDigits = [&] {
            if (k + 1 < characters.size() && isAsciiDigit(characters.at(k + 1)) &&
                (part.isEmpty() || isAsciiDigit(part.back()))) {
                return true;
            }
            if (!isAsciiDigit(partEnd)) {
                return false;
            }
            qsizetype next = k + 1;
            while (next < characters.size() && characters.at(next) == Blank) {
                ++next;
            }
            return next < characters.size() && isAsciiDigit(characters.at(next));
        };
        const bool otherMark =
            c != separator && bothDecimalMarks(c, separator) && betweenDigits() && !separatorLater();
        if (separator.isNull() || !(c == separator || otherMark)) {
            part.append(c);
            if (c != Blank) {
                partEnd = c;
            }
            continue;
        }
        // The rest of the literals as written belongs to no group.
        for (qsizetype r = after.indexOf(separator) + 1;
             r < after.size() && k + 1 < characters.size() && characters.at(k + 1) == after.at(r); ++r) {
            ++k;
        }
        parts.append(part);
        part.clear();
        partEnd = QChar();
        separated = true;
    }
    if (!separated) {
        return Placing::NotGrouped;
    }
    const bool filled = g + parts.size() == groups.size();
    if (!filled) {
        parts.append(part);
    }
    if (hasFractionGroup()) {
        // Where the template has a fraction, a number of another shape would
        // land in the wrong digits: a fraction in a group that has none
        // ("52°21.8'", "4.9°", or among blanks as the fields write it,
        // "052°   21 , 80000'"), digits after a sign of the template within
        // one stretch or beyond its last group (a second coordinate).
        QString signs;
        for (const Group& group : groups) {
            const QString trimmed = group.after.trimmed();
            if (!trimmed.isEmpty()) {
                signs.append(trimmed.at(0));
            }
        }
        for (qsizetype p = 0; p < parts.size(); ++p) {
            const QString& stretch = parts.at(p);
            bool afterSign = false;
            for (qsizetype i = 0; i < stretch.size(); ++i) {
                if ((!groups.at(g + p).fraction && decimalMarkAmongBlanksAt(stretch, i)) ||
                    (afterSign && isAsciiDigit(stretch.at(i)))) {
                    return Placing::Refused;
                }
                afterSign = afterSign || signs.contains(stretch.at(i));
            }
        }
        for (; filled && k < characters.size(); ++k) {
            if (isAsciiDigit(characters.at(k))) {
                return Placing::Refused;
            }
        }
    }
    QString placed = text;
    int end = -1;
    for (qsizetype p = 0; p < parts.size(); ++p) {
        const Group& group = groups.at(g + p);
        QString taken;
        for (QChar c : parts.at(p)) {
            bool groupTakes = false;
            for (int i = 0; i < group.width; ++i) {
                groupTakes = groupTakes || takes(group.first + i, c);
            }
            if (groupTakes) {
                taken.append(c);
            }
        }
        if (taken.isEmpty()) {
            continue;
        }
        while (taken.size() > group.width && !group.fraction && taken.startsWith(QLatin1Char('0'))) {
            taken.remove(0, 1);
        }
        // Digits of a fraction beyond its positions are dropped, as typing
        // them would: "48.123456" keeps 48.12345 whatever the degrees.
        if (group.fraction && taken.size() > group.width) {
            taken.truncate(group.width);
        }
        if (taken.size() > group.width) {
            // Digit by digit a whole number too wide for its group would
            // spill into the next: "180°00'00\"" in a latitude as 18°.
            return hasFractionGroup() ? Placing::Refused : Placing::NotGrouped;
        }
        const bool fromRight = !group.fraction && Classes.at(group.first) == Position::Digit;
        const int offset = fromRight ? group.width - static_cast<int>(taken.size()) : 0;
        for (int i = 0; i < group.width; ++i) {
            const int position = group.first + i;
            const int index = i - offset;
            const QChar c = index >= 0 && index < taken.size() ? taken.at(index) : Blank;
            if (c != Blank && !takes(position, c)) {
                return Placing::NotGrouped;
            }
            placed[position] = c == Blank ? Blank : stored(position, c);
        }
        end = group.first + group.width;
    }
    if (end < 0) {
        return Placing::NotGrouped;
    }
    text = placed;
    caret = stopAtOrAfter(end);
    return Placing::Placed;
}

bool TemplateEdit::startsFraction(int position) const {
    if (!isInputPosition(position)) {
        return false;
    }
    for (int i = position - 1; i >= 0 && !isInputPosition(i); --i) {
        if (isDecimalMark(Literals.at(i))) {
            return true;
        }
    }
    return false;
}

bool TemplateEdit::inFraction(int position) const {
    int first = position;
    while (isInputPosition(first - 1)) {
        --first;
    }
    return startsFraction(first);
}

bool TemplateEdit::takesLetters() const {
    for (int position : InputPositions) {
        if (Classes.at(position) == Position::Any) {
            return true;
        }
    }
    return false;
}

bool TemplateEdit::hasFractionGroup() const {
    for (int position : InputPositions) {
        if (startsFraction(position)) {
            return true;
        }
    }
    return false;
}

// Prime and double prime as typeset (52°21′48″), the typographic quotes a
// word processor puts in their place and the ordinal º of some keyboards
// stand for the template's minute, second and degree signs.
QString TemplateEdit::withTemplateSigns(const QString& text) const {
    QString signs = text;
    for (QChar& c : signs) {
        QChar sign;
        switch (c.unicode()) {
        case 0x2032: // prime
        case 0x02B9: // modifier letter prime
        case 0x2019: // right single quotation mark
        case 0x2018:
        case 0x00B4: // acute accent
            sign = QLatin1Char('\'');
            break;
        case 0x2033: // double prime
        case 0x02BA:
        case 0x201D: // right double quotation mark
        case 0x201C:
            sign = QLatin1Char('"');
            break;
        case 0x00BA: // masculine ordinal
        case 0x02DA: // ring above
            sign = QChar(0x00B0);
            break;
        default:
            continue;
        }
        if (Literals.contains(sign)) {
            c = sign;
        }
    }
    return signs;
}

void TemplateEdit::insertCharacters(const QString& pasted) {
    if (isReadOnly()) {
        return;
    }
    const QString characters = withTemplateSigns(pasted);
    if (Check && !Check(characters)) {
        emit pasteRefused();
        return;
    }
    // A number in scientific notation would lose the letter of its
    // exponent where the positions take digits only and read as other
    // digits: "1e308" in a longitude as 130° 8', "5E3" in a wind speed as 53.
    if (!takesLetters()) {
        for (qsizetype k = 0; k < characters.size(); ++k) {
            if (exponentAt(characters, k)) {
                emit pasteRefused();
                return;
            }
        }
    }
    QString text = TemplateText;
    int start = 0;
    int end = 0;
    selectionBounds(start, end);
    clearRange(text, start, end);
    int caret = start;
    switch (placeGroups(characters, stopAtOrAfter(start), text, caret)) {
    case Placing::Placed:
        commit(text, caret);
        return;
    case Placing::Refused:
        emit pasteRefused();
        return;
    case Placing::NotGrouped:
        break;
    }
    // Digit by digit, a decimal mark must meet the template's own: "52.3667"
    // would otherwise read as 52° 36' 67", "13.4" in a longitude as 134°.
    // Blanks between numbers must meet the start of a whole group: "13 24
    // 00" in a longitude would read as 132° 40', and "52 21 48" in degrees
    // and decimal minutes as 52° 21.48'. So must a colon or dash: "1:23:45"
    // in a longitude would read as 123° 45'.
    const bool fractions = hasFractionGroup();
    bool taken = false; // a character of the text landed
    bool digitBefore = false; // the last character taken was a digit
    bool blanksAfterDigit = false; // and only separators came after it
    bool gapAfterDigit = false;    // a character not taken came after a digit
    int last = -1;                 // the position the last character landed in
    for (qsizetype k = 0; k < characters.size(); ++k) {
        const QChar c = characters.at(k);
        caret = stopAtOrAfter(caret);
        if (!isInputPosition(caret)) {
            // A number cut at the field's end would read as another, "10000"
            // in four digits as 1000; a fraction only loses its surplus
            // digits, as typing them would.
            if (digitBefore && !blanksAfterDigit && isAsciiDigit(c) && !inFraction(last)) {
                emit pasteRefused();
                return;
            }
            break;
        }
        if (fractions && decimalMarkAt(characters, k) && !startsFraction(caret)) {
            emit pasteRefused();
            return;
        }
        if (!takes(caret, c)) {
            // Where only some positions take letters ("c99"), an exponent
            // that lands on a digit position would be dropped the same way.
            if (exponentAt(characters, k)) {
                emit pasteRefused();
                return;
            }
            // Where the template has no fraction, the digits after a decimal
            // mark would join the whole number ("1.5" in a wind speed as 15,
            // "2,5" as 25), and a minus in front of the number would be lost
            // ("-5" as 5). Digits after the mark that no longer fit are
            // dropped as before: "1013.25" in four digits keeps 1013.
            if (!fractions &&
                (decimalMarkAt(characters, k) || (!taken && minusBeforeDigitAt(characters, k)))) {
                emit pasteRefused();
                return;
            }
            gapAfterDigit = gapAfterDigit || digitBefore;
            blanksAfterDigit = separatesNumbers(c) && digitBefore;
            digitBefore = blanksAfterDigit;
            continue;
        }
        // Where the template has no fraction, two numbers would join into
        // one within a group: "15/10" in a visibility as 1510 m, "1 5" in a
        // wind speed as 15. A number that starts the next group is taken
        // ("1512 30" as 15 12:30).
        if (!fractions && gapAfterDigit && isAsciiDigit(c) && isInputPosition(caret - 1)) {
            emit pasteRefused();
            return;
        }
        if (fractions && blanksAfterDigit && isAsciiDigit(c) &&
            (isInputPosition(caret - 1) || startsFraction(caret))) {
            emit pasteRefused();
            return;
        }
        digitBefore = isAsciiDigit(c);
        blanksAfterDigit = false;
        gapAfterDigit = false;
        taken = true;
        text[caret] = stored(caret, c);
        last = caret;
        caret = nextStop(caret);
    }
    // A text none of whose characters the positions take (a word, digits
    // of another script) leaves a selection as it is, as such a key typed
    // over it does. An empty text, or one of blanks only (what Ctrl+C copies
    // from empty positions), deletes the selected digits, as Delete or Space
    // typed over them does.
    const bool onlyBlanks =
        std::all_of(characters.cbegin(), characters.cend(), [](QChar c) { return c.isSpace(); });
    if ((start == end && text == TemplateText) || (!taken && !onlyBlanks)) {
        return; // nothing pasted, leave the caret alone
    }
    commit(text, stopAtOrAfter(caret));
}

void TemplateEdit::paste() {
    if (const QClipboard* clipboard = QGuiApplication::clipboard()) {
        insertCharacters(clipboard->text());
    }
}

void TemplateEdit::copy() const {
    int start = 0;
    int end = 0;
    selectionBounds(start, end);
    if (start < end) {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->setText(TemplateText.mid(start, end - start));
        }
    }
}

void TemplateEdit::cut() {
    if (isReadOnly() || !hasSelectedText()) {
        return;
    }
    copy();
    removeSelectedDigits();
}

void TemplateEdit::insert(const QString& text) {
    const ScopedFlag program(ProgramWrite);
    insertCharacters(text);
}

void TemplateEdit::clear() {
    const ScopedFlag program(ProgramWrite);
    const int caret = firstStop();
    commit(QString(), caret, caret); // every digit position empty
}

// ---- storing and drawing ----

void TemplateEdit::commit(const QString& text, int caret) {
    commit(text, caret, caret);
}

void TemplateEdit::commit(const QString& text, int anchor, int caret) {
    // Whatever comes in, the stored text keeps the template's shape.
    QString normalised = Literals;
    for (int position : InputPositions) {
        const QChar c = position < text.size() ? text.at(position) : Blank;
        normalised[position] = takes(position, c) ? stored(position, c) : Blank;
    }
    const QString old = TemplateText;
    TemplateText = normalised;
    render(anchor, caret);
    if (old != TemplateText) {
        emit templateTextChanged(TemplateText);
        if (KeyDepth == 0 && !ProgramWrite) {
            emit changedWithoutKey();
        } else if (KeyDepth > 0 && !ProgramWrite) {
            KeyChangeUnreleased = true;
        }
    }
}

QString TemplateEdit::displayText() const {
    if (!Editing) {
        return TemplateText;
    }
    QString shown = TemplateText;
    for (int position : InputPositions) {
        if (shown.at(position) == Blank) {
            shown[position] = BlankMark;
        }
    }
    return shown;
}

void TemplateEdit::render() {
    render(anchorPosition(), cursorPosition());
}

void TemplateEdit::render(int anchor, int caret) {
    const int length = TemplateText.size();
    anchor = qBound(0, anchor, length);
    caret = qBound(0, caret, length);
    Display = displayText();
    Rendering = true;
    if (QLineEdit::text() != Display) {
        // Also drops QLineEdit's undo history, so its undo can not restore
        // a text of another shape.
        QLineEdit::setText(Display);
    }
    if (anchor == caret) {
        setCursorPosition(caret);
    } else {
        setSelection(anchor, caret - anchor);
    }
    Rendering = false;
}

// A change that did not come from this class (QLineEdit's own slots called
// through a base pointer, e.g. setText or insert): a text of the template's
// length is read like setTemplateText, an empty text clears all positions,
// anything else is refused and the previous text restored. The program
// writes through setTemplateText; what comes this way is an assistive
// tool's edit (LineEditAccessible sets a whole text so), a change the user
// made.
void TemplateEdit::onBaseTextChanged(const QString& text) {
    if (Rendering || text == Display) {
        return;
    }
    const int caret = stopAtOrAfter(cursorPosition());
    if (text.isEmpty() || text.size() == Literals.size()) {
        commit(text, caret, caret);
    } else {
        render(caret, caret);
    }
}

// ---- events ----

void TemplateEdit::keyPressEvent(QKeyEvent* event) {
    ++KeyDepth;
    keyPress(event);
    --KeyDepth;
}

void TemplateEdit::keyPress(QKeyEvent* event) {
    const bool editable = !isReadOnly();
    event->accept();

    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        offerSelection();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        // no undo: nothing to do
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        int start = 0;
        int end = 0;
        selectionBounds(start, end);
        moveCaret(start < end ? stopAtOrBefore(start) : previousStop(cursorPosition()), false);
    } else if (event->matches(QKeySequence::MoveToNextChar)) {
        int start = 0;
        int end = 0;
        selectionBounds(start, end);
        moveCaret(start < end ? stopAtOrAfter(end) : nextStop(cursorPosition()), false);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        moveCaret(previousStop(cursorPosition()), true);
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        moveCaret(nextStop(cursorPosition()), true);
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        moveCaret(previousGroupStart(cursorPosition()), false);
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        moveCaret(nextGroupStart(cursorPosition()), false);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        moveCaret(previousGroupStart(cursorPosition()), true);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        moveCaret(nextGroupStart(cursorPosition()), true);
    } else if (event->matches(QKeySequence::MoveToStartOfLine) ||
               event->matches(QKeySequence::MoveToStartOfDocument)) {
        moveCaret(firstStop(), false);
    } else if (event->matches(QKeySequence::MoveToEndOfLine) ||
               event->matches(QKeySequence::MoveToEndOfDocument)) {
        moveCaret(lastStop(), false);
    } else if (event->matches(QKeySequence::SelectStartOfLine) ||
               event->matches(QKeySequence::SelectStartOfDocument)) {
        moveCaret(firstStop(), true);
    } else if (event->matches(QKeySequence::SelectEndOfLine) ||
               event->matches(QKeySequence::SelectEndOfDocument)) {
        moveCaret(lastStop(), true);
    } else if (event->key() == Qt::Key_Backspace) {
        if (editable) {
            backspace();
        }
    } else if (event->key() == Qt::Key_Delete) {
        if (editable) {
            deleteForward();
        }
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // returnPressed / editingFinished; the line edit does not change the
        // text on these keys.
        QLineEdit::keyPressEvent(event);
    } else {
        const QString text = event->text();
        bool printable = false;
        for (QChar c : text) {
            printable = printable || c.isPrint();
        }
        if (!printable) {
            // Cursor up/down, function keys, Escape, unhandled control
            // combinations: leave them to the parent.
            event->ignore();
            return;
        }
        if (editable) {
            typeCharacters(text);
        }
    }
}

void TemplateEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    KeyChangeUnreleased = false;
    emit keyReleased();
}

void TemplateEdit::focusInEvent(QFocusEvent* event) {
    Editing = true;
    QLineEdit::focusInEvent(event);
    if (hasSelectedText()) {
        render();
    } else {
        const int caret = stopAtOrAfter(cursorPosition());
        render(caret, caret);
    }
}

void TemplateEdit::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // A popup (e.g. the context menu) only borrows the focus.
    Editing = reason == Qt::PopupFocusReason;
    QLineEdit::focusOutEvent(event);
    render();
    // A fast typist's digit is often still down when Tab (or a click, or a
    // switch to another window) takes the focus away; its release goes
    // elsewhere, and what the field shows would never be read.
    if (KeyChangeUnreleased) {
        KeyChangeUnreleased = false;
        emit keyReleased();
    }
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        emit exited();
    }
}

void TemplateEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && !hasSelectedText()) {
        setCursorPosition(stopAtOrAfter(cursorPosition()));
    }
}

void TemplateEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        // X11 selection paste: only what the positions take, into the input
        // positions.
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard && clipboard->supportsSelection() && !isReadOnly()) {
            deselect();
            setCursorPosition(stopAtOrAfter(cursorPositionAt(event->position().toPoint())));
            insertCharacters(clipboard->text(QClipboard::Selection));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        offerSelection();
        if (!hasSelectedText()) {
            setCursorPosition(stopAtOrAfter(cursorPosition()));
        }
    }
}

void TemplateEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    offerSelection();
}

void TemplateEdit::contextMenuEvent(QContextMenuEvent* event) {
    // Built here rather than by createStandardContextMenu(), whose actions
    // call QLineEdit's own (non-virtual) editing slots.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selected = hasSelectedText();
    const bool editable = !isReadOnly();

    QAction* action = menu->addAction(withShortcut(QLineEdit::tr("Cu&t"), QKeySequence::Cut));
    action->setEnabled(editable && selected);
    connect(action, &QAction::triggered, this, &TemplateEdit::cut);

    action = menu->addAction(withShortcut(QLineEdit::tr("&Copy"), QKeySequence::Copy));
    action->setEnabled(selected);
    connect(action, &QAction::triggered, this, &TemplateEdit::copy);

    action = menu->addAction(withShortcut(QLineEdit::tr("&Paste"), QKeySequence::Paste));
    const QClipboard* clipboard = QGuiApplication::clipboard();
    action->setEnabled(editable && clipboard && !clipboard->text().isEmpty());
    connect(action, &QAction::triggered, this, &TemplateEdit::paste);

    action = menu->addAction(QLineEdit::tr("Delete"));
    action->setEnabled(editable && selected);
    connect(action, &QAction::triggered, this, &TemplateEdit::removeSelectedDigits);

    menu->addSeparator();
    action = menu->addAction(withShortcut(QLineEdit::tr("Select All"), QKeySequence::SelectAll));
    action->setEnabled(!Literals.isEmpty());
    connect(action, &QAction::triggered, this, [this] {
        selectAll();
        offerSelection();
    });

    menu->popup(event->globalPos());
    event->accept();
}

void TemplateEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed characters count; composition is not shown.
    if (!isReadOnly()) {
        typeCharacters(event->commitString());
    }
    event->accept();
}

void TemplateEdit::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}

void TemplateEdit::dragMoveEvent(QDragMoveEvent* event) {
    event->ignore();
}

void TemplateEdit::dropEvent(QDropEvent* event) {
    event->ignore();
}
