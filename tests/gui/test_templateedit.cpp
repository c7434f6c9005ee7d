// TemplateEdit: a line edit bound to a fixed text template ('#' = digit
// position). Driven with real key and mouse events on a shown, focused field.

#include "shell/widgets/TemplateEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <random>

namespace {

// The enumerators double as indexes into the empty[] and digits[] arrays of
// setTemplateStartsEmpty_data, so Latitude, Longitude and DegreesDecimalMinutes must keep the
// order 0, 1, 2 that those arrays are written in.
enum Kind { Latitude, Longitude, DegreesDecimalMinutes };

// The three coordinate templates; S stands for the decimal separator.
QString patternOf(Kind kind, QChar separator) {
    // Latitude is 23 characters long, with digit positions 0-1, 6-7, 12-13 and 17-21 and the
    // separator at 15. Longitude adds one degree digit, so it is 24 long and everything after the
    // degrees moves right by one. Degrees-and-decimal-minutes is 18 long, with the separator at
    // 10.
    QString pattern;
    switch (kind) {
    case Latitude:
        pattern = QStringLiteral("##°   ##'   ## S #####\"");
        break;
    case Longitude:
        pattern = QStringLiteral("###°   ##'   ## S #####\"");
        break;
    case DegreesDecimalMinutes:
        pattern = QStringLiteral("###°   ## S #####'");
        break;
    }
    // No pattern has any other 'S', so replacing every 'S' hits only the separator position.
    return pattern.replace(QLatin1Char('S'), separator);
}

// Expected texts in the tables are written with 'S' in the same way, so a single row serves both
// the point and the comma template.
QString withSeparator(QString text, QChar separator) {
    return text.replace(QLatin1Char('S'), separator);
}

// The default branch covers DegreesDecimalMinutes. The result only names data rows.
const char* kindName(Kind kind) {
    switch (kind) {
    case Latitude:
        return "latitude";
    case Longitude:
        return "longitude";
    default:
        return "degrees-minutes";
    }
}

// Every data function that loops over this array adds each of its rows twice, once with a point
// template and once with a comma template.
const QChar Separators[] = {QLatin1Char('.'), QLatin1Char(',')};

// Plays a small key script on the widget, tokens separated by blanks:
//   H E L R       Home End Left Right      SH SE SL SR  the same with Shift
//   CL CR         Ctrl+Left/Right           BS DEL       Backspace, Delete
//   ALL           Ctrl+A                    SP           space bar
//   t<text>       type the characters of <text>
void play(QWidget* widget, const QString& script) {
    // Empty parts are dropped, so doubled blanks in a script do nothing. A 't' token cannot
    // contain a blank, which is why a space bar press has its own token SP.
    const QStringList tokens = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        // Exact tokens are tested before the 't' prefix. A script word such as "tx" therefore
        // types 'x' and is never read as a command.
        if (token == "H") {
            QTest::keyClick(widget, Qt::Key_Home);
        } else if (token == "E") {
            QTest::keyClick(widget, Qt::Key_End);
        } else if (token == "L") {
            QTest::keyClick(widget, Qt::Key_Left);
        } else if (token == "R") {
            QTest::keyClick(widget, Qt::Key_Right);
        } else if (token == "SH") {
            QTest::keyClick(widget, Qt::Key_Home, Qt::ShiftModifier);
        } else if (token == "SE") {
            QTest::keyClick(widget, Qt::Key_End, Qt::ShiftModifier);
        } else if (token == "SL") {
            QTest::keyClick(widget, Qt::Key_Left, Qt::ShiftModifier);
        } else if (token == "SR") {
            QTest::keyClick(widget, Qt::Key_Right, Qt::ShiftModifier);
        } else if (token == "CL") {
            QTest::keyClick(widget, Qt::Key_Left, Qt::ControlModifier);
        } else if (token == "CR") {
            QTest::keyClick(widget, Qt::Key_Right, Qt::ControlModifier);
        } else if (token == "BS") {
            QTest::keyClick(widget, Qt::Key_Backspace);
        } else if (token == "DEL") {
            QTest::keyClick(widget, Qt::Key_Delete);
        } else if (token == "ALL") {
            QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        } else if (token == "SP") {
            QTest::keyClick(widget, Qt::Key_Space);
        } else if (token.startsWith(QLatin1Char('t'))) {
            // keyClicks sends one press and release per character of the rest of the token. A bare
            // "t" types nothing.
            QTest::keyClicks(widget, token.mid(1));
        } else {
            // QFAIL records the failure and returns from play only. The calling test slot goes on
            // to its own checks, which then report against a state the script did not finish.
            QFAIL(qPrintable("unknown script token " + token));
        }
    }
}

// The shape every state of the field must have.
bool keepsTemplate(const TemplateEdit& edit, QString* why) {
    // pattern, templateText and the displayed text must all have the same length. Every '#'
    // position holds an ASCII digit or a blank. Every other position repeats the pattern's
    // character in both texts.
    const QString pattern = edit.templatePattern();
    const QString text = edit.templateText();
    const QString shown = edit.text();
    // An empty digit position is shown as '_' only while the field has focus and as a blank
    // otherwise. That is why the same check passes in both states.
    const QChar blankMark = edit.hasFocus() ? QLatin1Char('_') : QLatin1Char(' ');
    if (text.size() != pattern.size() || shown.size() != pattern.size()) {
        *why = QStringLiteral("length: template text '%1', display '%2', pattern '%3'")
                   .arg(text, shown, pattern);
        return false;
    }
    for (int i = 0; i < pattern.size(); ++i) {
        // A blank in the template text shows as the blank mark. A digit shows as itself. An
        // underscore used as a literal ("#_#") is checked by the literal branch, so it cannot be
        // mistaken for a blank mark.
        if (pattern.at(i) == QLatin1Char('#')) {
            const QChar c = text.at(i);
            // Only '0' to '9' count. Digits of other scripts at a digit position fail the check,
            // just as setTemplateTextNormalises expects them to be dropped.
            const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (!digit && c != QLatin1Char(' ')) {
                *why = QStringLiteral("position %1 of '%2' is neither digit nor blank").arg(i).arg(text);
                return false;
            }
            if (shown.at(i) != (digit ? c : blankMark)) {
                *why = QStringLiteral("display '%1' does not match '%2' at %3").arg(shown, text).arg(i);
                return false;
            }
        } else if (text.at(i) != pattern.at(i) || shown.at(i) != pattern.at(i)) {
            *why = QStringLiteral("literal %1 of '%2' / '%3' changed").arg(i).arg(text, shown);
            return false;
        }
    }
    return true;
}

// A macro rather than a function, so that the QVERIFY2 inside expands into the test slot and a
// failure ends that slot at once. The do-while(false) makes it behave as a single statement after
// an if.
#define VERIFY_TEMPLATE(edit)                                                                                \
    do {                                                                                                     \
        QString why;                                                                                         \
        QVERIFY2(keepsTemplate(edit, &why), qPrintable(why));                                                \
    } while (false)

// The caret may rest on any digit position or just past the last one. For latitude the resting
// places are the digit positions and 22. A pattern with no digit positions has 0 as its only
// resting place.
bool isStop(const TemplateEdit& edit, int caret) {
    const auto& digits = edit.digitPositions();
    if (digits.isEmpty()) {
        return caret == 0;
    }
    return digits.contains(caret) || caret == digits.last() + 1;
}

// Builds the display expected while focused: every blank at a '#' position becomes '_'. Literal
// blanks stay as they are.
QString underscored(const QString& text, const QString& pattern) {
    QString shown = text;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == QLatin1Char('#') && shown.at(i) == QLatin1Char(' ')) {
            shown[i] = QLatin1Char('_');
        }
    }
    return shown;
}

// QLineEdit's context menu becomes a child of the field once the event is sent, so it is searched
// among the field's children. The label is matched by its start, because an action's text can
// carry more after the label.
QAction* menuAction(QWidget* owner, const QString& startOfText) {
    QMenu* menu = owner->findChild<QMenu*>();
    if (!menu) {
        return nullptr;
    }
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(startOfText)) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

// Lets Kind be a column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestTemplateEdit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setTemplateStartsEmpty_data();
    void setTemplateStartsEmpty();
    void typingFillsDigitPositions_data();
    void typingFillsDigitPositions();
    void roundTripKeepsBlanks_data();
    void roundTripKeepsBlanks();
    void setTemplateTextNormalises_data();
    void setTemplateTextNormalises();
    void editingKeys_data();
    void editingKeys();
    void pasteTakesOnlyDigits_data();
    void pasteTakesOnlyDigits();
    void pasteOverSelection_data();
    void pasteOverSelection();
    void pasteKeepsGroups_data();
    void pasteKeepsGroups();
    void pasteKeepsMeaning_data();
    void pasteKeepsMeaning();
    void pasteOfAnotherShapeIsRefused_data();
    void pasteOfAnotherShapeIsRefused();
    void pasteCheckRefuses();
    void megabytePaste();
    void copyAndCutUseTemplateText();
    void selectionClipboardGetsTemplateText_data();
    void selectionClipboardGetsTemplateText();
    void readOnlyFieldDoesNotChange();
    void baseClassCallsCannotBreakTemplate();
    void dropIsRefused();
    void clickOnLiteralMovesToNextDigit_data();
    void clickOnLiteralMovesToNextDigit();
    void templateWithoutDigitPositions_data();
    void templateWithoutDigitPositions();
    void randomKeysKeepTemplate_data();
    void randomKeysKeepTemplate();

    void templateTextChangedOncePerRealChange();
    void keyReleasedOnEveryKey_data();
    void keyReleasedOnEveryKey();
    void keyReleasedWhenFocusLeavesWithTheKeyDown_data();
    void keyReleasedWhenFocusLeavesWithTheKeyDown();
    void exitedWhenFocusMovesToAnotherControl();
    void noExitedWhenWindowLosesActivation();
    void noExitedForContextMenu();
    void blankMarkOnlyWhileFocused();

    // The mask notation: character classes, upper-casing, alignment.
    void maskStartsEmpty_data();
    void maskStartsEmpty();
    void maskTyping_data();
    void maskTyping();
    void maskSetTemplateText_data();
    void maskSetTemplateText();
    void fitsTemplate_data();
    void fitsTemplate();
    void maskPaste_data();
    void maskPaste();
    void maskPasteOfALongerNumber_data();
    void maskPasteOfALongerNumber();
    void maskChangesAtRunTime_data();
    void maskChangesAtRunTime();
    void randomKeysKeepMaskShape_data();
    void randomKeysKeepMaskShape();

private:
    // Every template test in this file goes through here, so the patterns used are exactly those
    // of patternOf.
    void useTemplate(Kind kind, QChar separator) { m_edit->setTemplate(patternOf(kind, separator)); }

    // Owns both fields and is deleted in cleanup, which also destroys m_edit and m_other.
    QWidget* m_window = nullptr;
    TemplateEdit* m_edit = nullptr;
    // A second control to move the focus to. Leaving the field is what makes exited fire and the
    // blank marks turn back into blanks.
    QLineEdit* m_other = nullptr;
};

// Runs before every test slot, so each slot starts with a fresh, shown and focused field. Key
// events from QTest reach only a field that is focused in an active window, and the '_' display
// the checks expect needs that focus too.
void TestTemplateEdit::init() {
    m_window = new QWidget;
    auto* layout = new QHBoxLayout(m_window);
    m_edit = new TemplateEdit(m_window);
    m_edit->setObjectName("templateEdit");
    m_other = new QLineEdit(m_window);
    m_other->setObjectName("other");
    // The stretch factors 3 and 1 give the template field most of the width, so that its
    // characters have room and each caret position can be reached by a click.
    layout->addWidget(m_edit, 3);
    layout->addWidget(m_other, 1);
    m_window->resize(520, 60);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_edit->setFocus();
    // QTRY_VERIFY spins the event loop until the focus has actually arrived, because setFocus on a
    // freshly shown window can take effect late.
    QTRY_VERIFY(m_edit->hasFocus());
}

// Clearing the clipboard keeps one slot's text from being pasted in the next.
void TestTemplateEdit::cleanup() {
    delete m_window;
    m_window = nullptr;
    m_edit = nullptr;
    m_other = nullptr;
    QApplication::clipboard()->clear();
}

