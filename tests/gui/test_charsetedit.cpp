// CharsetEdit: a line edit that takes only characters of a settable set, with
// a key-press hook. Driven with real key events on a shown, focused field.

#include "shell/widgets/CharsetEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Drives a CharsetEdit in a shown, focused window with synthetic key, clipboard, drag-and-drop,
// input-method and context-menu events. Each test checks the text the field ends with, the
// textChanged and pasteRefused signals it emits, or the context-menu entries it enables. Most
// tests are data-driven: a _data method adds named rows, often crossing a table of cases with
// several input methods, and the test body fetches the columns and replays one case. Tests set the
// field's configuration (valid set, typing limit, uncounted characters, decimal key, keyPressHook)
// before sending the input it governs.
class TestCharsetEdit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Each _data slot fills the table that the test slot of the same name reads, one row per run.
    void typingKeepsOnlyValidCharacters_data();
    void typingKeepsOnlyValidCharacters();
    void pastedTextIsFiltered_data();
    void pastedTextIsFiltered();
    void droppedAndComposedTextIsFiltered();
    void programTextIsNotFiltered();
    void maxLengthLimitsTypingAndPaste();
    void typingLimitCountsWhatStays();
    void uncountedCharactersLeaveRoom();
    void textBeyondTheLimitIsRefused_data();
    void textBeyondTheLimitIsRefused();
    void readOnlyTakesNoPasteOrDrop();
    void contextMenuOffersWhatCanAct_data();
    void contextMenuOffersWhatCanAct();
    void hookSwallowsMinusAndPrefixesIt();
    void hookChangesKeyBeforeTheSet_data();
    void hookChangesKeyBeforeTheSet();
    void hookSeesControlKeys();
    void typographicMinusIsTheMinus_data();
    void typographicMinusIsTheMinus();
    void textChangedOnlyForAcceptedCharacters();
    void keysBeyondPrintableCharactersFollowTheSet_data();
    void keysBeyondPrintableCharactersFollowTheSet();
    void undoAndRedoKeepTheSet_data();
    void undoAndRedoKeepTheSet();
    void padDecimalKeyTypesTheDecimalKey_data();
    void padDecimalKeyTypesTheDecimalKey();
    void padKeysWithModifiers_data();
    void padKeysWithModifiers();
    void padCommandsStillWork();

private:
    // The window owns the field through Qt's parent chain, so deleting m_window in cleanup also
    // deletes m_edit, and cleanup only has to null that pointer.
    QWidget* m_window = nullptr;
    CharsetEdit* m_edit = nullptr;
};

// Runs before every test function and every data row, so each row gets a new field with no set,
// hook, limit or history left over. The field must be visible, in an active window and focused,
// because the tests send real key and context-menu events to it. Focus can arrive after setFocus
// returns, so QTRY_VERIFY polls for it instead of checking once.
void TestCharsetEdit::init() {
    m_window = new QWidget;
    auto* layout = new QVBoxLayout(m_window);
    m_edit = new CharsetEdit(m_window);
    layout->addWidget(m_edit);
    m_window->resize(300, 50);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_edit->setFocus();
    QTRY_VERIFY(m_edit->hasFocus());
}

// Runs after every row. Clearing the system clipboard stops one row's text from enabling the next
// row's Paste entry or feeding its paste.
void TestCharsetEdit::cleanup() {
    delete m_window;
    m_window = nullptr;
    m_edit = nullptr;
    QApplication::clipboard()->clear();
}

// Each row gives the valid set, the characters typed one key at a time, and the text that remains.
// Tracing the first row: in "1a2.-b" the a and b are not in "0123456789-.", so "12.-" remains. An
// empty set puts no limit on characters. The last row shows that a backspace typed as '\b' still
// deletes the 3, even though '\b' is not in the digit set.
void TestCharsetEdit::typingKeepsOnlyValidCharacters_data() {
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digits, sign, point") << "0123456789-."
                                         << "1a2.-b"
                                         << "12.-";
    QTest::newRow("empty set allows anything") << ""
                                               << "1a2.-b"
                                               << "1a2.-b";
    QTest::newRow("case matters") << "ABC"
                                  << "aAbBcC"
                                  << "ABC";
    QTest::newRow("blank not in set") << "0123456789"
                                      << "1 2 3"
                                      << "123";
    QTest::newRow("comma and point") << "0123456789,"
                                     << "3.5,7"
                                     << "35,7";
    QTest::newRow("backspace is not filtered") << "0123456789"
                                               << "123\b4"
                                               << "124";
}

// Also checks that validCharacters() returns the set exactly as it was given, including the empty
// one.
void TestCharsetEdit::typingKeepsOnlyValidCharacters() {
    QFETCH(QString, valid);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    m_edit->setValidCharacters(valid);
    QCOMPARE(m_edit->validCharacters(), valid);
    QTest::keyClicks(m_edit, typed);
    QCOMPARE(m_edit->text(), expected);
}

