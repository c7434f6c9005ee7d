// A drop-down list whose rows have two columns: a code and its text (the
// METAR vocabulary: "BKN" and "Broken (5-7 eighth)"). Both columns show in
// the closed box and in the list; the code column is the value.
//
// Rows are added by the program; the user picks one with the mouse or the
// keyboard (arrow keys and Page Up/Down in the closed box, Alt+Down, F4 or
// Space to open the list, typing the start of a code), or through an
// assistive tool by selecting a row of the list. A row with an empty
// code is a choice like any other ("nothing"); no row chosen at all is the
// state after setRows and after selectCode of an unknown code.
//
// The list is built when it is first needed: the first time it opens, the
// user types into the box or presses a mouse button on it, the program asks
// for listView(), or an assistive tool is running (at once, or as soon as
// one starts). Until then the box holds only its rows: a window with many
// boxes opens without building lists nobody has looked at.
//
// To assistive tools the box is a combo box named by its accessible name
// (else by its buddy label), whose value is the chosen row as it shows:
// code and text. It tells them of a new choice once it has settled, and
// of the list opening and closing (ColumnComboBoxAccessible.h). The open
// list, which takes the focus, is named like the box.
#pragma once

#include <QAccessible>
#include <QComboBox>
#include <QPair>
#include <QString>

class QStandardItem;
class QStandardItemModel;
class QTreeView;

class ColumnComboBox : public QComboBox, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit ColumnComboBox(QWidget* parent = nullptr);
    ~ColumnComboBox() override;

    // Width and alignment of a column; the text column grows in the list to
    // fit its longest text.
    struct Column {
        int width = 60;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool bold = false;
    };
    void setColumns(const Column& code, const Column& text);
    Column column(int index) const { return index == 0 ? Columns[0] : Columns[1]; }

    // Replaces all rows (code, text); afterwards no row is chosen.
    void setRows(const QList<QPair<QString, QString>>& rows);
    QString codeAt(int row) const;
    QString textAt(int row) const;

    // The code of the chosen row; empty when none is chosen.
    QString code() const;
    // Chooses the first row whose code equals code; without such a row none
    // is chosen. Returns whether a row was found. Never emits userChanged.
    bool selectCode(const QString& code);

    // The list shown when the box opens (built now if it is not yet); it is
    // at least as wide as both columns with the longest text.
    QTreeView* listView();
    // The list if it is built already, else nullptr; builds nothing.
    QTreeView* builtListView() const { return List; }
    void showPopup() override;
    bool isPopupVisible() const;

    // The chosen row as the box shows it: code and text ("BKN Broken (5-7
    // eighth)"), the text alone for a row without code; empty when no row
    // is chosen.
    QString shownText() const;

signals:
    // The user chose a row (also the row already chosen); the program's own
    // choices (setRows, selectCode, setCurrentIndex) never emit it.
    void userChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // QComboBox searches the typed text in its list and looks at its list
    // before it opens it on a click: the list is built first.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The box has no menu of its own: a right click, the context-menu key
    // and Shift+F10 reach the menu of the control it sits in.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The list's showing and hiding, however it opens and closes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    // A new choice is announced after the box has settled: one announcement
    // for setRows and the selectCode after it, and only when the value
    // shown differs from the one announced before.
    void valueChanged();
    void announceValue();
    void announceExpanded();
    // Chooses the row an assistive tool selected in the list.
    void takeSelectedRow();
    // Builds the list and makes it the box's view, once.
    void ensureList();
    // Gives the built list the box's accessible name.
    void nameList();
    void applyColumns();
    // Gives a cell the font and alignment of its column.
    void styleCell(QStandardItem* cell, int column) const;
    int listWidth() const;

    QStandardItemModel* Model;
    QTreeView* List = nullptr;
    // Whether the highlight moved in the list since it opened, even back to
    // the row it opened at (which, in a box that has no row chosen, is
    // its first).
    bool ListMoved = false;
    Column Columns[2];
    bool AnnouncementPending = false;
    QString Announced;
};