void TestTemplateEdit::setTemplateStartsEmpty_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QList<int>>("digits");
    // Indexed by Kind. Each entry is the pattern with every '#' blanked, still carrying 'S' for
    // the separator.
    const QString empty[] = {QStringLiteral("  °     '      S      \""),
                             QStringLiteral("   °     '      S      \""),
                             QStringLiteral("   °      S      '")};
    // The '#' indexes of each pattern. For example, latitude has 11 of them: 0, 1, 6, 7, 12, 13
    // and 17 to 21.
    const QList<int> digits[] = {{0, 1, 6, 7, 12, 13, 17, 18, 19, 20, 21},
                                 {0, 1, 2, 7, 8, 13, 14, 18, 19, 20, 21, 22},
                                 {0, 1, 2, 7, 8, 12, 13, 14, 15, 16}};
    for (QChar separator : Separators) {
        for (Kind kind : {Latitude, Longitude, DegreesDecimalMinutes}) {
            // The row name takes the separator as its last character, e.g. "latitude ,".
            QTest::addRow("%s %c", kindName(kind), separator.toLatin1())
                << kind << separator << withSeparator(empty[kind], separator) << digits[kind];
        }
    }
}

void TestTemplateEdit::setTemplateStartsEmpty() {
    QFETCH(Kind, kind);
    QFETCH(QChar, separator);
    QFETCH(QString, empty);
    QFETCH(QList<int>, digits);
    // The spy is attached before setTemplate, so the emission of setTemplate itself is counted. A
    // fresh field emits exactly one change for it.
    QSignalSpy changed(m_edit, &TemplateEdit::templateTextChanged);
    useTemplate(kind, separator);
    QCOMPARE(m_edit->templatePattern(), patternOf(kind, separator));
    QCOMPARE(m_edit->templateText(), empty);
    QCOMPARE(m_edit->digitPositions(), digits);
    QCOMPARE(m_edit->text(), underscored(empty, m_edit->templatePattern()));
    QCOMPARE(changed.count(), 1);
    VERIFY_TEMPLATE(*m_edit);
}

void TestTemplateEdit::typingFillsDigitPositions_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    struct Row {
        const char* name;
        Kind kind;
        const char* script;
        const char* expected;
        int caret;
    };
    // In all tables a caret value is a character index into the template text. For "latitude space
    // leaves blank", 1 lands at 0, the space blanks 1 and the caret jumps the literals to 6, then
    // 2 lands at 6 and the caret stops at 7. Digits past the last position, as in "too many
    // digits", are dropped. A typed '.' or ',' moves nothing.
    const Row rows[] = {
        {"latitude all digits", Latitude, "H t52311234567", "52°   31'   12 S 34567\"", 22},
        {"latitude junk ignored", Latitude, "H t5a2-°3", "52°   3 '      S      \"", 7},
        {"latitude space leaves blank", Latitude, "H t1 SP t2", "1 °   2 '      S      \"", 7},
        // A space behind the template's own blanks still blanks the next digit.
        {"latitude space after the degrees", Latitude, "H t52 SP t3", "52°    3'      S      \"", 12},
        {"latitude too many digits", Latitude, "H t523112345678999", "52°   31'   12 S 34567\"", 22},
        {"latitude separator typed is ignored", Latitude, "H t123456.,7", "12°   34'   56 S 7    \"", 18},
        {"longitude all digits", Longitude, "H t013451234567", "013°   45'   12 S 34567\"", 23},
        {"longitude partial", Longitude, "H t0134", "013°   4 '      S      \"", 8},
        {"degrees-minutes all digits", DegreesDecimalMinutes, "H t0124512345", "012°   45 S 12345'", 17},
        {"degrees-minutes junk ignored", DegreesDecimalMinutes, "H t0124x5", "012°   45 S      '", 12},
    };
    // Every row is repeated under both separators, with the 'S' in the expected text replaced to
    // match.
    for (QChar separator : Separators) {
        for (const Row& row : rows) {
            QTest::addRow("%s %c", row.name, separator.toLatin1())
                << row.kind << separator << QString::fromUtf8(row.script)
                << withSeparator(QString::fromUtf8(row.expected), separator) << row.caret;
        }
    }
}

void TestTemplateEdit::typingFillsDigitPositions() {
    QFETCH(Kind, kind);
    QFETCH(QChar, separator);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    useTemplate(kind, separator);
    m_edit->setAlignment(Qt::AlignRight);
    play(m_edit, script);
    QCOMPARE(m_edit->templateText(), expected);
    QCOMPARE(m_edit->cursorPosition(), caret);
    VERIFY_TEMPLATE(*m_edit);
}

void TestTemplateEdit::roundTripKeepsBlanks_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    struct Row {
        const char* name;
        Kind kind;
        const char* text;
    };
    // Blanks may sit at any digit position, including the first of a group and in the middle of
    // the fraction. They must survive setTemplateText and reading back unchanged, with no shifting
    // of the digits.
    const Row rows[] = {
        {"latitude blanks inside groups", Latitude, "5 °    7'      S  05  \""},
        {"latitude blanks at group starts", Latitude, " 2°   3 '    1 S 0   9\""},
        {"latitude all blank", Latitude, "  °     '      S      \""},
        {"latitude full", Latitude, "90°   00'   00 S 00000\""},
        {"longitude blanks", Longitude, "1  °     '    4 S  9   \""},
        {"longitude blanks 2", Longitude, " 12°    5'   0  S  4   \""},
        {"degrees-minutes blanks", DegreesDecimalMinutes, "  0°   5  S  1 4 '"},
        {"degrees-minutes all blank", DegreesDecimalMinutes, "   °      S      '"},
        {"degrees-minutes mixed", DegreesDecimalMinutes, "1 3°    7 S 0   9'"},
    };
    for (QChar separator : Separators) {
        for (const Row& row : rows) {
            QTest::addRow("%s %c", row.name, separator.toLatin1())
                << row.kind << separator << withSeparator(QString::fromUtf8(row.text), separator);
        }
    }
}

void TestTemplateEdit::roundTripKeepsBlanks() {
    QFETCH(Kind, kind);
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    useTemplate(kind, separator);
    // Guards the table itself: a row of the wrong length would test normalisation instead of the
    // round trip.
    QCOMPARE(text.size(), m_edit->templatePattern().size());
    m_edit->setTemplateText(text);
    QCOMPARE(m_edit->templateText(), text);
    QCOMPARE(m_edit->text(), underscored(text, m_edit->templatePattern()));
    // Moving the focus away switches the display from '_' marks to blanks. The template text must
    // stay the same across that switch.
    m_other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_other->hasFocus());
    QCOMPARE(m_edit->templateText(), text);
    QCOMPARE(m_edit->text(), text);
    // Read back and written again: still the same.
    m_edit->setTemplateText(m_edit->templateText());
    QCOMPARE(m_edit->templateText(), text);
}

void TestTemplateEdit::setTemplateTextNormalises_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // All rows use the latitude pattern with '.', which is 23 characters long. A short text fills
    // from the left and is padded with blanks. A long text is cut at 23. Letters and '_' at digit
    // positions become blanks. Any character at a literal position is replaced by the pattern's
    // own.
    QTest::newRow("blank marks") << QStringLiteral("_2°   3_'   __ . _____\"")
                                 << QStringLiteral(" 2°   3 '      .      \"");
    QTest::newRow("letters at digit positions")
        << QStringLiteral("a2°   3x'   12 . 3456z\"") << QStringLiteral(" 2°   3 '   12 . 3456 \"");
    QTest::newRow("short text") << QStringLiteral("12") << QStringLiteral("12°     '      .      \"");
    QTest::newRow("empty text") << QString() << QStringLiteral("  °     '      .      \"");
    QTest::newRow("wrong literals") << QStringLiteral("12x   34y   56,,,78901!")
                                    << QStringLiteral("12°   34'   56 . 78901\"");
    QTest::newRow("long text") << QStringLiteral("12°   34'   56 . 78901\"99999")
                               << QStringLiteral("12°   34'   56 . 78901\"");
    QTest::newRow("non-ASCII digits")
        << QStringLiteral("١٢°   34'   56 . 78901\"") << QStringLiteral("  °   34'   56 . 78901\"");
}

void TestTemplateEdit::setTemplateTextNormalises() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The table's expected texts are written with '.', which matches the separator chosen here.
    useTemplate(Latitude, QLatin1Char('.'));
    m_edit->setTemplateText(input);
    QCOMPARE(m_edit->templateText(), expected);
    VERIFY_TEMPLATE(*m_edit);
}

void TestTemplateEdit::editingKeys_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    struct Row {
        const char* name;
        Kind kind;
        const char* script;
        const char* expected;
        int caret;
    };
    const char* lat = "52°   31'   12 S 34567\"";
    const char* latBlank = "  °     '      S      \"";
    const char* lon = "013°   45'   12 S 34567\"";
    const char* ddm = "012°   45 S 12345'";
    // Traced for "backspaces over literals": End puts the caret at 22. Five Backspaces clear 21
    // down to 17. The sixth jumps back over the separator literals and clears 13, leaving the
    // caret at 13. In the degrees-minutes selection row the carets run 0, 1, 2, 7, 8, then
    // Shift+Right twice selects 8 to 13, so Delete clears positions 8 and 12.
    const Row rows[] = {
        {"home and type", Latitude, "H t9", "92°   31'   12 S 34567\"", 1},
        {"backspace at end", Latitude, "E BS", "52°   31'   12 S 3456 \"", 21},
        {"backspaces over literals", Latitude, "E BS BS BS BS BS BS", "52°   31'   1  S      \"", 13},
        {"right skips literals then delete", Latitude, "H R R DEL", "52°    1'   12 S 34567\"", 6},
        {"backspace across literal", Latitude, "H R R BS", "5 °   31'   12 S 34567\"", 1},
        {"left skips literals", Latitude, "H R R L", lat, 1},
        {"shift selection delete", Latitude, "H SR SR SR DEL", "  °    1'   12 S 34567\"", 0},
        {"shift selection backspace", Latitude, "H R SR SR BS", "5 °    1'   12 S 34567\"", 1},
        {"selection then digit", Latitude, "H SR SR SR t7", "7 °    1'   12 S 34567\"", 1},
        {"select all delete", Latitude, "ALL DEL", latBlank, 0},
        {"select all backspace", Latitude, "ALL BS", latBlank, 0},
        {"select all type", Latitude, "ALL t4", "4 °     '      S      \"", 1},
        {"shift home from end then backspace", Latitude, "E SH BS", latBlank, 0},
        {"shift end from minutes then delete", Latitude, "H R R SE DEL", "52°     '      S      \"", 6},
        {"shift left then delete", Latitude, "E SL SL DEL", "52°   31'   12 S 345  \"", 20},
        {"space clears and moves on", Latitude, "H SP", " 2°   31'   12 S 34567\"", 1},
        {"junk with selection keeps selection", Latitude, "H SR tx DEL", " 2°   31'   12 S 34567\"", 0},
        {"nothing after the end", Latitude, "E R t5", lat, 22},
        {"delete at end does nothing", Latitude, "E DEL", lat, 22},
        {"backspace at start does nothing", Latitude, "H BS", lat, 0},
        {"left at start stays", Latitude, "H L", lat, 0},
        {"overwrite across literal", Latitude, "H R t789", "57°   89'   12 S 34567\"", 12},
        {"left collapses selection to its start", Latitude, "H R R SR SR L", lat, 6},
        {"right collapses selection to its end", Latitude, "H SR SR R", lat, 6},
        {"ctrl+right jumps to digit groups", Latitude, "H CR CR CR", lat, 17},
        {"ctrl+left jumps to digit groups", Latitude, "E CL CL", lat, 12},
        {"longitude backspaces", Longitude, "E BS BS BS BS BS BS", "013°   45'   1  S      \"", 14},
        {"longitude delete in minutes", Longitude, "H R R R DEL", "013°    5'   12 S 34567\"", 7},
        {"longitude backspace across literal", Longitude, "H R R R BS", "01 °   45'   12 S 34567\"", 2},
        {"degrees-minutes backspaces", DegreesDecimalMinutes, "E BS BS BS BS BS BS", "012°   4  S      '", 8},
        {"degrees-minutes type minutes", DegreesDecimalMinutes, "H R R R t9", "012°   95 S 12345'", 8},
        {"degrees-minutes selection over separator", DegreesDecimalMinutes, "H R R R R SR SR DEL",
         "012°   4  S  2345'", 8},
    };
    for (QChar separator : Separators) {
        for (const Row& row : rows) {
            // The start text follows the row's kind, so each row edits a fully filled field of its
            // own template.
            const char* start = row.kind == Latitude ? lat : row.kind == Longitude ? lon : ddm;
            QTest::addRow("%s %c", row.name, separator.toLatin1())
                << row.kind << separator << withSeparator(QString::fromUtf8(start), separator)
                << QString::fromUtf8(row.script) << withSeparator(QString::fromUtf8(row.expected), separator)
                << row.caret;
        }
    }
}