// Crosses every case in rows with every way a paste can arrive. Each case must give the same text
// by Ctrl+V, Shift+Insert, the context menu's Paste, the paste() slot and the insert() slot, which
// is handed the clipboard text directly. Rows with an empty set test only the line handling:
// leading and trailing line breaks go. In "a\tb\r\nc" the tab becomes one blank and the inner \r
// and \n each become one blank, giving "a b  c".
void TestCharsetEdit::pastedTextIsFiltered_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("valid");
    const char* const digits = "0123456789-.";
    // Kept as plain C strings and converted to QString in the loop below, so one table serves all
    // five methods.
    const struct {
        const char* name;
        const char* start;
        bool selectAll;
        const char* clipboard;
        const char* expected;
        const char* valid;
    } rows[] = {
        {"junk dropped", "", false, "-1,234.5 m", "-1234.5", digits},
        {"appended", "7", false, "a8b9", "789", digits},
        {"replaces the selection", "999", true, "x7", "7", digits},
        {"nothing valid keeps the text", "999", true, "abc", "999", digits},
        // Any text, but one line of it.
        {"copied line loses its end", "", false, "12.5\n", "12.5", ""},
        {"line breaks around go", "", false, "\r\n12\r\n", "12", ""},
        {"tab and inner break become blanks", "", false, "a\tb\r\nc", "a b  c", ""},
        {"line breaks alone keep the text", "7", false, "\n\r\n", "7", ""},
    };
    // Row names join case and method, for example "appended, ctrl+v", so every generated row name
    // is distinct.
    for (const char* method : {"ctrl+v", "shift+insert", "context menu", "paste slot", "insert slot"}) {
        for (const auto& row : rows) {
            QTest::addRow("%s, %s", row.name, method)
                << QString::fromLatin1(method) << QString::fromLatin1(row.start) << row.selectAll
                << QString::fromLatin1(row.clipboard) << QString::fromLatin1(row.expected)
                << QString::fromLatin1(row.valid);
        }
    }
}

// The starting text goes in through setText, which the field does not filter. The text is then
// selected when the row asks, so the paste replaces it instead of being appended.
void TestCharsetEdit::pastedTextIsFiltered() {
    QFETCH(QString, method);
    QFETCH(QString, start);
    QFETCH(bool, selectAll);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(QString, valid);
    m_edit->setValidCharacters(valid);
    m_edit->setText(start);
    if (selectAll) {
        m_edit->selectAll();
    }
    QApplication::clipboard()->setText(clipboard);
    if (method == "ctrl+v") {
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    } else if (method == "shift+insert") {
        QTest::keyClick(m_edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (method == "context menu") {
        // Opens the field's own context menu by sending the event at its centre, then finds the
        // menu as a child of the field. The Paste entry is matched by prefix against QLineEdit's
        // translated label, so a trailing shortcut text does not stop the match.
        const QPoint pos = m_edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_edit->mapToGlobal(pos));
        QApplication::sendEvent(m_edit, &event);
        QMenu* menu = m_edit->findChild<QMenu*>();
        QVERIFY(menu);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
                paste = action;
            }
        }
        QVERIFY(paste);
        // Triggering a disabled action would do nothing, so that case is checked in the else
        // branch instead.
        if (paste->isEnabled()) {
            paste->trigger();
        } else {
            QCOMPARE(expected, start); // disabled only when nothing valid is on the clipboard
        }
        // After the menu closes, the test waits for focus to return to the field before the text
        // is compared, as with the other methods.
        menu->close();
        QTRY_VERIFY(m_edit->hasFocus());
    } else if (method == "paste slot") {
        m_edit->paste();
    } else {
        m_edit->insert(clipboard);
    }
    QCOMPARE(m_edit->text(), expected);
}

// A drag must be accepted on enter before a drop is delivered, so the test checks that first.
// Dropping "4a5b" on a digit field leaves "45". A committed input-method string "6x7" is filtered
// the same way and lands after it, giving "4567".
void TestCharsetEdit::droppedAndComposedTextIsFiltered() {
    m_edit->setValidCharacters("0123456789");
    QMimeData mime;
    mime.setText("4a5b");
    const QPoint pos = m_edit->rect().center();
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_edit, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_edit, &drop);
    QCOMPARE(m_edit->text(), QStringLiteral("45"));

    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("6x7"));
    QApplication::sendEvent(m_edit, &composed);
    QCOMPARE(m_edit->text(), QStringLiteral("4567"));
}

// setText bypasses the set, so "1,234.5" keeps its comma and point. Typing afterwards is still
// filtered: of "6x" only the 6 is added.
void TestCharsetEdit::programTextIsNotFiltered() {
    m_edit->setValidCharacters("0123456789");
    m_edit->setText("1,234.5");
    QCOMPARE(m_edit->text(), QStringLiteral("1,234.5"));
    // The user's next keys keep the program's characters.
    m_edit->end(false);
    QTest::keyClicks(m_edit, "6x");
    QCOMPARE(m_edit->text(), QStringLiteral("1,234.56"));
}

// maxLength cuts a paste short, whereas the typing limit refuses it whole. The pasted "9a8b7c6d5"
// filters to "98765"; replacing the selected "1234", it is truncated to its first four characters,
// "9876". Typing "12a3456" drops the a and takes no digits once four are in.
void TestCharsetEdit::maxLengthLimitsTypingAndPaste() {
    m_edit->setValidCharacters("0123456789");
    m_edit->setMaxLength(4);
    QCOMPARE(m_edit->maxLength(), 4);
    QTest::keyClicks(m_edit, "12a3456");
    QCOMPARE(m_edit->text(), QStringLiteral("1234"));
    m_edit->selectAll();
    QApplication::clipboard()->setText("9a8b7c6d5");
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("9876"));
}

