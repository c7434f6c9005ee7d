// A single-line field bound to a fixed text template: coordinates, and the
// masked fields of the METAR editor.
//
// The template is a row of positions. A literal position holds its fixed
// character, which can neither be changed nor deleted; an input position
// holds one character of its class or is empty. The text the program reads
// (templateText) always has the template's length, carries the literals at
// their places and a character or a space at every input position.
//
// Two ways to give the template:
//  - setTemplate: '#' marks a digit position, every other character is a
//    literal (the coordinate templates);
//  - setMask, a richer notation:
//      '9' or '#'  a digit position
//      'c'         a position for any printable character
//      '>'         letters typed, pasted or set from here on are upper-cased
//      '!'         a text set by the program that is shorter than the
//                  template is aligned to its end (leading blanks), as for
//                  optional characters in front
//      '\'        the next character is a literal, whatever it is
//    every other character is a literal. '>', '!' and '\' take no place.
// Either may be called again at any time; the new template starts empty.
// The blank mark '_' is never a character of the text: typed or pasted it
// is ignored, set by the program it leaves its position empty. A blank typed
// empties its position; in a mask, a literal typed right after the caret
// passed it ("15 12:30" into "!99 99:99") is taken as that literal.
//
// While the field has the focus an empty input position shows "_", without
// the focus it shows a space; QLineEdit::text() is this display text.
//
// A pasted text that would give a template with a decimal separator (a
// fraction group) a value other than the one written is refused as a whole
// and reported by pasteRefused(): a decimal mark between digits that does not
// stand where the template has its own ("52.3667" or "52 21.8" into degrees,
// minutes and seconds), a fraction in a group that has none ("52°21.8'", or
// "052°   21 , 80000'" as a field writes decimal minutes), numbers beyond
// the template's last group or after a sign the template places earlier (a
// second coordinate, "52°21'N 4°54'E"), a whole number wider than its
// group ("180°" into a latitude's two-digit degrees), or numbers between
// blanks, colons or dashes that do not fill their groups ("13 24 00" or
// "1:23:45" into a longitude's three-digit degrees).
// In a template without a fraction a pasted number with decimals is refused
// where digits after its decimal mark would land ("1.5" in three digits
// would read as 15; "1013.25" in four keeps 1013), and so is one with a
// minus in front where no position takes the minus ("-5" would read as 5),
// or two numbers that would join within a group ("15/10" as 1510).
// A pasted number in scientific notation ("1e308", "5E-3") is refused where
// the letter of its exponent would land on a digit position: dropped, it
// would leave other digits ("1e308" in a longitude as 130° 8').
// In any template a pasted number whose digits run on past the field's last
// position is refused too ("10000" into four digits would read as 1000),
// unless they run on in a fraction, whose surplus digits are dropped as
// typing them would be ("48.123456" keeps 48.12345).
//
// The field keeps the positions itself (QLineEdit's input mask strips blanks
// from text() and shifts characters on setText). All editing goes through
// the key, mouse, clipboard and context menu handlers below, so the template
// can not be broken; undo/redo and drag and drop are switched off.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QVector>

#include <functional>

class TemplateEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TemplateEdit(QWidget* parent = nullptr);

    // '#' marks a digit position, anything else is a literal. All input
    // positions start empty.
    void setTemplate(const QString& pattern);
    // The notation with character classes, case and alignment (see above).
    // All input positions start empty.
    void setMask(const QString& mask);
    // The template or mask as given.
    QString templatePattern() const { return Pattern; }

    // The full text: literals in place, a character or a space at each
    // input position.
    QString templateText() const { return TemplateText; }

    // Takes a complete template text: at each input position a character of
    // its class is taken (upper-cased where the mask says so), anything else
    // (blank, '_', a character of another class, missing because the text
    // is short) leaves the position empty. Literals are always the
    // template's. A short text is aligned to the template's start, or to its
    // end under the mask's '!'.
    void setTemplateText(const QString& text);

    // Whether setTemplateText(text) would keep every character of text in
    // its place: not longer than the template, the literals where the
    // template has them, and at each input position a blank or a character
    // of its class (or the blank mark). A text that does not fit would be
    // shown mangled.
    bool fitsTemplate(const QString& text) const;

    // Writes the characters of text that the positions take into successive
    // input positions from the caret (a selection is cleared first); others,
    // blanks included, are skipped. A text of which no character is taken
    // changes nothing, a selection included; an empty text or one of blanks
    // only clears it. A text that carries the template's separators is
    // placed group by group instead (placeGroups). The look-alikes of the
    // template's signs (prime and double prime, typographic quotes, the
    // ordinal º) count as those signs. A text the paste check or the rules
    // above refuse changes nothing and raises pasteRefused().
    void insertCharacters(const QString& text);

    // A further check of every text insertCharacters places, given the text
    // with the template's signs in place of their look-alikes: false refuses
    // it. None by default.
    using PasteCheck = std::function<bool(const QString&)>;
    void setPasteCheck(PasteCheck check) { Check = std::move(check); }

    // The input positions (0-based character indices) of the template; for
    // a template of setTemplate these are its digit positions.
    const QVector<int>& inputPositions() const { return InputPositions; }
    const QVector<int>& digitPositions() const { return InputPositions; }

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
    // On every key release in the field, and when the focus leaves the
    // field while a key that changed its text is still down: the key's
    // release then goes to the control the focus went to (a digit typed and
    // Tab pressed before the digit's key is up), and the change counts as
    // released here.
    void keyReleased();
    // After a change the user made without a key: a paste from the context
    // menu or by the middle button, a cut or delete from the context menu,
    // text committed by an input method, text an assistive tool wrote
    // (a whole text through QLineEdit's setText, a part through
    // insertCharacters). Together with keyReleased it covers
    // every change the user can make; the program's own writes raise neither.
    void changedWithoutKey();
    // When the focus moves from the field to another control of the window
    // (not when the window as a whole loses activation).
    void exited();
    // When insertCharacters refused a text and left the field as it was.
    void pasteRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class Position : unsigned char { Literal, Digit, Any };

    // Installs a parsed template: the class of each position, which
    // positions upper-case and the literal text.
    void useTemplate(const QString& pattern, const QVector<Position>& classes, const QVector<bool>& upper,
                     const QString& literals, bool isMask);
    void keyPress(QKeyEvent* event);
    bool isInputPosition(int index) const;
    // Whether the input position index takes c, and c as it is stored there.
    bool takes(int index, QChar c) const;
    QChar stored(int index, QChar c) const;
    // The position a typed character goes to, or -1 when none.
    int typingPosition() const;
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
    // Places a text written with the template's separators group by group
    // from the group of the stop from on, into text (see the .cpp).
    enum class Placing : unsigned char { Placed, NotGrouped, Refused };
    Placing placeGroups(const QString& characters, int from, QString& text, int& caret) const;
    // Whether the template has a group after a decimal separator, and whether
    // position is the first of such a group.
    bool hasFractionGroup() const;
    bool startsFraction(int position) const;
    // Whether the input position lies in a group after a decimal separator.
    bool inFraction(int position) const;
    // Whether any input position takes letters (a 'c' of a mask).
    bool takesLetters() const;
    // The text with the template's signs in place of their look-alikes.
    QString withTemplateSigns(const QString& text) const;
    // A short text brought to the template's length as the mask aligns it.
    QString aligned(const QString& text) const;

    // Selection bounds; start == end when nothing is selected.
    void selectionBounds(int& start, int& end) const;
    int anchorPosition() const;
    void moveCaret(int position, bool keepAnchor);
    // Puts the selected part of the text into the selection clipboard.
    void offerSelection() const;

    void typeCharacters(const QString& text);
    void typeCharacter(QChar c);
    void clearRange(QString& text, int start, int end) const;
    void removeSelectedDigits();
    void backspace();
    void deleteForward();

    // Stores a new template text, redraws and signals when it changed.
    void commit(const QString& text, int caret);
    void commit(const QString& text, int anchor, int caret);
    // Writes the display text into the QLineEdit, keeping caret and selection.
    void render();
    void render(int anchor, int caret);
    QString displayText() const;
    void onBaseTextChanged(const QString& text);

    QString Pattern;
    QString Literals; // the template text with every input position blank
    QVector<Position> Classes;
    QVector<bool> Upper;
    bool AlignEnd = false;
    bool LiteralsTyped = false; // a mask: the literal just passed may be typed
    QString TemplateText;
    QVector<int> InputPositions;
    bool Editing = false;             // shows "_" at empty digit positions
    bool Rendering = false;           // our own write into the QLineEdit
    int KeyDepth = 0;                 // inside keyPressEvent: the key release follows
    bool KeyChangeUnreleased = false; // a key changed the text, no release since
    bool ProgramWrite = false;
    QString Display; // what we last wrote into the QLineEdit
    PasteCheck Check;
};