void TestTemplateEdit::editingKeys() {
    QFETCH(Kind, kind);
    QFETCH(QChar, separator);
    QFETCH(QString, start);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    useTemplate(kind, separator);
    // Checked right away, so that a failure here points at setTemplateText rather than at the keys
    // played afterwards.
    m_edit->setTemplateText(start);
    QCOMPARE(m_edit->templateText(), start);
    play(m_edit, script);
    QCOMPARE(m_edit->templateText(), expected);
    // Every script ends with an edit or a collapsing move, so no selection may be left over.
    QVERIFY(!m_edit->hasSelectedText());
    QCOMPARE(m_edit->cursorPosition(), caret);
    VERIFY_TEMPLATE(*m_edit);
}

void TestTemplateEdit::pasteTakesOnlyDigits_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    struct Row {
        const char* name;
        const char* start;
        const char* script;
        const char* clipboard;
        const char* expected;
        int caret;
    };
    // Latitude with a '.' separator. "from the minutes" pastes into 6, 7, 12 and 13 and leaves the
    // caret at the next stop, 17. Blanks, letters and dashes are skipped, so "a1b 2-x3" gives 1
    // and 2 in the degrees and 3 in the minutes. Clipboard text with no digit changes nothing and
    // leaves the caret where it was.
    const char* blank = "  °     '      .      \"";
    const char* full = "52°   31'   12 . 34567\"";
    const Row rows[] = {
        {"whole coordinate", blank, "H", "52°31'12.34567\"", full, 22},
        {"junk between digits", blank, "H", "a1b 2-x3", "12°   3 '      .      \"", 7},
        {"from the minutes", blank, "H R R", "4599", "  °   45'   99 .      \"", 17},
        {"more digits than positions", blank, "H", "123456789012345", "12°   34'   56 . 78901\"", 22},
        {"nothing but junk", full, "H R", "abc°'", full, 1},
        {"nothing but junk over the selection", full, "H SR SR SR", "abc°' \u0665\uFF12", full, 7},
        {"replaces the selection", full, "H SR SR SR", "9", "9 °    1'   12 . 34567\"", 1},
    };
    // The same rows run through every route a paste can take: both shortcuts, the context menu,
    // TemplateEdit's paste slot, and insert with the clipboard text passed directly.
    for (const char* method : {"ctrl+v", "shift+insert", "context menu", "paste slot", "insert slot"}) {
        for (const Row& row : rows) {
            QTest::addRow("%s, %s", row.name, method)
                << QString::fromLatin1(method) << QString::fromUtf8(row.start)
                << QString::fromUtf8(row.script) << QString::fromUtf8(row.clipboard)
                << QString::fromUtf8(row.expected) << row.caret;
        }
    }
}

void TestTemplateEdit::pasteTakesOnlyDigits() {
    QFETCH(QString, method);
    QFETCH(QString, start);
    QFETCH(QString, script);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    useTemplate(Latitude, QLatin1Char('.'));
    m_edit->setTemplateText(start);
    play(m_edit, script);
    QApplication::clipboard()->setText(clipboard);
    if (method == "ctrl+v") {
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    } else if (method == "shift+insert") {
        QTest::keyClick(m_edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (method == "context menu") {
        // The context menu event creates QLineEdit's standard menu. Triggering its Paste action
        // and closing it runs the same paste as a user would. The focus is waited for afterwards
        // because the menu takes it while it is open.
        const QPoint pos = m_edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_edit->mapToGlobal(pos));
        QApplication::sendEvent(m_edit, &event);
        QAction* paste = menuAction(m_edit, QLineEdit::tr("&Paste"));
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        paste->trigger();
        m_edit->findChild<QMenu*>()->close();
        QTRY_VERIFY(m_edit->hasFocus());
    } else if (method == "paste slot") {
        m_edit->paste();
    } else {
        // insert receives the text itself, so this route does not read the clipboard set above.
        m_edit->insert(clipboard);
    }
    QCOMPARE(m_edit->templateText(), expected);
    QCOMPARE(m_edit->cursorPosition(), caret);
    VERIFY_TEMPLATE(*m_edit);
}

// Over a selection, a text of which no character is taken (a word, digits
// of another script) changes nothing and keeps the selection, as a key the
// positions do not take does; an empty text or one of blanks only (what
// Ctrl+C copies from empty positions) empties the selected positions, as
// Delete and Space do.
void TestTemplateEdit::pasteOverSelection_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("kept");
    struct Row {
        const char* name;
        const char* clipboard;
        bool kept;
    };
    // Rows with kept true contain no character the digit positions take, so nothing is changed.
    // Rows with kept false hold only whitespace or nothing, and they blank the selected positions
    // instead.
    const Row rows[] = {
        {"a word", "abc", true},
        {"digits of another script", "\u0665\u0662\uFF12", true},
        {"a word with blanks", " no value ", true},
        {"blanks", "   ", false},
        {"a tab and a blank", "\t ", false},
        {"nothing", "", false},
    };
    for (const char* method : {"ctrl+v", "insert slot"}) {
        for (const Row& row : rows) {
            QTest::addRow("%s, %s", row.name, method)
                << QString::fromLatin1(method) << QString::fromUtf8(row.clipboard) << row.kept;
        }
    }
}

void TestTemplateEdit::pasteOverSelection() {
    QFETCH(QString, method);
    QFETCH(QString, clipboard);
    QFETCH(bool, kept);
    const QString full = QStringLiteral("52°   31'   12 . 34567\"");
    useTemplate(Latitude, QLatin1Char('.'));
    m_edit->setTemplateText(full);
    // The caret goes 0 to 1 to 6 to 7, so the selection spans 0 to 7 and covers the digit
    // positions 0, 1 and 6.
    play(m_edit, QStringLiteral("H SR SR SR")); // 5, 2 and 3
    QCOMPARE(m_edit->selectionStart(), 0);
    QCOMPARE(m_edit->selectionLength(), 7);
    // The spy is attached after the selection is made, so only the paste's own change is counted.
    QSignalSpy changed(m_edit, &TemplateEdit::templateTextChanged);
    QApplication::clipboard()->setText(clipboard);
    if (method == "ctrl+v") {
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        m_edit->insert(clipboard);
    }
    if (kept) {
        QCOMPARE(m_edit->templateText(), full);
        QCOMPARE(m_edit->selectionStart(), 0);
        QCOMPARE(m_edit->selectionLength(), 7);
        QCOMPARE(changed.count(), 0);
    } else {
        // Positions 0, 1 and 6 are blanked and the literals between them stay. The caret goes to
        // the start of the former selection, and one change is reported.
        QCOMPARE(m_edit->templateText(), QStringLiteral("  °    1'   12 . 34567\""));
        QVERIFY(!m_edit->hasSelectedText());
        QCOMPARE(m_edit->cursorPosition(), 0);
        QCOMPARE(changed.count(), 1);
    }
    VERIFY_TEMPLATE(*m_edit);
}

// A text written with the template's separators goes group by group, so a
// coordinate copied from a field of another width keeps its value: the
// converted longitude "052°..." pasted into a latitude is 52°, not 5° 23'.
void TestTemplateEdit::pasteKeepsGroups_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("mask");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    const QString latitude = patternOf(Latitude, QLatin1Char('.'));
    const QString longitude = patternOf(Longitude, QLatin1Char('.'));
    const QString blank = QStringLiteral("  °     '      .      \"");
    const QString full = QStringLiteral("52°   31'   12 . 34567\"");
    // A degree group with one digit more than the field has ("052") loses its leading zero, so the
    // value stays 52°. In the next row a group that is too short is aligned to the right: 52 into
    // three degree digits gives " 52".
    QTest::newRow("longitude into latitude")
        << latitude << false << full << "ALL" << QStringLiteral("052°   30'   00 . 00000\"")
        << QStringLiteral("52°   30'   00 . 00000\"") << 22;
    QTest::newRow("latitude into longitude")
        << longitude << false << QString() << "ALL" << QStringLiteral("52°   30'   12 . 50000\"")
        << QStringLiteral(" 52°   30'   12 . 50000\"") << 23;
    QTest::newRow("decimal comma into comma template")
        << patternOf(Latitude, QLatin1Char(',')) << false << QString() << "ALL"
        << QStringLiteral("052°   30'   00 , 25000\"") << QStringLiteral("52°   30'   00 , 25000\"") << 22;
    // Whole groups are aligned to the right within their digits, while the fraction fills from the
    // left. So "12.5" gives seconds "12" and fraction "5    ", and "5°3'7.25" gives " 5", " 3" and
    // " 7".
    QTest::newRow("written tight, short fraction")
        << latitude << false << blank << "H" << QStringLiteral("52°30'12.5\"")
        << QStringLiteral("52°   30'   12 . 5    \"") << 22;
    QTest::newRow("single digits") << latitude << false << blank << "H" << QStringLiteral("5°3'7.25\"")
                                   << QStringLiteral(" 5°    3'    7 . 25   \"") << 22;
    // The caret sits at 7 inside the minutes, and the paste starts at the first digit of that
    // group (6). So the minutes become 45, the seconds 10, and the caret stops at 17.
    QTest::newRow("from the caret's group on")
        << latitude << false << full << "H R R R" << QStringLiteral("45'10")
        << QStringLiteral("52°   45'   10 . 34567\"") << 17;
    // A mask row: "8.86" into "99\.99" aligns the whole part to the right as " 8". The caret ends
    // at 5, past the last of the five characters.
    QTest::newRow("inHg below ten") << QStringLiteral("99\\.99") << true << QString() << "H"
                                    << QStringLiteral("8.86") << QStringLiteral(" 8.86") << 5;
    // The other locale's decimal mark separates the fraction as well, so
    // "2,5" seconds are not taken for 25.
    QTest::newRow("decimal comma into point template")
        << latitude << false << blank << "H" << QStringLiteral("52°30'2,5\"")
        << QStringLiteral("52°   30'    2 . 5    \"") << 22;
    QTest::newRow("decimal point into comma template")
        << patternOf(Latitude, QLatin1Char(',')) << false << QStringLiteral("  °     '      ,      \"") << "H"
        << QStringLiteral("52°30'2.5\"") << QStringLiteral("52°   30'    2 , 5    \"") << 22;
    QTest::newRow("degrees and decimal minutes, decimal comma")
        << patternOf(DegreesDecimalMinutes, QLatin1Char('.')) << false << QString() << "H"
        << QStringLiteral("7°3,25'") << QStringLiteral("  7°    3 . 25   '") << 17;
    QTest::newRow("inHg below ten, decimal comma") << QStringLiteral("99\\.99") << true << QString() << "H"
                                                   << QStringLiteral("8,86") << QStringLiteral(" 8.86") << 5;
    // Fraction digits beyond the two positions are dropped instead of refused.
    QTest::newRow("inHg, surplus zeros") << QStringLiteral("99\\.99") << true << QString() << "H"
                                         << QStringLiteral("29.9200") << QStringLiteral("29.92") << 5;
    // A comma or point after a group's sign, or one the template's own mark
    // follows, separates no fraction: the seconds stay whole.
    QTest::newRow("comma after each group")
        << latitude << false << blank << "H" << QStringLiteral("52°, 30', 12.5\"")
        << QStringLiteral("52°   30'   12 . 5    \"") << 22;
    QTest::newRow("comma after each group, comma template")
        << patternOf(Latitude, QLatin1Char(',')) << false << QStringLiteral("  °     '      ,      \"") << "H"
        << QStringLiteral("52°. 30'. 12,5\"") << QStringLiteral("52°   30'   12 , 5    \"") << 22;
    QTest::newRow("comma after each group, written tight")
        << latitude << false << blank << "H" << QStringLiteral("52°,30',12.5\"")
        << QStringLiteral("52°   30'   12 . 5    \"") << 22;
    // As the fields write it, among blanks: a coordinate copied in the other
    // notation keeps its groups also where the degrees are of another width.
    QTest::newRow("latitude written with a comma into longitude")
        << longitude << false << QString() << "ALL" << QStringLiteral("52°   21'   48 , 50000\"")
        << QStringLiteral(" 52°   21'   48 . 50000\"") << 23;
    QTest::newRow("longitude written with a point into comma latitude")
        << patternOf(Latitude, QLatin1Char(',')) << false << QString() << "ALL"
        << QStringLiteral("004°   54'   06 . 04800\"") << QStringLiteral("04°   54'   06 , 04800\"") << 22;
    // With no fraction pasted, the caret stops at 17, the first fraction digit, rather than at the
    // end.
    QTest::newRow("comma after each group, whole seconds")
        << latitude << false << blank << "H" << QStringLiteral("52°, 30', 12\"")
        << QStringLiteral("52°   30'   12 .      \"") << 17;
    // A decimal mark directly after the minute sign leaves the whole seconds blank, and the 5 goes
    // to the fraction.
    QTest::newRow("decimal comma without whole seconds")
        << latitude << false << blank << "H" << QStringLiteral("52°30',5\"")
        << QStringLiteral("52°   30'      . 5    \"") << 22;
}