// The typing limit counts the characters that stay: in a full field a key
// or a paste replaces the selection.
void TestCharsetEdit::typingLimitCountsWhatStays() {
    // With a limit of 3, the 4 of "1234" is dropped. setSelection(1, 1) selects the 2, so typing 7
    // replaces it and the count stays at three. Pasting "987" over the whole text likewise needs
    // no more than three places.
    m_edit->setValidCharacters("0123456789");
    m_edit->setTypingLimit(3);
    QTest::keyClicks(m_edit, "1234");
    QCOMPARE(m_edit->text(), QStringLiteral("123"));
    m_edit->setSelection(1, 1);
    QTest::keyClicks(m_edit, "7");
    QCOMPARE(m_edit->text(), QStringLiteral("173"));
    m_edit->selectAll();
    QApplication::clipboard()->setText("987");
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("987"));
}

// The characters a field leaves out of its count (the thousands separators
// of a number the program wrote) make no room shortage: a digit deleted from
// such a number can be typed again. What the user inserts counts in full.
void TestCharsetEdit::uncountedCharactersLeaveRoom() {
    // Limit 5 with the comma uncounted: "10,000" counts five. Backspace removes the last 0,
    // leaving four; the typed 0 brings the count back to five, and the 7 would be a sixth, so it
    // is dropped. Pasting "5" into "1,234", which counts four, fits.
    m_edit->setValidCharacters("0123456789.");
    m_edit->setTypingLimit(5);
    m_edit->setUncountedCharacters(",");
    m_edit->setText("10,000");
    m_edit->end(false);
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    QTest::keyClicks(m_edit, "07");
    QCOMPARE(m_edit->text(), QStringLiteral("10,000")); // the 7 is one digit too many
    m_edit->setText("1,234");
    m_edit->end(false);
    QApplication::clipboard()->setText("5");
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("1,2345"));
    // A pasted separator counts: "1,2" needs three places where one is left.
    m_edit->setText("1,234");
    m_edit->end(false);
    // The spy is created only now, so it counts refusals of this insert alone. insert() reports a
    // refusal through the same pasteRefused signal that a paste uses.
    QSignalSpy refusals(m_edit, &CharsetEdit::pasteRefused);
    m_edit->insert(QStringLiteral("1,2"));
    QCOMPARE(m_edit->text(), QStringLiteral("1,234"));
    QCOMPARE(refusals.size(), 1);
}

// A paste, a drop or a tool's text goes in whole or not at all: cut to the
// limit it would be another number (1,234.5 as 1,234.). What the set drops
// does not count; a text that does not fit leaves the field as it was and
// is reported, once.
void TestCharsetEdit::textBeyondTheLimitIsRefused_data() {
    // Every row runs with Ctrl+V, paste(), insert() and a drop, under a typing limit of 6. Traced:
    // "1,234." is six characters and goes in, while "1,234.5" is seven and the field stays empty.
    // "1 2 3 4 5 6 kt" filters to six digits and fits; "1234567 kt" filters to seven and is
    // refused. The emoji rows show that the limit counts UTF-16 units: after "1234" the emoji's
    // two units make six, after "12345" they would make seven.
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("refused");
    // Converted with fromUtf8, unlike the Latin-1 table above, because two rows hold a character
    // outside the basic plane.
    const struct {
        const char* name;
        const char* valid;
        const char* start;
        bool selectAll;
        const char* input;
        const char* expected;
        bool refused;
    } rows[] = {
        {"fills the field", "", "", false, "1,234.", "1,234.", false},
        {"one character more", "", "", false, "1,234.5", "", true},
        {"over a selection, fits", "", "99999", true, "12.5", "12.5", false},
        {"over a selection, too long", "", "99999", true, "1234567", "99999", true},
        {"appended, fits", "", "12", false, "3456", "123456", false},
        {"appended, too long", "", "12", false, "34567", "12", true},
        {"filtered to fit", "0123456789", "", false, "1 2 3 4 5 6 kt", "123456", false},
        {"filtered, still too long", "0123456789", "", false, "1234567 kt", "", true},
        {"beyond the plane, fits", "", "1234", false, "\U0001F600", "1234\U0001F600", false},
        {"beyond the plane, half fits", "", "12345", false, "\U0001F600", "12345", true},
    };
    for (const char* method : {"ctrl+v", "paste slot", "insert slot", "drop"}) {
        for (const auto& row : rows) {
            QTest::addRow("%s, %s", row.name, method)
                << QString::fromLatin1(method) << QString::fromUtf8(row.valid) << QString::fromUtf8(row.start)
                << row.selectAll << QString::fromUtf8(row.input) << QString::fromUtf8(row.expected)
                << row.refused;
        }
    }
}