void TestTemplateEdit::pasteKeepsGroups() {
    QFETCH(QString, pattern);
    QFETCH(bool, mask);
    QFETCH(QString, start);
    QFETCH(QString, script);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    // Mask patterns use their own notation, so they go through setMask. Both calls are used for
    // their effect only.
    mask ? m_edit->setMask(pattern) : m_edit->setTemplate(pattern);
    m_edit->setTemplateText(start);
    play(m_edit, script);
    QApplication::clipboard()->setText(clipboard);
    // Attached after the start text and the caret moves, so the count of one shows that the whole
    // paste is reported once, not digit by digit.
    QSignalSpy changed(m_edit, &TemplateEdit::templateTextChanged);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->templateText(), expected);
    QCOMPARE(m_edit->cursorPosition(), caret);
    QCOMPARE(changed.count(), 1);
    // keepsTemplate reads only '#' patterns. A mask such as "99\.99" is 6 characters against a
    // 5-character text and would fail on length alone.
    if (!mask) {
        VERIFY_TEMPLATE(*m_edit);
    }
}

// Coordinates as they are written elsewhere land with the value written:
// the look-alikes of the signs count as the signs, and digit by digit a
// decimal mark is taken where the template has its own.
void TestTemplateEdit::pasteKeepsMeaning_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    struct Row {
        const char* name;
        Kind kind;
        const char* clipboard;
        const char* expected;
        int caret;
    };
    // "digit by digit": "522148.50N" has no signs. Its six digits fill the degrees, minutes and
    // seconds in turn, the '.' or ',' lines up with the template's separator so 50 goes to the
    // fraction, and N is dropped, leaving the caret at 19. The last row's degrees "52" are
    // right-aligned and its sixth fraction digit is dropped.
    const Row rows[] = {
        {"prime and double prime", Latitude, "5°3′7.25″", " 5°    3'    7 S 25   \"", 22},
        {"typographic quotes into longitude", Longitude, "52°21’48”N", " 52°   21'   48 S      \"", 18},
        {"ordinal for the degree sign", Longitude, "52º21'48\"", " 52°   21'   48 S      \"", 18},
        {"seconds with a point, digit by digit", Latitude, "522148.50N", "52°   21'   48 S 50   \"", 19},
        {"seconds with a comma, digit by digit", Latitude, "522148,50N", "52°   21'   48 S 50   \"", 19},
        {"blanks between groups", Latitude, "52 21 48.5", "52°   21'   48 S 5    \"", 18},
        {"decimal minutes, digit by digit", DegreesDecimalMinutes, "052 21.800", "052°   21 S 800  '", 15},
        {"blanks, degrees of full width", Longitude, "013 24 00", "013°   24'   00 S      \"", 18},
        {"tabs between groups", Latitude, "52\t21\t48", "52°   21'   48 S      \"", 17},
        {"groups run together, then a blank", Latitude, "5221 48", "52°   21'   48 S      \"", 17},
        {"decimal mark among blanks", Latitude, "52 21 48 , 5", "52°   21'   48 S 5    \"", 18},
        {"unit letters, degrees of full width", Longitude, "004d 54m 12s", "004°   54'   12 S      \"", 18},
        {"colons between groups", Latitude, "52:21:48.5", "52°   21'   48 S 5    \"", 18},
        {"colons, degrees of full width", Longitude, "004:54:12", "004°   54'   12 S      \"", 18},
        {"six fraction digits, degrees short of their group", Longitude, "52°21'48.123456\"",
         " 52°   21'   48 S 12345\"", 23},
    };
    for (QChar separator : Separators) {
        for (const Row& row : rows) {
            QTest::addRow("%s, %s", row.name, separator == QLatin1Char('.') ? "point" : "comma")
                << row.kind << separator << QString::fromUtf8(row.clipboard)
                << withSeparator(QString::fromUtf8(row.expected), separator) << row.caret;
        }
    }
}

void TestTemplateEdit::pasteKeepsMeaning() {
    QFETCH(Kind, kind);
    QFETCH(QChar, separator);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    useTemplate(kind, separator);
    // None of these pastes may be refused. Pastes that are refused are covered by
    // pasteOfAnotherShapeIsRefused.
    QSignalSpy refused(m_edit, &TemplateEdit::pasteRefused);
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->templateText(), expected);
    QCOMPARE(m_edit->cursorPosition(), caret);
    QCOMPARE(refused.count(), 0);
    VERIFY_TEMPLATE(*m_edit);
}

// A text of another shape than a template with a fraction would land in the
// wrong digits and read as a value the user did not mean (the comment of
// each row); the paste is refused as a whole and the field keeps its text.
void TestTemplateEdit::pasteOfAnotherShapeIsRefused_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("clipboard");
    struct Row {
        const char* name;
        Kind kind;
        const char* clipboard;
    };
    // The trailing comment of each row gives the value the digits would produce if filled in
    // order. Every row has to be refused whole.
    const Row rows[] = {
        {"decimal degrees", Latitude, "52.3657"},                                      // 52° 36' 57"
        {"decimal degrees, decimal comma", Latitude, "52,3657"},                       // 52° 36' 57"
        {"decimal degrees into longitude", Longitude, "13.4"},                         // 134°
        {"decimal degrees, degree sign", Longitude, "4.9°"},                           // 49°
        {"decimal minutes", Latitude, "52°21.8'N"},                                    // 52° 21' 8"
        {"decimal minutes, decimal comma", Latitude, "52°21,8'"},                      // 52° 21' 8"
        {"fraction of the minutes", Latitude, "52°3.5'"},                              // 52° 35'
        {"degrees and decimal minutes", Latitude, "N52 21.4"},                         // 52° 21' 40"
        {"pair", Latitude, "52°21'N 4°54'E"},                                          // 52° 21' 45.4"
        {"pair with seconds", Latitude, "52°21'48\"N 4°54'12\"E"},                     // 52° 21' 48.45412"
        {"pair into longitude", Longitude, "52°21'48.5\" 4°54'12.5\""},                // 52° 21' 48.5"
        {"seconds into decimal minutes", DegreesDecimalMinutes, "52°21'48\""},         // 522° 14.8'
        {"decimal degrees into decimal minutes", DegreesDecimalMinutes, "4.9"},        // 49°
        {"blanks, degrees short of their group", Longitude, "13 24 00"},               // 132° 40'
        {"hemisphere and blanks", Longitude, "E 4 54 12"},                             // 454° 12'
        {"blanks, minutes short of their group", Latitude, "52 3 30"},                 // 52° 33' 0"
        {"seconds by blanks into decimal minutes", DegreesDecimalMinutes, "52 21 48"}, // 52° 21.48'
        {"fraction after a blank alone", Latitude, "52 21 48 5"},                      // 48.5"
        // Decimal minutes as the conversion panel writes them, copied under
        // either locale.
        {"decimal minutes as written, point", Latitude, "052°   21 . 80000'"},          // 05° 22' 18"
        {"decimal minutes as written, comma", Latitude, "052°   21 , 80000'"},          // 05° 22' 18"
        {"decimal minutes as written into longitude", Longitude, "052°   21 , 80000'"}, // 052° 21' 80"
        {"colons, degrees short of their group", Longitude, "1:23:45"},                 // 123° 45'
        {"dashes, degrees short of their group", Longitude, "1-23-45"},                 // 123° 45'
        {"colons, degrees short of their group in a latitude", Latitude, "5:30:00"},    // 53° 00' 0"
        {"colons into decimal minutes", DegreesDecimalMinutes, "52:21:48"},             // 522° 14.8'
        {"too many degrees", Latitude, "123°"},                                         // 12° 3'
        {"longitude into latitude", Latitude, "180°00'00\""},                           // 18° 00' 00.0"
        {"too many minutes", Longitude, "4°123'"},                                      // 4° 12' 3"
        // Numbers in scientific notation lose the letter of their exponent.
        {"exponent into longitude", Longitude, "1e308"},                // 130° 8'
        {"exponent into latitude", Latitude, "5E1"},                    // 51°
        {"signed exponent", Longitude, "1e-5"},                         // 15°
        {"exponent with a typographic minus", Longitude, "1e\u22125"},  // 15°
        {"exponent after a fraction", DegreesDecimalMinutes, "4.5e+1"}, // 45°
        {"exponent after a decimal mark", Latitude, "5.E1"},            // 51°
    };
    for (QChar separator : Separators) {
        for (const Row& row : rows) {
            // Each row runs twice, once with the caret at the start and no selection, and once
            // with everything selected, so a refusal does not depend on the selection.
            for (const char* script : {"H", "ALL"}) {
                QTest::addRow("%s, %s, %s", row.name, separator == QLatin1Char('.') ? "point" : "comma",
                              script)
                    << row.kind << separator << QString::fromLatin1(script)
                    << QString::fromUtf8(row.clipboard);
            }
        }
    }
}

void TestTemplateEdit::pasteOfAnotherShapeIsRefused() {
    QFETCH(Kind, kind);
    QFETCH(QChar, separator);
    QFETCH(QString, script);
    QFETCH(QString, clipboard);
    useTemplate(kind, separator);
    // A field filled in every group, so that any digit written by a refused paste would show up in
    // the comparison.
    const QString full =
        kind == Latitude    ? withSeparator(QStringLiteral("10°   20'   30 S 40000\""), separator)
        : kind == Longitude ? withSeparator(QStringLiteral("010°   20'   30 S 40000\""), separator)
                            : withSeparator(QStringLiteral("010°   20 S 50000'"), separator);
    m_edit->setTemplateText(full);
    play(m_edit, script);
    QSignalSpy changed(m_edit, &TemplateEdit::templateTextChanged);
    QSignalSpy refused(m_edit, &TemplateEdit::pasteRefused);
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    // The text is unchanged, nothing is reported as a change, and exactly one pasteRefused is
    // emitted.
    QCOMPARE(m_edit->templateText(), full);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(refused.count(), 1);
    VERIFY_TEMPLATE(*m_edit);
}

// The paste check sees the text with the template's signs and may refuse it.
void TestTemplateEdit::pasteCheckRefuses() {
    useTemplate(Latitude, QLatin1Char('.'));
    QStringList seen;
    // The callback receives the text after the look-alike signs are turned into the template's own
    // (′ into ', ″ into "). Returning false refuses the paste.
    m_edit->setPasteCheck([&seen](const QString& text) {
        seen << text;
        // The 'S' here is the hemisphere letter in the pasted text. The template's separator is
        // '.' in this test.
        return !text.contains(QLatin1Char('S'));
    });
    QSignalSpy refused(m_edit, &TemplateEdit::pasteRefused);
    m_edit->insert(QStringLiteral("33°56′46″S"));
    // After a refusal the field stays at its empty text. The second paste fills degrees, minutes
    // and seconds and leaves the fraction blank.
    QCOMPARE(m_edit->templateText(), QStringLiteral("  °     '      .      \""));
    QCOMPARE(refused.count(), 1);
    m_edit->insert(QStringLiteral("33°56′46″N"));
    QCOMPARE(m_edit->templateText(), QStringLiteral("33°   56'   46 .      \""));
    QCOMPARE(refused.count(), 1);
    // The check is called once per paste, refused or not, in call order.
    QCOMPARE(seen, QStringList({QStringLiteral("33°56'46\"S"), QStringLiteral("33°56'46\"N")}));
}

// A paste of megabytes is read in one pass: the lookup of the template's
// decimal separator further on, which decides whether a comma separates
// the fraction, once took the rest of the text for every comma in it.
void TestTemplateEdit::megabytePaste() {
    useTemplate(Latitude, QLatin1Char('.'));
    const QString full = QStringLiteral("10°   20'   30 . 40000\"");
    m_edit->setTemplateText(full);
    QString text = QStringLiteral("52°30'");
    // Builds about three million characters of "1," pairs between the minutes and the seconds. The
    // test sets no timer of its own, so an input handled in more than one pass shows up only as a
    // run that takes very long.
    for (int i = 0; i < 1500000; ++i) {
        text += QStringLiteral("1,");
    }
    text += QStringLiteral("1.5\"");
    QSignalSpy refused(m_edit, &TemplateEdit::pasteRefused);
    m_edit->insert(text);
    // The comma between digits is a fraction the seconds do not have.
    QCOMPARE(m_edit->templateText(), full);
    // The whole paste is refused, and the fully filled field from above is what remains.
    QCOMPARE(refused.count(), 1);
}