// The refusal spy is attached after the starting text and selection are set, so it counts only
// what the input under test triggers.
void TestCharsetEdit::textBeyondTheLimitIsRefused() {
    QFETCH(QString, method);
    QFETCH(QString, valid);
    QFETCH(QString, start);
    QFETCH(bool, selectAll);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, refused);
    m_edit->setValidCharacters(valid);
    m_edit->setTypingLimit(6);
    m_edit->setText(start);
    if (selectAll) {
        m_edit->selectAll();
    }
    QSignalSpy refusals(m_edit, &CharsetEdit::pasteRefused);
    if (method == "ctrl+v") {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    } else if (method == "paste slot") {
        QApplication::clipboard()->setText(input);
        m_edit->paste();
    } else if (method == "insert slot") {
        m_edit->insert(input);
    } else {
        // A drop replaces nothing: it goes where it falls, here the end.
        if (selectAll) {
            // Clearing and resetting the text keeps the five digits but drops the selection, so
            // the drop becomes an insertion beside them.
            m_edit->clear();
            m_edit->setText(start);
        }
        QMimeData mime;
        mime.setText(input);
        // One pixel inside the right edge at mid-height, so the drop lands after the last
        // character of the short starting texts.
        const QPoint pos(m_edit->rect().right() - 1, m_edit->rect().center().y());
        QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_edit, &enter);
        QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_edit, &drop);
        // Both selectAll rows start from "99999". With "12.5" the result would be nine characters
        // and with "1234567" twelve, both over six. The row's expected text was written for a
        // replaced selection and does not apply, so the check ends here.
        if (selectAll) {
            // Dropped beside the five digits, the text cannot fit.
            QCOMPARE(m_edit->text(), start);
            QCOMPARE(refusals.size(), 1);
            return;
        }
    }
    // A refused row expects exactly one pasteRefused emission, and an accepted row expects none.
    QCOMPARE(m_edit->text(), expected);
    QCOMPARE(refusals.size(), refused ? 1 : 0);
}

// A read-only field takes neither a paste nor a drop of a text the set
// filters.
void TestCharsetEdit::readOnlyTakesNoPasteOrDrop() {
    // The text is "12" before the spy is attached, so any later textChanged could only come from
    // the clipboard's "34" or the dropped "5a6". The drop is sent without a drag-enter, and the
    // field must still decline it.
    m_edit->setValidCharacters("0123456789");
    m_edit->setText("12");
    m_edit->setReadOnly(true);
    m_edit->end(false);
    QSignalSpy changed(m_edit, &QLineEdit::textChanged);
    QApplication::clipboard()->setText("34");
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    m_edit->paste();
    QMimeData mime;
    mime.setText("5a6");
    QDropEvent drop(QPointF(m_edit->rect().center()), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_edit, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(m_edit->text(), QStringLiteral("12"));
    QCOMPARE(changed.count(), 0);
}

// The owner's hook toggles a leading minus sign and swallows the key.
// The context menu offers only what would do something: Paste when the
// clipboard holds a character the field takes, Select All when there is
// text, Cut, Copy and Delete when some is selected; a read-only field has
// no Undo, Redo, Cut, Paste or Delete at all.
void TestCharsetEdit::contextMenuOffersWhatCanAct_data() {
    // The enabled column lists entries in menu order, because the test compares whole lists, and
    // names them with mnemonics and shortcut text removed. "a5b" enables Paste through its 5,
    // while "abc" does not. An empty field has nothing to select, so Select All is missing from
    // that row.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("enabled"); // every other entry disabled or absent
    QTest::newRow("digits on the clipboard")
        << "12" << false << false << "34" << QStringList{"Paste", "Select All"};
    QTest::newRow("one digit among letters")
        << "12" << false << false << "a5b" << QStringList{"Paste", "Select All"};
    QTest::newRow("nothing the field takes") << "12" << false << false << "abc" << QStringList{"Select All"};
    QTest::newRow("empty clipboard") << "12" << false << false << "" << QStringList{"Select All"};
    QTest::newRow("empty field") << "" << false << false << "7" << QStringList{"Paste"};
    QTest::newRow("selected text") << "12" << true << false << "x"
                                   << QStringList{"Cut", "Copy", "Delete", "Select All"};
    QTest::newRow("read-only, selected") << "12" << true << true << "34" << QStringList{"Copy", "Select All"};
    QTest::newRow("read-only, empty") << "" << false << true << "34" << QStringList{};
}

// Read-only is set after the selection, so selectAll still acts. Separators and disabled actions
// are skipped. The remaining entries lose their '&' mnemonics and everything from the first tab,
// which is the shortcut text, leaving names such as "Select All".
void TestCharsetEdit::contextMenuOffersWhatCanAct() {
    QFETCH(QString, text);
    QFETCH(bool, selectAll);
    QFETCH(bool, readOnly);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, enabled);
    m_edit->setValidCharacters("0123456789");
    m_edit->setText(text);
    if (selectAll) {
        m_edit->selectAll();
    }
    m_edit->setReadOnly(readOnly);
    QApplication::clipboard()->setText(clipboard);
    const QPoint pos = m_edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_edit->mapToGlobal(pos));
    QApplication::sendEvent(m_edit, &event);
    QMenu* menu = m_edit->findChild<QMenu*>();
    QVERIFY(menu);
    QStringList offered;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isEnabled()) {
            offered << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
    }
    menu->close();
    // Deleting the closed menu keeps any later findChild from returning it.
    delete menu;
    QCOMPARE(offered, enabled);
}