void TestTemplateEdit::copyAndCutUseTemplateText() {
    useTemplate(Latitude, QLatin1Char(','));
    m_edit->setTemplateText(QStringLiteral("5 °   31'   12 , 34567\""));
    // The selection spans 0 to 7, which are the characters "5 °   3" of the template text.
    play(m_edit, "H SR SR SR");
    QTest::keyClick(m_edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("5 °   3")); // blanks, not "_"
    QCOMPARE(m_edit->templateText(), QStringLiteral("5 °   31'   12 , 34567\""));

    // Cut puts the same characters on the clipboard, blanks the selected digit positions 0, 1 and
    // 6, keeps the literals, and leaves the caret at 0.
    QTest::keyClick(m_edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("5 °   3"));
    QCOMPARE(m_edit->templateText(), QStringLiteral("  °    1'   12 , 34567\""));
    QCOMPARE(m_edit->cursorPosition(), 0);

    // Cut from the context menu.
    play(m_edit, "E SL SL");
    const QPoint pos = m_edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_edit->mapToGlobal(pos));
    QApplication::sendEvent(m_edit, &event);
    QAction* cut = menuAction(m_edit, QLineEdit::tr("Cu&t"));
    QVERIFY(cut);
    cut->trigger();
    m_edit->findChild<QMenu*>()->close();
    QTRY_VERIFY(m_edit->hasFocus());
    // Only the two selected digits reach the clipboard. The field keeps 345 and blanks 20 and 21.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("67"));
    QCOMPARE(m_edit->templateText(), QStringLiteral("  °    1'   12 , 345  \""));
    VERIFY_TEMPLATE(*m_edit);
}

// Under X11 a selection is offered to every program's middle button: the
// field's text with blanks, as Ctrl+C copies it, not the "_" it shows.
void TestTemplateEdit::selectionClipboardGetsTemplateText_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    // Drag from 0 to 8 gives the first eight characters. A double click at the start selects "5
    // °", ending before the run of blanks.
    QTest::newRow("mouse drag") << "drag" << QStringLiteral("5 °    1");
    QTest::newRow("double click") << "double click" << QStringLiteral("5 °");
    QTest::newRow("Shift+Right") << "H SR SR SR SR" << QStringLiteral("5 °    1'   ");
    QTest::newRow("Ctrl+A") << "ALL" << QStringLiteral("5 °    1'   12 ,      \"");
}

void TestTemplateEdit::selectionClipboardGetsTemplateText() {
    QFETCH(QString, how);
    QFETCH(QString, expected);
    // Only platforms whose clipboard has a selection mode can run this test.
    if (!QApplication::clipboard()->supportsSelection()) {
        QSKIP("this platform has no selection clipboard (run under X11)");
    }
    useTemplate(Latitude, QLatin1Char(','));
    m_edit->setTemplateText(QStringLiteral("5 °    1'   12 ,      \""));
    // Seeded with a different text, so that a selection clipboard the field never wrote cannot
    // pass.
    QApplication::clipboard()->setText(QStringLiteral("before"), QClipboard::Selection);
    const auto at = [this](int position) {
        int x = 0;
        // Walks right pixel by pixel to the first x whose caret index is at least the wanted one.
        // Glyph widths vary, so positions cannot be computed from a fixed step. If nothing
        // qualifies, the field's right edge is used.
        while (x < m_edit->width() && m_edit->cursorPositionAt(QPoint(x, m_edit->height() / 2)) < position) {
            ++x;
        }
        return QPoint(x, m_edit->height() / 2);
    };
    if (how == "drag") {
        QTest::mousePress(m_edit, Qt::LeftButton, {}, at(0));
        QTest::mouseMove(m_edit, at(8));
        QTest::mouseRelease(m_edit, Qt::LeftButton, {}, at(8));
    } else if (how == "double click") {
        // Two pixels in from the first character, so that the double click falls inside the first
        // word rather than on its edge.
        QTest::mouseDClick(m_edit, Qt::LeftButton, {}, at(0) + QPoint(2, 0));
    } else {
        play(m_edit, how);
    }
    // The selection is checked by length only. The display shows '_' where the clipboard must get
    // blanks, so the texts differ while the length does not.
    QCOMPARE(m_edit->selectedText().size(), expected.size());
    // QTRY_COMPARE runs the event loop until the selection clipboard shows the text or the timeout
    // passes.
    QTRY_COMPARE(QApplication::clipboard()->text(QClipboard::Selection), expected);
}

void TestTemplateEdit::readOnlyFieldDoesNotChange() {
    useTemplate(Latitude, QLatin1Char('.'));
    const QString text = QStringLiteral("52°   31'   12 . 34567\"");
    m_edit->setTemplateText(text);
    m_edit->setReadOnly(true);
    QApplication::clipboard()->setText("99");
    // Digits, deletions, select-all and Backspace are all played on a read-only field. None of
    // them may change the text.
    play(m_edit, "H t7 R R BS DEL ALL DEL E BS");
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m_edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(m_edit->templateText(), text);
    // Nor does the paste slot itself (the context menu's, or a program's).
    m_edit->setCursorPosition(0);
    m_edit->paste();
    QCOMPARE(m_edit->templateText(), text);
    // Moving the caret still works while read-only, and it still skips the literals: Home then two
    // Right presses end at 6.
    play(m_edit, "H R R");
    QCOMPARE(m_edit->cursorPosition(), 6);
}

// QLineEdit's own non-virtual slots, called through a base pointer, must not
// leave a text of another shape.
void TestTemplateEdit::baseClassCallsCannotBreakTemplate() {
    useTemplate(Latitude, QLatin1Char('.'));
    const QString text = QStringLiteral("52°   31'   12 . 34567\"");
    m_edit->setTemplateText(text);
    QLineEdit* base = m_edit;
    QSignalSpy changed(m_edit, &TemplateEdit::templateTextChanged);

    // QLineEdit::insert is called through the base pointer. The field's text stays whole, and "77"
    // is not taken at all.
    base->setCursorPosition(0);
    base->insert("77");
    QCOMPARE(m_edit->templateText(), text);
    VERIFY_TEMPLATE(*m_edit);
    base->setCursorPosition(3);
    base->backspace();
    QCOMPARE(m_edit->templateText(), text);
    base->del();
    QCOMPARE(m_edit->templateText(), text);
    base->setSelection(0, 10);
    base->cut();
    QCOMPARE(m_edit->templateText(), text);
    VERIFY_TEMPLATE(*m_edit);
    QApplication::clipboard()->setText("x");
    // A one-character selection at index 2, which is the degree sign. Pasting "x" over a literal
    // must leave the text alone.
    base->setSelection(2, 1); // the degree sign
    base->paste();
    QCOMPARE(m_edit->templateText(), text);
    base->undo();
    base->redo();
    QCOMPARE(m_edit->templateText(), text);
    // A text of the wrong length through QLineEdit::setText is ignored entirely.
    base->setText("garbage");
    QCOMPARE(m_edit->templateText(), text);
    VERIFY_TEMPLATE(*m_edit);
    // None of the base-class calls above changed the template text, so none of them may report a
    // change.
    QCOMPARE(changed.count(), 0);

    // A text of the template's length is taken like setTemplateText.
    base->setText(QStringLiteral(" 2°   3_'   12 . 3456 \""));
    QCOMPARE(m_edit->templateText(), QStringLiteral(" 2°   3 '   12 . 3456 \""));
    QCOMPARE(changed.count(), 1);
    // Clearing empties every digit position and keeps the literals, which is the second change.
    base->clear();
    QCOMPARE(m_edit->templateText(), QStringLiteral("  °     '      .      \""));
    QCOMPARE(changed.count(), 2);
    // Only the shape is checked after this undo. The test does not fix which text an undo
    // restores.
    base->undo();
    VERIFY_TEMPLATE(*m_edit);
}

void TestTemplateEdit::dropIsRefused() {
    useTemplate(Latitude, QLatin1Char('.'));
    const QString text = QStringLiteral("  °     '      .      \"");
    // By default the field takes no drops.
    QVERIFY(!m_edit->acceptDrops());
    QMimeData mime;
    mime.setText("123456");
    const QPointF pos = m_edit->rect().center();
    QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_edit, &enter);
    // The drag enter is sent first and must be rejected, so a drag never shows a drop cursor over
    // the field. The drop after it must change nothing.
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_edit, &drop);
    QCOMPARE(m_edit->templateText(), text);

    // Even with drops switched on by an owner the field takes none.
    m_edit->setAcceptDrops(true);
    QDragEnterEvent enterAgain(pos.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_edit, &enterAgain);
    QVERIFY(!enterAgain.isAccepted());
    QDropEvent dropAgain(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_edit, &dropAgain);
    QCOMPARE(m_edit->templateText(), text);
    VERIFY_TEMPLATE(*m_edit);
}

void TestTemplateEdit::clickOnLiteralMovesToNextDigit_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("clickAt");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expected");
    const struct {
        const char* name;
        Qt::Alignment alignment;
    } alignments[] = {{"left", Qt::AlignLeft}, {"right", Qt::AlignRight}, {"centre", Qt::AlignHCenter}};
    for (const auto& a : alignments) {
        // Stored as an int, because the column is declared as int.
        const int alignment = int(a.alignment | Qt::AlignVCenter);
        // clickAt is the caret index under the click and caret is where the field puts it. Clicks
        // on literals go forward to the next digit position (4 to 6, 10 to 12, 16 to 17). A click
        // inside a group stays where it is. A click past the end stops at 22, where the typed 8
        // changes nothing.
        QTest::addRow("%s, blanks after degrees", a.name)
            << alignment << 4 << 6 << QStringLiteral("52°   81'   12 . 34567\"");
        QTest::addRow("%s, after minute sign", a.name)
            << alignment << 10 << 12 << QStringLiteral("52°   31'   82 . 34567\"");
        QTest::addRow("%s, at the separator", a.name)
            << alignment << 16 << 17 << QStringLiteral("52°   31'   12 . 84567\"");
        QTest::addRow("%s, in a digit group", a.name)
            << alignment << 19 << 19 << QStringLiteral("52°   31'   12 . 34867\"");
        QTest::addRow("%s, after the last digit", a.name)
            << alignment << 23 << 22 << QStringLiteral("52°   31'   12 . 34567\"");
    }
}