// The hook receives each key's character by reference and may change it. Traced on "12-3": the 1
// and 2 go in, the minus makes the hook rewrite the text to "-12" and swallow the key, and then
// the 3 is appended, giving "-123". A second minus strips the sign. seen shows that the hook runs
// for every key, including the x that the set rejects afterwards.
void TestCharsetEdit::hookSwallowsMinusAndPrefixesIt() {
    m_edit->setValidCharacters("0123456789-");
    QList<QChar> seen;
    m_edit->keyPressHook = [this, &seen](QChar& key) {
        seen.append(key);
        if (key == QLatin1Char('-')) {
            const QString text = m_edit->text();
            // The hook writes through setText, so this text bypasses the set. The sign is toggled
            // by removing or adding one leading minus.
            m_edit->setText(text.startsWith(QLatin1Char('-')) ? text.mid(1) : QLatin1Char('-') + text);
            // A null QChar makes the field insert nothing for this key.
            key = QChar(0);
        }
    };
    QTest::keyClicks(m_edit, "12-3");
    QCOMPARE(m_edit->text(), QStringLiteral("-123"));
    QTest::keyClicks(m_edit, "-");
    QCOMPARE(m_edit->text(), QStringLiteral("123"));
    QTest::keyClicks(m_edit, "x");
    QCOMPARE(m_edit->text(), QStringLiteral("123")); // the set still applies
    QCOMPARE(seen, (QList<QChar>{'1', '2', '-', '3', '-', 'x'}));
}

// The hook below maps comma to point and x to 7, and the set is applied to what the hook returns,
// not to the key pressed. In the last row the comma is in the set but becomes a point, which is
// not, so it is dropped. The x becomes 7 and is kept, leaving "17".
void TestCharsetEdit::hookChangesKeyBeforeTheSet_data() {
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("comma becomes point") << "0123456789."
                                         << "1,5"
                                         << "1.5";
    QTest::newRow("mapped key passes the set") << "0123456789"
                                               << "1x"
                                               << "17";
    QTest::newRow("mapped key may fail the set") << "0123456789,"
                                                 << "1,x"
                                                 << "17";
}

void TestCharsetEdit::hookChangesKeyBeforeTheSet() {
    QFETCH(QString, valid);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    m_edit->setValidCharacters(valid);
    m_edit->keyPressHook = [](QChar& key) {
        if (key == QLatin1Char(',')) {
            key = QLatin1Char('.');
        } else if (key == QLatin1Char('x')) {
            key = QLatin1Char('7');
        }
    };
    QTest::keyClicks(m_edit, typed);
    QCOMPARE(m_edit->text(), expected);
}

// Web pages and word processors write a negative number with U+2212; a set
// that takes the keyboard's minus takes it as that minus, typed or pasted,
// and the key hook sees the keyboard's minus.
void TestCharsetEdit::typographicMinusIsTheMinus_data() {
    // Each case runs once typed and once pasted. With the keyboard minus in the set, U+2212 is
    // turned into it, so "−40" becomes "-40" and "1e−3" becomes "1e-3". An empty set, or a set
    // that lists U+2212 itself, keeps the character unchanged.
    QTest::addColumn<QString>("valid");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const QString minus(QChar(0x2212));
    for (const bool pasted : {false, true}) {
        const char* how = pasted ? "pasted" : "typed";
        QTest::addRow("set with minus, %s", how) << "0123456789-." << pasted << minus + "40"
                                                 << "-40";
        QTest::addRow("in an exponent, %s", how) << "0123456789-.e" << pasted << "1e" + minus + "3"
                                                 << "1e-3";
        QTest::addRow("set of any character keeps it, %s", how)
            << "" << pasted << minus + "40" << minus + "40";
        QTest::addRow("set that names it keeps it, %s", how)
            << "0123456789-" + minus << pasted << minus + "40" << minus + "40";
    }
}

void TestCharsetEdit::typographicMinusIsTheMinus() {
    QFETCH(QString, valid);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    m_edit->setValidCharacters(valid);
    QList<QChar> seen;
    m_edit->keyPressHook = [&seen](QChar& key) { seen.append(key); };
    if (pasted) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        // Each character is sent as a Key_unknown key carrying the character as its text, so the
        // field must go by the event's text rather than its key code.
        for (const QChar c : input) {
            QTest::sendKeyEvent(QTest::Click, m_edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // For typed rows, the characters the hook saw, joined into a string, must equal the
        // expected text. The hook therefore already sees the converted minus. Pasted rows do not
        // check the hook.
        QCOMPARE(QString(seen.constData(), seen.size()), expected);
    }
    QCOMPARE(m_edit->text(), expected);
}

// The hook also receives control keys: backspace arrives as '\b' and still deletes. The second
// hook turns # into '\b', and the field acts on the returned character, so "134" loses its 4 and
// becomes "13".
void TestCharsetEdit::hookSeesControlKeys() {
    m_edit->setValidCharacters("0123456789");
    QList<QChar> seen;
    m_edit->keyPressHook = [&seen](QChar& key) { seen.append(key); };
    QTest::keyClicks(m_edit, "12");
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    QCOMPARE(m_edit->text(), QStringLiteral("1"));
    QCOMPARE(seen, (QList<QChar>{'1', '2', '\b'}));

    // A hook that turns a key into a backspace.
    m_edit->keyPressHook = [](QChar& key) {
        if (key == QLatin1Char('#')) {
            key = QLatin1Char('\b');
        }
    };
    QTest::keyClicks(m_edit, "34#");
    QCOMPARE(m_edit->text(), QStringLiteral("13"));
}

// Rejected keys must leave textChanged silent, so the count stays 0 after "ab.", whose point is
// not in this set. The one accepted digit emits once, carrying the new text.
void TestCharsetEdit::textChangedOnlyForAcceptedCharacters() {
    m_edit->setValidCharacters("0123456789");
    QSignalSpy changed(m_edit, &QLineEdit::textChanged);
    QTest::keyClicks(m_edit, "ab.");
    QCOMPARE(changed.count(), 0);
    QTest::keyClicks(m_edit, "5");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("5"));
}

// Keys whose text is no printable character of the basic plane: a joiner
// or a direction mark (Persian and Hebrew layouts), a private-use
// character, an emoji (two surrogates). They are characters all the same:
// the set and the typing limit apply, and a surrogate pair is never split.
void TestCharsetEdit::keysBeyondPrintableCharactersFollowTheSet_data() {
    // Every row starts from a typed "12" and then adds one key event or one paste. A limit of 0
    // sets no bound, as the free-text emoji row shows. Traced: with limit 3 one unit is left and
    // the emoji needs two, so nothing goes in rather than half. Pasting "3" plus the emoji needs
    // three units: with limit 4 only two are left and the whole paste is refused, while with limit
    // 5 it fits.
    QTest::addColumn<QString>("valid");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const QString joiner(QChar(0x200C));
    const QString rtlMark(QChar(0x200F));
    const QString privateUse(QChar(0xE000));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString digits = QStringLiteral("0123456789-.");
    QTest::newRow("joiner, digit field") << digits << 0 << false << joiner << "12";
    QTest::newRow("direction mark, digit field") << digits << 0 << false << rtlMark << "12";
    QTest::newRow("private use, digit field") << digits << 0 << false << privateUse << "12";
    QTest::newRow("emoji, digit field") << digits << 0 << false << emoji << "12";
    QTest::newRow("emoji, free text") << QString() << 0 << false << emoji << QString("12" + emoji);
    QTest::newRow("joiner, free text at the limit") << QString() << 2 << false << joiner << "12";
    QTest::newRow("emoji, free text, room for half") << QString() << 3 << false << emoji << "12";
    QTest::newRow("emoji pasted, room for half") << QString() << 4 << true << QString("3" + emoji) << "12";
    QTest::newRow("emoji pasted, room for it") << QString() << 5 << true << QString("3" + emoji)
                                               << QString("123" + emoji);
}

void TestCharsetEdit::keysBeyondPrintableCharactersFollowTheSet() {
    QFETCH(QString, valid);
    QFETCH(int, limit);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    m_edit->setValidCharacters(valid);
    m_edit->setTypingLimit(limit);
    QTest::keyClicks(m_edit, "12");
    QSignalSpy changed(m_edit, &QLineEdit::textChanged);
    if (pasted) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        // The whole input, surrogate pair included, travels as the text of a single press and
        // release with Key_unknown as the key code.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, input);
        QApplication::sendEvent(m_edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, input);
        QApplication::sendEvent(m_edit, &release);
    }
    QCOMPARE(m_edit->text(), expected);
    // An unchanged field must emit nothing and a changed one exactly one textChanged, so a
    // two-unit character goes in as one step.
    QCOMPARE(changed.count(), expected == QStringLiteral("12") ? 0 : 1);
}

// Qt 6.4's line-edit history, after word moves mixed with undo and redo,
// can step to texts that were never there: this sequence left
// "1\u00001" in a digits field. Undo and redo, by key and by the context
// menu, take only steps to texts the field can hold, and report each text
// change once.
void TestCharsetEdit::undoAndRedoKeepTheSet_data() {
    QTest::addColumn<QString>("valid");
    QTest::newRow("digits") << QStringLiteral("01234567890-.");
    QTest::newRow("any text") << QString();
}