void TestTemplateEdit::clickOnLiteralMovesToNextDigit() {
    QFETCH(int, alignment);
    QFETCH(int, clickAt);
    QFETCH(int, caret);
    QFETCH(QString, expected);
    useTemplate(Latitude, QLatin1Char('.'));
    m_edit->setAlignment(Qt::Alignment(alignment));
    m_edit->setTemplateText(QStringLiteral("52°   31'   12 . 34567\""));
    const int y = m_edit->height() / 2;
    int x = -1;
    // Searches for the first pixel column that QLineEdit maps to clickAt, so the test does not
    // depend on the font or the alignment.
    for (int i = 0; i < m_edit->width() && x < 0; ++i) {
        if (m_edit->cursorPositionAt(QPoint(i, y)) == clickAt) {
            x = i;
        }
    }
    // If no column maps to clickAt, the field is too narrow for its text at this alignment.
    QVERIFY2(x >= 0, "no point of the field maps to the wanted caret position");
    QTest::mouseClick(m_edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QCOMPARE(m_edit->cursorPosition(), caret);
    QTest::keyClicks(m_edit, "8");
    QCOMPARE(m_edit->templateText(), expected);
    VERIFY_TEMPLATE(*m_edit);
}

void TestTemplateEdit::templateWithoutDigitPositions_data() {
    QTest::addColumn<QString>("pattern");
    // An empty pattern and one made only of literals. Neither has a digit position for any key,
    // paste or write to touch.
    QTest::newRow("empty") << QString();
    QTest::newRow("literals only") << QStringLiteral("N°'\" ,.");
}

void TestTemplateEdit::templateWithoutDigitPositions() {
    QFETCH(QString, pattern);
    m_edit->setTemplate(pattern);
    // Attached after setTemplate, so the emission of setTemplate itself is not counted. Everything
    // after it must leave the text equal to the pattern and report nothing.
    QSignalSpy changed(m_edit, &TemplateEdit::templateTextChanged);
    QApplication::clipboard()->setText("123");
    play(m_edit, "t12 H E L R SL SR BS DEL ALL DEL SP t5");
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    m_edit->setTemplateText("999");
    QCOMPARE(m_edit->templateText(), pattern);
    QCOMPARE(m_edit->text(), pattern);
    QCOMPARE(changed.count(), 0);
}

void TestTemplateEdit::randomKeysKeepTemplate_data() {
    QTest::addColumn<QString>("pattern");
    for (QChar separator : Separators) {
        for (Kind kind : {Latitude, Longitude, DegreesDecimalMinutes}) {
            QTest::addRow("%s %c", kindName(kind), separator.toLatin1()) << patternOf(kind, separator);
        }
    }
    // Besides the coordinate templates: the smallest pattern possible, literals on both sides of
    // the digits, and an underscore literal that looks the same as the blank mark.
    QTest::newRow("single digit") << QStringLiteral("#");
    QTest::newRow("digits between literals") << QStringLiteral("a##°#b");
    QTest::newRow("underscore literal") << QStringLiteral("#_#");
}

void TestTemplateEdit::randomKeysKeepTemplate() {
    QFETCH(QString, pattern);
    m_edit->setTemplate(pattern);
    QSignalSpy changed(m_edit, &TemplateEdit::templateTextChanged);
    // A fixed seed, so that every run plays the same 600 steps and a failure can be replayed.
    std::mt19937 random(20240611u);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Home,     Qt::Key_End,
                            Qt::Key_Delete, Qt::Key_Up,    Qt::Key_Backspace};
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                               Qt::ShiftModifier | Qt::ControlModifier};
    // Includes the template signs, both separators, '_' and '#', so typing hits characters that
    // also appear as literals in the patterns.
    const QString junk = QStringLiteral("0123456789 _-+.,°'\"abc#");
    // A full coordinate, a word, digits with a blank between them, and an empty text. These cover
    // a paste that fills, one that changes nothing, and one that clears.
    const QString clips[] = {QStringLiteral("12°34'56.78901\""), QStringLiteral("x"), QStringLiteral("9 9"),
                             QStringLiteral("")};

    QStringList history;
    for (int step = 0; step < 600; ++step) {
        const QString before = m_edit->templateText();
        const int countBefore = changed.count();
        bool byKey = true;
        QString action;
        // Ten equal cases: three type a character, three press a moving or deleting key with a
        // random modifier, one uses a Ctrl shortcut, one clicks, one calls a QLineEdit slot
        // directly, and one moves the focus or writes a random text.
        switch (pick(10)) {
        case 0:
        case 1:
        case 2: {
            const QChar c = junk.at(pick(junk.size()));
            action = QStringLiteral("type '%1'").arg(c);
            QTest::keyClicks(m_edit, QString(c));
            break;
        }
        case 3:
        case 4:
        case 5: {
            const int k = pick(int(std::size(keys)));
            const int m = pick(int(std::size(modifiers)));
            action = QStringLiteral("key %1 modifiers %2").arg(keys[k]).arg(int(modifiers[m]));
            QTest::keyClick(m_edit, keys[k], modifiers[m]);
            break;
        }
        case 6: {
            // Select all, copy, cut, paste, undo and redo. The clipboard is filled first, so the
            // paste gets one of the clips.
            const Qt::Key shortcuts[] = {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_Y};
            QApplication::clipboard()->setText(clips[pick(int(std::size(clips)))]);
            const Qt::Key key = shortcuts[pick(int(std::size(shortcuts)))];
            // Qt::Key_A to Qt::Key_Z have the codes of the ASCII capitals, so the cast prints the
            // letter.
            action = QStringLiteral("ctrl+%1").arg(QChar(char(key)));
            QTest::keyClick(m_edit, key, Qt::ControlModifier);
            break;
        }
        case 7: {
            const QPoint at(pick(m_edit->width()), m_edit->height() / 2);
            const bool shift = pick(2) == 0;
            action = QStringLiteral("click at %1%2").arg(at.x()).arg(shift ? " with shift" : "");
            QTest::mouseClick(m_edit, Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier, at);
            break;
        }
        case 8: {
            // QLineEdit's own slots through a base pointer
            QLineEdit* base = m_edit;
            // Direct slot calls, focus moves and setTemplateText may leave the caret anywhere, so
            // the caret rule below is checked only after keys and clicks.
            byKey = false;
            switch (pick(6)) {
            case 0:
                action = "base insert";
                base->insert(junk.mid(pick(junk.size()), 3));
                break;
            case 1:
                action = "base backspace";
                base->backspace();
                break;
            case 2:
                action = "base setText";
                // A tail of the junk characters followed by the whole string, so the text is
                // longer than the pattern. Through the base class it has to be ignored.
                base->setText(junk.mid(pick(junk.size())) + junk);
                break;
            case 3:
                action = "base undo";
                base->undo();
                break;
            case 4:
                action = "base cut";
                base->cut();
                break;
            default:
                action = "base paste";
                base->paste();
                break;
            }
            break;
        }
        default: {
            byKey = false;
            if (pick(2) == 0) {
                action = "focus away and back";
                m_other->setFocus(Qt::TabFocusReason);
                m_edit->setFocus(Qt::BacktabFocusReason);
            } else {
                QString text;
                // Lengths run from 0 to two more than the pattern, which covers texts that are
                // empty, short, exact and too long.
                for (int i = 0, n = pick(pattern.size() + 3); i < n; ++i) {
                    text += junk.at(pick(junk.size()));
                }
                action = "setTemplateText " + text;
                m_edit->setTemplateText(text);
            }
            break;
        }
        }
        // Each step records its action together with the caret and selection state that result.
        // The last five entries go into any failure message.
        history.append(
            action +
            QStringLiteral(" -> %1/%2").arg(m_edit->cursorPosition()).arg(m_edit->hasSelectedText()));
        const QString context = QStringLiteral("step %1, %2: ")
                                    .arg(step)
                                    .arg(history.mid(qMax(0, history.size() - 5)).join(" | "));
        QString why;
        QVERIFY2(keepsTemplate(*m_edit, &why), qPrintable(context + why));
        // Without a selection, a caret left by a key or click must be at one of the resting places
        // of isStop.
        if (byKey && !m_edit->hasSelectedText()) {
            QVERIFY2(
                isStop(*m_edit, m_edit->cursorPosition()),
                qPrintable(context + QString("caret %1 between literals").arg(m_edit->cursorPosition())));
        }
        const QString after = m_edit->templateText();
        const int emitted = changed.count() - countBefore;
        // Exactly one signal when the text changed and none when it did not, whatever the action
        // was.
        QVERIFY2(emitted == (before == after ? 0 : 1),
                 qPrintable(context +
                            QString("%1 change signals for '%2' -> '%3'").arg(emitted).arg(before, after)));
        if (emitted == 1) {
            // The signal carries the new template text, not the display with its marks.
            QCOMPARE(changed.last().at(0).toString(), after);
        }
    }
}

void TestTemplateEdit::templateTextChangedOncePerRealChange() {
    useTemplate(Latitude, QLatin1Char('.'));
    QSignalSpy changed(m_edit, &TemplateEdit::templateTextChanged);

    play(m_edit, "H t5");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("5 °     '      .      \""));
    // Typing 5 over a 5 leaves the text as it was, so no signal is sent.
    play(m_edit, "H t5");
    QCOMPARE(changed.count(), 1); // the same digit over itself
    play(m_edit, "tx t° t. L R E H SR SR");
    QCOMPARE(changed.count(), 1);
    // End then Backspace blanks position 21, which is already blank, and so reports nothing. Space
    // on the blank position 1 likewise.
    play(m_edit, "E BS");
    QCOMPARE(changed.count(), 1); // an empty position stays empty
    play(m_edit, "H R SP");
    QCOMPARE(changed.count(), 1);

    m_edit->setTemplateText(QStringLiteral("5 °     '      .      \""));
    // The '_' marks read as blanks, so this is the same text as the line before and sends no
    // signal.
    m_edit->setTemplateText(QStringLiteral("5_°   __'   __ . _____\""));
    QCOMPARE(changed.count(), 1);
    m_edit->setTemplateText(QStringLiteral("52°     '      .      \""));
    QCOMPARE(changed.count(), 2);

    QApplication::clipboard()->setText("123");
    play(m_edit, "H");
    // A paste of three digits is one change, not three.
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("12°   3 '      .      \""));

    play(m_edit, "ALL DEL");
    QCOMPARE(changed.count(), 4);

    // Focus changes only change the display, not the template text.
    m_other->setFocus(Qt::TabFocusReason);
    m_edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(changed.count(), 4);

    // Switching the template replaces the text with the new empty one and reports it once.
    useTemplate(DegreesDecimalMinutes, QLatin1Char('.'));
    QCOMPARE(changed.count(), 5);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("   °      .      '"));
}

void TestTemplateEdit::keyReleasedOnEveryKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<int>("releases");
    // Every key the field receives is reported once on release, including keys that neither move
    // nor edit. Tab reports its release as well, and it moves the focus to the other control and
    // emits exited.
    QTest::newRow("digit") << int(Qt::Key_5) << 0 << false << 1;
    QTest::newRow("letter") << int(Qt::Key_X) << 0 << false << 1;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << false << 1;
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << false << 1;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << false << 1;
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << false << 1;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << false << 1;
    QTest::newRow("shift") << int(Qt::Key_Shift) << 0 << false << 1;
    // the C key and the Ctrl key are both released
    QTest::newRow("ctrl+c") << int(Qt::Key_C) << int(Qt::ControlModifier) << false << 2;
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << false << 1;
    QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << true << 1;
}

void TestTemplateEdit::keyReleasedOnEveryKey() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, leaves);
    QFETCH(int, releases);
    useTemplate(Latitude, QLatin1Char(','));
    QSignalSpy released(m_edit, &TemplateEdit::keyReleased);
    QSignalSpy exited(m_edit, &TemplateEdit::exited);
    // The table stores the key and modifiers as ints, and they are cast back here for keyClick.
    QTest::keyClick(m_edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(released.count(), releases);
    QCOMPARE(exited.count(), leaves ? 1 : 0);
    QCOMPARE(m_other->hasFocus(), leaves);
}

void TestTemplateEdit::keyReleasedWhenFocusLeavesWithTheKeyDown_data() {
    QTest::addColumn<int>("key"); // pressed in the field, released after the focus left
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("typed"); // the degree digits once the key is down
    QTest::addColumn<int>("releases");
    const QString five = QStringLiteral("5");
    const QString pasted = QStringLiteral("12");
    const QString untouched;
    QTest::newRow("digit, Tab") << int(Qt::Key_5) << 0 << "tab" << five << 1;
    QTest::newRow("digit, Shift+Tab") << int(Qt::Key_5) << 0 << "backtab" << five << 1;
    QTest::newRow("digit, click") << int(Qt::Key_5) << 0 << "click" << five << 1;
    QTest::newRow("digit, other window") << int(Qt::Key_5) << 0 << "window" << five << 1;
    QTest::newRow("Ctrl+V, Tab") << int(Qt::Key_V) << int(Qt::ControlModifier) << "tab" << pasted << 1;
    // Nothing changed: nothing to report.
    QTest::newRow("arrow, Tab") << int(Qt::Key_Right) << 0 << "tab" << untouched << 0;
    QTest::newRow("letter, Tab") << int(Qt::Key_X) << 0 << "tab" << untouched << 0;
}

// A fast typist's digit is often still down when Tab moves on: the X server
// sends its release to the control that has the focus by then.
void TestTemplateEdit::keyReleasedWhenFocusLeavesWithTheKeyDown() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, leave);
    QFETCH(QString, typed);
    QFETCH(int, releases);
    useTemplate(Latitude, QLatin1Char('.'));
    // The expected text is the given degree digits followed by the rest of the current template
    // text. For rows where the text is untouched it is the empty template as is.
    typed = typed + m_edit->templateText().mid(typed.size());
    QApplication::clipboard()->setText(QStringLiteral("12"));
    QTest::keyClick(m_edit, Qt::Key_Home);
    QSignalSpy released(m_edit, &TemplateEdit::keyReleased);
    QSignalSpy exited(m_edit, &TemplateEdit::exited);
    QStringList read;
    // Records the text at each keyReleased. Checking exited inside the slot shows that the release
    // is reported before exited, while the field still holds the typed text.
    connect(m_edit, &TemplateEdit::keyReleased, this, [&] {
        read.append(m_edit->templateText());
        QCOMPARE(exited.count(), 0); // read before the field is left
    });

    // Only the press is sent here. The release follows after the focus has moved, so the field
    // never receives it directly.
    QTest::keyPress(m_edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_edit->templateText(), typed);
    QCOMPARE(released.count(), 0);
    QWidget second;
    if (leave == QStringLiteral("tab")) {
        QTest::keyPress(m_edit, Qt::Key_Tab);
    } else if (leave == QStringLiteral("backtab")) {
        QTest::keyPress(m_edit, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (leave == QStringLiteral("click")) {
        QTest::mouseClick(m_other, Qt::LeftButton);
    } else {
        // A second top-level window that is shown and activated takes the focus from the whole
        // first window. This is the case where exited is not sent.
        second.resize(200, 50);
        second.move(600, 0);
        second.show();
        second.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&second));
    }
    QTRY_VERIFY(!m_edit->hasFocus());
    // With the other window active, the application may report no focus widget, so the release is
    // sent to that window itself.
    QWidget* now = QApplication::focusWidget() ? QApplication::focusWidget() : &second;
    // The release arrives at the widget that now has the focus. releases can only be 1 if the
    // field reported the key itself when the focus left.
    QTest::keyRelease(now, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(released.count(), releases);
    QCOMPARE(read, releases > 0 ? QStringList{typed} : QStringList{});

    // Once reported, a later move of the focus reports nothing again.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // Entering and leaving again after the report must not report the same key a second time.
    m_edit->setFocus(Qt::TabFocusReason);
    m_other->setFocus(Qt::TabFocusReason);
    QCOMPARE(released.count(), releases);
}