// holdable accepts a text only if every character passes the field's set and none is a control
// character. A NUL or other control character left by the edit history therefore fails the run
// even in the any-text row. On failure the text is printed as hex so that invisible characters
// show.
void TestCharsetEdit::undoAndRedoKeepTheSet() {
    QFETCH(QString, valid);
    m_edit->setValidCharacters(valid);
    QStringList reported;
    connect(m_edit, &QLineEdit::textChanged, m_edit, [&reported](const QString& text) { reported << text; });
    auto holdable = [this](const QString& text) {
        for (const QChar c : text) {
            if (!m_edit->isValidCharacter(c) || c.category() == QChar::Other_Control) {
                return false;
            }
        }
        return true;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // A fixed key sequence that mixes typing, Ctrl+Left word moves, Ctrl+Z undo, Ctrl+Shift+Z
    // redo, Ctrl+Backspace word deletion and a plain backspace. After each key the text must be
    // holdable. textChanged must have fired once if the text differs from before, and not at all
    // otherwise.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_1, Qt::NoModifier}, {Qt::Key_Left, ctrl},         {Qt::Key_Z, ctrl},
        {Qt::Key_Z, ctrlShift},      {Qt::Key_2, Qt::NoModifier},  {Qt::Key_Left, ctrl},
        {Qt::Key_1, Qt::NoModifier}, {Qt::Key_Z, ctrl},            {Qt::Key_Z, ctrl},
        {Qt::Key_Backspace, ctrl},   {Qt::Key_1, Qt::NoModifier},  {Qt::Key_3, Qt::NoModifier},
        {Qt::Key_Z, ctrl},           {Qt::Key_Z, ctrlShift},       {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Z, ctrl}};
    QString before = m_edit->text();
    for (const auto& [key, modifiers] : keys) {
        const qsizetype count = reported.size();
        QTest::keyClick(m_edit, key, modifiers);
        QVERIFY2(holdable(m_edit->text()), qPrintable(m_edit->text().toUtf8().toHex()));
        // One report for a change, none without.
        QCOMPARE(reported.size(), count + (m_edit->text() != before ? 1 : 0));
        // When a report came, it must carry the field's final text after the key, not an
        // intermediate one.
        if (reported.size() > count) {
            QCOMPARE(reported.last(), m_edit->text());
        }
        before = m_edit->text();
    }

    // The menu's Undo and Redo take the same checked steps.
    m_edit->clear();
    QTest::keyClicks(m_edit, "12");
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    reported.clear();
    // Opens the menu with a keyboard-reason context event and triggers every entry whose text,
    // stripped of '&', starts with the given name. Each matched entry must be enabled, since the
    // history holds a step in each direction.
    auto trigger = [this](const QString& name) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), m_edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m_edit, &event);
        auto* menu = m_edit->findChild<QMenu*>();
        QVERIFY(menu != nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text().remove(QLatin1Char('&')).startsWith(name)) {
                QVERIFY(action->isEnabled());
                action->trigger();
            }
        }
        menu->close();
        // Deleting the menu matters here: without it, the second call's findChild could return the
        // first menu instead of the new one.
        delete menu;
    };
    trigger(QStringLiteral("Undo"));
    QCOMPARE(m_edit->text(), QStringLiteral("12"));
    trigger(QStringLiteral("Redo"));
    QCOMPARE(m_edit->text(), QStringLiteral("1"));
    QCOMPARE(reported, (QStringList{QStringLiteral("12"), QStringLiteral("1")}));
}

// decimalKey is the character the field types for the pad's decimal key, whatever the layout puts
// on that key: a pad point in a field whose decimal key is a comma gives "1,5". With no decimal
// key given, the layout's own character is typed. Main-row keys are not remapped, so a main-row
// point in a comma field is typed as a point and the set drops it, leaving "15".
void TestCharsetEdit::padDecimalKeyTypesTheDecimalKey_data() {
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("decimalKey"); // empty: none given
    QTest::addColumn<bool>("pad");           // the number pad's key, or the main row's
    QTest::addColumn<QString>("layout");     // what the keyboard layout puts on the key
    QTest::addColumn<QString>("expected");
    QTest::newRow("pad point, comma field") << "0123456789,"
                                            << "," << true << "."
                                            << "1,5";
    QTest::newRow("pad comma, point field") << "0123456789."
                                            << "." << true << ","
                                            << "1.5";
    QTest::newRow("pad comma, open field") << ""
                                           << "." << true << ","
                                           << "1.5";
    QTest::newRow("pad point, open field") << ""
                                           << "," << true << "."
                                           << "1,5";
    QTest::newRow("pad comma as the locale's") << "0123456789,"
                                               << "," << true << ","
                                               << "1,5";
    QTest::newRow("no decimal key given") << ""
                                          << "" << true << ","
                                          << "1,5";
    QTest::newRow("main row comma") << ""
                                    << "." << false << ","
                                    << "1,5";
    QTest::newRow("main row point") << "0123456789,"
                                    << "," << false << "."
                                    << "15";
}

// The events as an X server with NumLock on delivers them: KP_Decimal (a
// point) or, in layouts such as German, KP_Separator (a comma), on the
// keypad's key, with the keypad flag.
void TestCharsetEdit::padDecimalKeyTypesTheDecimalKey() {
    QFETCH(QString, valid);
    QFETCH(QString, decimalKey);
    QFETCH(bool, pad);
    QFETCH(QString, layout);
    QFETCH(QString, expected);
    m_edit->setValidCharacters(valid);
    // An empty column becomes a null QChar, which these rows use to mean that no decimal key is
    // given.
    m_edit->setDecimalKey(decimalKey.isEmpty() ? QChar() : decimalKey.at(0));
    // Pad rows differ from main-row rows in the keypad flag, the native scan code and the native
    // key value. The Qt key code and the text follow what the layout puts on the key.
    const bool point = layout == QStringLiteral(".");
    const int key = point ? Qt::Key_Period : Qt::Key_Comma;
    const Qt::KeyboardModifiers modifiers = pad ? Qt::KeypadModifier : Qt::NoModifier;
    const quint32 scanCode = pad ? 91 : (point ? 60 : 59);
    // For a main-row key, the native key value is the character's own code point.
    const quint32 keySym = pad ? (point ? 0xffae : 0xffac) : layout.at(0).unicode();
    // Passed as the native modifiers of both the press and the release.
    const quint32 numLock = 0x10;

    // The 1 before and the 5 after place the decimal character between digits, so a dropped one
    // shows up as "15".
    QTest::keyClick(m_edit, Qt::Key_1);
    // Constructed directly rather than through QTest::keyClick so that the native scan code, key
    // value and modifiers and the layout's text can all be given.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, keySym, numLock, layout);
    QApplication::sendEvent(m_edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, keySym, numLock, layout);
    QApplication::sendEvent(m_edit, &release);
    QTest::keyClick(m_edit, Qt::Key_5);
    QCOMPARE(m_edit->text(), expected);
}