void TestTemplateEdit::exitedWhenFocusMovesToAnotherControl() {
    useTemplate(Latitude, QLatin1Char('.'));
    QSignalSpy exited(m_edit, &TemplateEdit::exited);
    QString textWhenExited;
    // Reads the display inside the handler, to show which mode the field is in when exited is
    // delivered.
    connect(m_edit, &TemplateEdit::exited, this, [&] { textWhenExited = m_edit->text(); });
    play(m_edit, "H t12");

    QTest::mouseClick(m_other, Qt::LeftButton);
    QTRY_VERIFY(m_other->hasFocus());
    QCOMPARE(exited.count(), 1);
    // The display has already left edit mode when the handler runs.
    QCOMPARE(textWhenExited, QStringLiteral("12°     '      .      \""));

    // Focus coming back does not emit. Leaving with Backtab emits a second time.
    m_edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(exited.count(), 1);
    m_other->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(exited.count(), 2);
}

void TestTemplateEdit::noExitedWhenWindowLosesActivation() {
    useTemplate(Latitude, QLatin1Char('.'));
    QSignalSpy exited(m_edit, &TemplateEdit::exited);
    QWidget second;
    second.resize(200, 50);
    second.move(600, 0);
    second.show();
    second.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&second));
    QTRY_VERIFY(!m_edit->hasFocus());
    QCOMPARE(exited.count(), 0);
    // Losing the window's activation still switches the display to blanks, even though the field
    // has not been exited.
    QCOMPARE(m_edit->text(), m_edit->templateText()); // no blank marks without focus

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTRY_VERIFY(m_edit->hasFocus());
    QCOMPARE(exited.count(), 0);
    // When the window is active again, the focus returns to the field and the '_' marks come back.
    QCOMPARE(m_edit->text(), underscored(m_edit->templateText(), m_edit->templatePattern()));

    // Synthetic focus-out events of the two reasons that are not leaving.
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // A focus loss because of window deactivation or an open popup is not a departure from the
    // field. Any other reason, OtherFocusReason included, emits exited.
    QApplication::sendEvent(m_edit, &deactivated);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(m_edit, &popup);
    QCOMPARE(exited.count(), 0);
    QFocusEvent other(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(m_edit, &other);
    QCOMPARE(exited.count(), 1);
}

void TestTemplateEdit::noExitedForContextMenu() {
    useTemplate(Latitude, QLatin1Char('.'));
    QSignalSpy exited(m_edit, &TemplateEdit::exited);
    const QPoint pos = m_edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_edit->mapToGlobal(pos));
    QApplication::sendEvent(m_edit, &event);
    QMenu* menu = m_edit->findChild<QMenu*>();
    QVERIFY(menu);
    // The menu is waited for until it is visible, so that the focus-out it causes has already
    // happened before the display is checked.
    QTRY_VERIFY(menu->isVisible());
    // Still editing while the menu is open.
    QCOMPARE(m_edit->text(), underscored(m_edit->templateText(), m_edit->templatePattern()));
    menu->close();
    QTRY_VERIFY(m_edit->hasFocus());
    QCOMPARE(exited.count(), 0);
}

void TestTemplateEdit::blankMarkOnlyWhileFocused() {
    useTemplate(Longitude, QLatin1Char(','));
    // On longitude: 1 lands at 0. Two Right presses go to 1 and then jump the literals to 7, where
    // 4 lands.
    play(m_edit, "H t1 R R t4");
    const QString text = QStringLiteral("1  °   4 '      ,      \"");
    QCOMPARE(m_edit->templateText(), text);
    QCOMPARE(m_edit->text(), QStringLiteral("1__°   4_'   __ , _____\""));
    m_other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_other->hasFocus());
    QCOMPARE(m_edit->text(), text);
    QCOMPARE(m_edit->templateText(), text);
    m_edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_edit->text(), QStringLiteral("1__°   4_'   __ , _____\""));
    QCOMPARE(m_edit->templateText(), text);
}

void TestTemplateEdit::maskStartsEmpty_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QList<int>>("positions");
    // The rows show how the notation works. '!' and '>' take no position. 'c' and '9' are input
    // positions. A backslash makes the next character a literal, and any other letter is a literal
    // too. "!99 99:99 (UT\C)" is therefore 14 characters long, with input positions 0, 1, 3, 4, 6
    // and 7.
    QTest::newRow("station") << QStringLiteral("!>cccc") << QStringLiteral("    ") << QList<int>{0, 1, 2, 3};
    QTest::newRow("observation time") << QStringLiteral("!99 99:99 (UT\\C)")
                                      << QStringLiteral("     :   (UTC)") << QList<int>{0, 1, 3, 4, 6, 7};
    QTest::newRow("temperature") << QStringLiteral("c99") << QStringLiteral("   ") << QList<int>{0, 1, 2};
    QTest::newRow("inHg point") << QStringLiteral("99\\.99") << QStringLiteral("  .  ")
                                << QList<int>{0, 1, 3, 4};
    QTest::newRow("inHg comma") << QStringLiteral("99\\,99") << QStringLiteral("  ,  ")
                                << QList<int>{0, 1, 3, 4};
    QTest::newRow("escaped class characters")
        << QStringLiteral("\\9\\c#\\\\") << QStringLiteral("9c \\") << QList<int>{2};
    QTest::newRow("other letters are literals")
        << QStringLiteral("a9Cb") << QStringLiteral("a Cb") << QList<int>{1};
}

void TestTemplateEdit::maskStartsEmpty() {
    QFETCH(QString, mask);
    QFETCH(QString, empty);
    QFETCH(QList<int>, positions);
    QSignalSpy changed(m_edit, &TemplateEdit::templateTextChanged);
    m_edit->setMask(mask);
    QCOMPARE(m_edit->templatePattern(), mask);
    QCOMPARE(m_edit->templateText(), empty);
    // Masks report their positions through inputPositions. digitPositions belongs to the '#'
    // templates.
    QCOMPARE(m_edit->inputPositions(), positions);
    QString shown = empty;
    for (int position : positions) {
        shown[position] = QLatin1Char('_');
    }
    QCOMPARE(m_edit->text(), shown);
    QCOMPARE(changed.count(), 1);
}

void TestTemplateEdit::maskTyping_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    const QString station = QStringLiteral("!>cccc");
    const QString time = QStringLiteral("!99 99:99 (UT\\C)");
    const QString temperature = QStringLiteral("c99");
    // "station with a blank": the space blanks position 1. In "time as written" the space after 15
    // matches the mask's own blank literal instead, so 12 lands at 3 and 4. A typed ':' or ','
    // likewise steps over the equal literal. Under 'c99' the first position takes any character
    // and the other two take digits only, so the x in "5x9" is dropped.
    QTest::newRow("station upper-cased") << station << "H teddf"
                                         << "EDDF" << 4;
    QTest::newRow("station with a blank") << station << "H te SP tdf"
                                          << "E DF" << 4;
    QTest::newRow("blank mark typed is ignored") << station << "H te_d"
                                                 << "ED  " << 2;
    QTest::newRow("temperature minus") << temperature << "H t-5"
                                       << "-5 " << 2;
    QTest::newRow("temperature M") << temperature << "H tM05"
                                   << "M05" << 3;
    QTest::newRow("temperature only the first is free") << temperature << "H t5x9"
                                                        << "59 " << 2;
    QTest::newRow("digits only take digits") << QStringLiteral("999") << "H t1a-2"
                                             << "12 " << 2;
    QTest::newRow("time over the literals") << time << "H t151230"
                                            << "15 12:30 (UTC)" << 8;
    QTest::newRow("time as written") << time << "H t15 SP t12:3"
                                     << "15 12:3  (UTC)" << 7;
    QTest::newRow("time blank inside a group") << time << "H t1 SP t5"
                                               << "1  5 :   (UTC)" << 4;
    QTest::newRow("pressure over the separator") << QStringLiteral("99\\.99") << "H t2992"
                                                 << "29.92" << 5;
    QTest::newRow("pressure separator typed") << QStringLiteral("99\\,99") << "H t29,92"
                                              << "29,92" << 5;
    // "-12" leaves the caret at 3. Each Backspace blanks the position before the caret, so two of
    // them leave "-" at 0 and the caret at 1.
    QTest::newRow("backspace empties") << temperature << "H t-12 BS BS"
                                       << "-  " << 1;
}

void TestTemplateEdit::maskTyping() {
    QFETCH(QString, mask);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    m_edit->setMask(mask);
    play(m_edit, script);
    QCOMPARE(m_edit->templateText(), expected);
    QCOMPARE(m_edit->cursorPosition(), caret);
}

void TestTemplateEdit::maskSetTemplateText_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const QString station = QStringLiteral("!>cccc");
    // A short text goes to the end under the '!' masks ("ab" becomes "  AB") and to the start
    // under the others ("-5" becomes "-5 "). A long text is cut, and '>' upper-cases.
    QTest::newRow("short station at the end") << station << "ab"
                                              << "  AB";
    QTest::newRow("padding marks are blanks") << station << "__AB"
                                              << "  AB";
    QTest::newRow("long station cut") << station << "abcdef"
                                      << "ABCD";
    QTest::newRow("empty station") << station << ""
                                   << "    ";
    QTest::newRow("short time at the end") << QStringLiteral("!99 99:99 (UT\\C)") << "5 12:00 (UTC)"
                                           << " 5 12:00 (UTC)";
    QTest::newRow("short temperature at the start") << QStringLiteral("c99") << "-5"
                                                    << "-5 ";
    QTest::newRow("long temperature cut") << QStringLiteral("c99") << "-100"
                                          << "-10";
    QTest::newRow("letter at a digit position") << QStringLiteral("c99") << "MX5"
                                                << "M 5";
    QTest::newRow("pressure one decimal") << QStringLiteral("99\\.99") << "29.9"
                                          << "29.9 ";
    // setTemplateText maps the input character by character. '2' and '9' take the digits, the '5'
    // meets the literal '.', the '.' meets a digit position and becomes a blank, and '2' is left
    // for the last position.
    QTest::newRow("pressure too large is mangled") << QStringLiteral("99\\.99") << "295.27"
                                                   << "29. 2";
    QTest::newRow("hectopascal three digits") << QStringLiteral("9999") << "995"
                                              << "995 ";
}

void TestTemplateEdit::maskSetTemplateText() {
    QFETCH(QString, mask);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    m_edit->setMask(mask);
    const QString empty = m_edit->templateText();
    QSignalSpy changed(m_edit, &TemplateEdit::templateTextChanged);
    // changedWithoutKey must stay silent here, since setTemplateText is not a user's edit.
    QSignalSpy withoutKey(m_edit, &TemplateEdit::changedWithoutKey);
    m_edit->setTemplateText(input);
    QCOMPARE(m_edit->templateText(), expected);
    // A write that leaves the empty text unchanged reports nothing. Any other text reports once.
    QCOMPARE(changed.count(), expected == empty ? 0 : 1);
    QCOMPARE(withoutKey.count(), 0); // the program's own write
    // Written back, the text stays the same.
    m_edit->setTemplateText(m_edit->templateText());
    QCOMPARE(m_edit->templateText(), expected);
}

void TestTemplateEdit::fitsTemplate_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    const QString inHg = QStringLiteral("99\\.99");
    // Cases that fit: a mask whose whole part has its full digits and whose fraction is no longer
    // than its positions, an empty text, texts padded with '_', and short station codes. Cases
    // that do not fit: a whole part one digit short, another separator, more characters than
    // positions, and a fraction under an all-digit mask.
    QTest::newRow("inHg two decimals") << inHg << "29.91" << true;
    QTest::newRow("inHg one decimal") << inHg << "29.9" << true;
    QTest::newRow("inHg three integer digits") << inHg << "295.27" << false;
    QTest::newRow("inHg one integer digit") << inHg << "9.5" << false;
    QTest::newRow("inHg other separator") << inHg << "29,91" << false;
    QTest::newRow("empty") << inHg << "" << true;
    QTest::newRow("hPa four digits") << QStringLiteral("9999") << "1013" << true;
    QTest::newRow("hPa five digits") << QStringLiteral("9999") << "12345" << false;
    QTest::newRow("hPa decimals") << QStringLiteral("9999") << "99.5" << false;
    QTest::newRow("station") << QStringLiteral("!>cccc") << "EDDF" << true;
    QTest::newRow("station padded") << QStringLiteral("!>cccc") << "__AB" << true;
    QTest::newRow("station short") << QStringLiteral("!>cccc") << "AB" << true;
    QTest::newRow("station long") << QStringLiteral("!>cccc") << "ABCDE" << false;
    QTest::newRow("temperature -100") << QStringLiteral("c99") << "-100" << false;
    QTest::newRow("temperature -99") << QStringLiteral("c99") << "-99" << true;
    QTest::newRow("coordinate template") << QStringLiteral("##°") << "12°" << true;
}

void TestTemplateEdit::fitsTemplate() {
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    // Patterns with '#' are templates, and all the others are masks. The same fitsTemplate call
    // has to answer for both.
    if (mask.contains(QLatin1Char('#'))) {
        m_edit->setTemplate(mask);
    } else {
        m_edit->setMask(mask);
    }
    QCOMPARE(m_edit->fitsTemplate(text), fits);
    if (fits) {
        // What fits is shown as given, blank marks as blanks.
        m_edit->setTemplateText(text);
        QString shown = m_edit->templateText();
        QString given = text;
        given.replace(QLatin1Char('_'), QLatin1Char(' '));
        // Whatever fits must land unchanged apart from where it is aligned. Either the texts match
        // after trimming, or the field's text starts with the given one.
        QVERIFY2(shown.trimmed() == given.trimmed() || shown.startsWith(given),
                 qPrintable(shown + QStringLiteral(" / ") + given));
    }
}

void TestTemplateEdit::maskPaste_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    // Pasting drops blanks and line or paragraph separators and fills the positions from the
    // start. 'c' also takes letters and signs beyond ASCII, upper-cased under '>'. A pasted ','
    // lines up with the mask's '.'.
    QTest::newRow("station with blanks") << QStringLiteral("!>cccc") << " e d d f "
                                         << "EDDF";
    QTest::newRow("station with a line separator")
        << QStringLiteral("!>cccc") << QStringLiteral("e\u2028ddf") << QStringLiteral("EDDF");
    QTest::newRow("station with a paragraph separator")
        << QStringLiteral("!>cccc") << QStringLiteral("ed\u2029df") << QStringLiteral("EDDF");
    QTest::newRow("station beyond ASCII")
        << QStringLiteral("!>cccc") << QStringLiteral("äb°") << QStringLiteral("ÄB° ");
    QTest::newRow("temperature M") << QStringLiteral("c99") << "M12"
                                   << "M12";
    QTest::newRow("pressure other separator") << QStringLiteral("99\\.99") << "29,92"
                                              << "29.92";
    QTest::newRow("time as written") << QStringLiteral("!99 99:99 (UT\\C)") << "15 12:30 (UTC)"
                                     << "15 12:30 (UTC)";
}

void TestTemplateEdit::maskPaste() {
    QFETCH(QString, mask);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    m_edit->setMask(mask);
    QApplication::clipboard()->setText(clipboard);
    QSignalSpy withoutKey(m_edit, &TemplateEdit::changedWithoutKey);
    play(m_edit, "H");
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->templateText(), expected);
    // Through the context menu it is a change without a key.
    m_edit->clear();
    const QPoint pos = m_edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_edit->mapToGlobal(pos));
    QApplication::sendEvent(m_edit, &event);
    QAction* paste = menuAction(m_edit, QLineEdit::tr("&Paste"));
    QVERIFY(paste);
    // The menu is already open, so the caret is set back to the start before Paste is triggered.
    // Paste then fills from position 0 as Ctrl+V did.
    m_edit->setCursorPosition(0);
    paste->trigger();
    m_edit->findChild<QMenu*>()->close();
    QCOMPARE(m_edit->templateText(), expected);
    QCOMPARE(withoutKey.count(), 1);
}

// A pasted number whose digits run on past the field's last position would
// read as another number ("10000" into four digits as 1000): it is refused
// as a whole and the field keeps its text. Digits a fraction has no room for
// are dropped, as typing them would be, and what follows the number after a
// blank or a decimal mark is left as it always was.
void TestTemplateEdit::maskPasteOfALongerNumber_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("expected"); // when taken
    struct Row {
        const char* name;
        const char* mask;
        const char* clipboard;
        bool refused;
        const char* expected;
    };
    // Contrasts: "120KT" stops at the letters and fits, while "1200KT" runs one digit past the
    // field and is refused. "1013.25" and "1000 5" keep what precedes the mark or the blank. A
    // sign, a decimal mark, a slash or an exponent letter inside a number refuses an all-digit
    // mask. A list dash followed by a blank is dropped.
    const Row rows[] = {
        {"visibility of five digits", "9999", "10000", true, ""},
        {"cloud base of six digits", "99999", "100000", true, ""},
        {"wind speed of four digits", "999", "1200KT", true, ""},
        {"temperature below -99", "c99", "-100", true, ""},
        {"time with a digit too many", "!99 99:99 (UT\\C)", "1512300", true, ""},
        {"visibility that fits", "9999", "9999", false, "9999"},
        {"wind speed with its unit", "999", "120KT", false, "120"},
        {"pressure with decimals", "9999", "1013.25", false, "1013"},
        {"a second number after a blank", "9999", "1000 5", false, "1000"},
        {"inHg with a surplus fraction digit", "99\\.99", "29921", false, "29.92"},
        {"time as a METAR group", "!99 99:99 (UT\\C)", "151230Z", false, "15 12:30 (UTC)"},
        {"station with a digit after its letters", "!>cccc", "EDDF1", false, "EDDF"},
        {"wind speed in scientific notation", "999", "5E1", true, ""},
        {"visibility in scientific notation", "9999", "1e4", true, ""},
        {"temperature in scientific notation", "c99", "1e1", true, ""},
        {"temperature, exponent after the sign", "c99", "-2e1", true, ""},
        {"station with an E between digits", "!>cccc", "K1E2", false, "K1E2"},
        {"wind speed with an e after it", "999", "12 e", false, "12 "},
        {"wind speed with decimals", "999", "1.5", true, ""},
        {"visibility with a decimal comma", "9999", "0,5", true, ""},
        {"cloud base with a comma between thousands", "99999", "2,500", true, ""},
        {"temperature with decimals", "c99", "-1.5", true, ""},
        {"time with decimals", "!99 99:99 (UT\\C)", "1.5", true, ""},
        {"negative wind speed", "999", "-5", true, ""},
        {"negative wind speed, typographic minus", "999", "\u22125", true, ""},
        {"temperature with its minus", "c99", "-15", false, "-15"},
        {"wind speed after a list mark", "999", "- 5", false, "5  "},
        {"wind speed with a full stop after it", "999", "12.", false, "12 "},
        {"temperature group into visibility", "9999", "15/10", true, ""},
        {"temperature group into temperature", "c99", "15/10", true, ""},
        {"two numbers into wind speed", "999", "1 5", true, ""},
        {"time with the minutes after a blank", "!99 99:99 (UT\\C)", "1512 30", false, "15 12:30 (UTC)"},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.mask) << QString::fromUtf8(row.clipboard)
                                << row.refused << QString::fromLatin1(row.expected);
    }
}

void TestTemplateEdit::maskPasteOfALongerNumber() {
    QFETCH(QString, mask);
    QFETCH(QString, clipboard);
    QFETCH(bool, refused);
    QFETCH(QString, expected);
    m_edit->setMask(mask);
    const QString before = m_edit->templateText();
    play(m_edit, "H");
    QSignalSpy refusals(m_edit, &TemplateEdit::pasteRefused);
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    // Exactly one refusal per refused paste, and no refusal for a paste that is taken.
    QCOMPARE(refusals.count(), refused ? 1 : 0);
    QCOMPARE(m_edit->templateText(), refused ? before : expected);
}

void TestTemplateEdit::maskChangesAtRunTime_data() {
    QTest::addColumn<QChar>("separator");
    for (QChar separator : Separators) {
        QTest::addRow("%c", separator.toLatin1()) << separator;
    }
}

// The pressure field: hectopascal and inches of mercury in turn, the
// separator a literal whatever character it is.
void TestTemplateEdit::maskChangesAtRunTime() {
    QFETCH(QChar, separator);
    // The separator is escaped, so that '.' or ',' is always a literal of the mask.
    const QString inHg = QStringLiteral("99\\") + separator + QStringLiteral("99");
    m_edit->setMask(QStringLiteral("9999"));
    play(m_edit, "H t1013");
    QCOMPARE(m_edit->templateText(), QStringLiteral("1013"));
    QSignalSpy changed(m_edit, &TemplateEdit::templateTextChanged);
    // Changing the mask throws away the old text, reports the new empty one once, and puts the
    // caret at 0.
    m_edit->setMask(inHg);
    QCOMPARE(m_edit->templateText(), QStringLiteral("  ") + separator + QStringLiteral("  "));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_edit->cursorPosition(), 0);
    m_edit->setTemplateText(QStringLiteral("29") + separator + QStringLiteral("91"));
    QCOMPARE(m_edit->templateText(), QStringLiteral("29") + separator + QStringLiteral("91"));
    // End then Backspace blanks the last digit, which is position 4, and 5 fills it.
    play(m_edit, "E BS t5");
    QCOMPARE(m_edit->templateText(), QStringLiteral("29") + separator + QStringLiteral("95"));
    // Going back to four digits empties the field again, and typing fills it from the start.
    m_edit->setMask(QStringLiteral("9999"));
    QCOMPARE(m_edit->templateText(), QStringLiteral("    "));
    play(m_edit, "H t29");
    QCOMPARE(m_edit->templateText(), QStringLiteral("29  "));
}

void TestTemplateEdit::randomKeysKeepMaskShape_data() {
    QTest::addColumn<QString>("mask");
    QTest::newRow("station") << QStringLiteral("!>cccc");
    QTest::newRow("observation time") << QStringLiteral("!99 99:99 (UT\\C)");
    QTest::newRow("temperature") << QStringLiteral("c99");
    QTest::newRow("inHg") << QStringLiteral("99\\,99");
}

// Whatever is typed, pasted or set, the text keeps the mask's shape: its
// length, the literals, a digit or blank at digit positions, no blank mark
// and no lower-case letter where the mask upper-cases.
void TestTemplateEdit::randomKeysKeepMaskShape() {
    QFETCH(QString, mask);
    m_edit->setMask(mask);
    const QString empty = m_edit->templateText();
    const QList<int> positions = m_edit->inputPositions();
    // Only masks that contain '>' forbid lower-case letters at the input positions.
    const bool upper = mask.contains(QLatin1Char('>'));
    // A fixed seed, so that all 400 steps repeat from run to run.
    std::mt19937 random(20261212u);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // Digits, signs, the blank mark, the mask's literals ':', '(', ')' and "UTC", and both cases
    // of letters.
    const QString junk = QStringLiteral("0123456789 _-+.,:()abcMmUTCx");
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home,
                            Qt::Key_End,  Qt::Key_Delete, Qt::Key_Backspace};
    for (int step = 0; step < 400; ++step) {
        QString action;
        // Half of the steps type a character, a quarter press a key with or without Shift, and a
        // quarter write or paste a random text.
        switch (pick(4)) {
        case 0:
        case 1: {
            const QChar c = junk.at(pick(junk.size()));
            action = QStringLiteral("type '%1'").arg(c);
            QTest::keyClicks(m_edit, QString(c));
            break;
        }
        case 2: {
            const Qt::Key key = keys[pick(int(std::size(keys)))];
            action = QStringLiteral("key %1").arg(key);
            QTest::keyClick(m_edit, key, pick(2) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        default: {
            QString text;
            // Lengths run from 0 to two more than the empty text, so short, exact and over-long
            // texts are all written.
            for (int i = 0, n = pick(empty.size() + 3); i < n; ++i) {
                text += junk.at(pick(junk.size()));
            }
            action = QStringLiteral("set/paste '%1'").arg(text);
            if (pick(2) == 0) {
                m_edit->setTemplateText(text);
            } else {
                QApplication::clipboard()->setText(text);
                QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
            }
            break;
        }
        }
        const QString text = m_edit->templateText();
        const QString context = QStringLiteral("step %1 (%2): '%3'").arg(step).arg(action, text);
        QVERIFY2(text.size() == empty.size(), qPrintable(context));
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            // Outside the input positions every character has to equal the empty text, so literals
            // never change.
            if (!positions.contains(i)) {
                QVERIFY2(c == empty.at(i), qPrintable(context));
            } else {
                QVERIFY2(c != QLatin1Char('_'), qPrintable(context));
                QVERIFY2(!upper || c == c.toUpper(), qPrintable(context));
                // Under 'c99' the first position takes any character, so only the two '9'
                // positions are held to digits or blanks. For the other masks with a '9', every
                // input position is a digit position.
                if (mask.contains(QLatin1Char('9')) && !(mask == QStringLiteral("c99") && i == 0)) {
                    QVERIFY2(c == QLatin1Char(' ') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')),
                             qPrintable(context));
                }
            }
        }
    }
}

QTEST_MAIN(TestTemplateEdit)
#include "test_templateedit.moc"