// Every row starts from a typed 1 with ',' as the decimal key, so an expected "1" means the pad
// key typed nothing. Ctrl and Ctrl+Shift turn the key into a command, even for a pad digit. Alt,
// and Ctrl+Alt standing for AltGr, still type the decimal key, so a pad point gives "1,".
void TestCharsetEdit::padKeysWithModifiers_data() {
    QTest::addColumn<QString>("valid");
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("layout"); // what the keyboard layout puts on the key
    QTest::addColumn<QString>("expected");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    // Ctrl combinations are commands, on the pad as on the main row: the
    // key's character is typed neither as it is nor as the decimal key.
    QTest::newRow("Ctrl, pad point, comma field") << "0123456789," << ctrl << int(Qt::Key_Period) << "." << "1";
    QTest::newRow("Ctrl, pad comma, comma field") << "0123456789," << ctrl << int(Qt::Key_Comma) << "," << "1";
    QTest::newRow("Ctrl, pad point, open field") << "" << ctrl << int(Qt::Key_Period) << "." << "1";
    QTest::newRow("Ctrl+Shift, pad point, open field") << "" << ctrlShift << int(Qt::Key_Period) << "." << "1";
    QTest::newRow("Ctrl, pad digit") << "0123456789," << ctrl << int(Qt::Key_5) << "5" << "1";
    // Alt and AltGr type as the plain key does.
    QTest::newRow("Alt, pad point, comma field") << "0123456789," << alt << int(Qt::Key_Period) << "." << "1,";
    QTest::newRow("AltGr, pad point, comma field")
        << "0123456789," << (Qt::ControlModifier | Qt::AltModifier) << int(Qt::Key_Period) << "." << "1,";
}

// The pad's keys held with Ctrl, Alt or both, as an X server with NumLock on
// delivers them (the text of the key with the keypad flag).
void TestCharsetEdit::padKeysWithModifiers() {
    QFETCH(QString, valid);
    QFETCH(Qt::KeyboardModifiers, held);
    QFETCH(int, key);
    QFETCH(QString, layout);
    QFETCH(QString, expected);
    m_edit->setValidCharacters(valid);
    m_edit->setDecimalKey(QLatin1Char(','));
    QTest::keyClick(m_edit, Qt::Key_1);
    // Picks the native key value from the Qt key code, one per key this table uses, so the rows
    // differ only in the key, its text and the held modifiers.
    const quint32 keySym = key == Qt::Key_Period ? 0xffae : key == Qt::Key_Comma ? 0xffac : 0xffb5;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // The keypad flag is always added to the held modifiers, and the press and release carry
        // identical values.
        QKeyEvent event(type, key, held | Qt::KeypadModifier, 91, keySym, 0x10, layout);
        QApplication::sendEvent(m_edit, &event);
    }
    QCOMPARE(m_edit->text(), expected);
}

// Ctrl with a pad key (NumLock off) is still the command it stands for.
void TestCharsetEdit::padCommandsStillWork() {
    // No set is given, so the program's "12,5" is never filtered. The clipboard is cleared first,
    // so the comparison can pass only if Ctrl with the pad's Insert copies the selection. These
    // events carry empty text and native modifiers that differ from the numLock value the earlier
    // pad tests send.
    m_edit->setText(QStringLiteral("12,5"));
    m_edit->selectAll();
    QApplication::clipboard()->clear();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_Insert, Qt::ControlModifier | Qt::KeypadModifier, 90, 0xff9e, 0x4, QString());
        QApplication::sendEvent(m_edit, &event);
    }
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12,5"));
    // From position 0, Ctrl with the pad's Right must move the cursor forward and leave the text
    // alone. The test asks only for a position above 0, not for a particular word end.
    m_edit->setCursorPosition(0);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_Right, Qt::ControlModifier | Qt::KeypadModifier, 85, 0xff98, 0x4, QString());
        QApplication::sendEvent(m_edit, &event);
    }
    QVERIFY(m_edit->cursorPosition() > 0);
    QCOMPARE(m_edit->text(), QStringLiteral("12,5"));
}

// Creates the QApplication that the widgets, clipboard and events need, and runs every private
// slot as a test, with init and cleanup around each.
QTEST_MAIN(TestCharsetEdit)
#include "test_charsetedit.moc"
