// The two-column drop-down list (ColumnComboBox.h): its rows, the list built
// when first needed, and the painting of the closed box.
#include "shell/widgets/ColumnComboBox.h"

#include "shell/Plattform.h"
#include "shell/widgets/ColumnComboBoxAccessible.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>

namespace {

// Space between the two columns in the closed box.
constexpr int Spalt = 6;

} // namespace

ColumnComboBox::ColumnComboBox(QWidget* parent) : QComboBox(parent) {
    installColumnComboBoxAccessible();
    // The code column is the box's value: QComboBox's model column 0, which
    // is its default (setting it would build QComboBox's own list). The
    // box's own model is an item model already; it takes a second column
    // (replacing it costs more than the rest of the box together).
    Model = qobject_cast<QStandardItemModel*>(model());
    if (Model == nullptr) {
        Model = new QStandardItemModel(0, 2, this);
        setModel(Model);
    }
    Model->setColumnCount(2);

    connect(this, &QComboBox::activated, this, &ColumnComboBox::userChanged);
    connect(this, &QComboBox::currentIndexChanged, this, &ColumnComboBox::valueChanged);
    applyColumns();

    // A screen reader walks into the list while it is closed too.
    if (QAccessible::isActive()) {
        ensureList();
    }
    QAccessible::installActivationObserver(this);
}

ColumnComboBox::~ColumnComboBox() {
    QAccessible::removeActivationObserver(this);
}

void ColumnComboBox::ensureList() {
    if (List != nullptr) {
        return;
    }
    List = new QTreeView;
    List->setRootIsDecorated(false);
    List->setHeaderHidden(true);
    List->setUniformRowHeights(true);
    List->setAllColumnsShowFocus(true);
    List->setItemsExpandable(false);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A plain item delegate draws every column; the box's own menu-like
    // delegate would draw each cell as a separate menu entry.
    List->setItemDelegate(new QStyledItemDelegate(List));
    setView(List);
    connect(List->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ListMoved = true; });
    connect(List->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        QMetaObject::invokeMethod(this, &ColumnComboBox::takeSelectedRow, Qt::QueuedConnection);
    });
    List->header()->setStretchLastSection(true);
    List->header()->resizeSection(0, Columns[0].width);
    List->installEventFilter(this);
    List->doItemsLayout();
}

QTreeView* ColumnComboBox::listView() {
    ensureList();
    return List;
}

void ColumnComboBox::accessibilityActiveChanged(bool active) {
    if (active) {
        ensureList();
    }
}

void ColumnComboBox::setColumns(const Column& code, const Column& text) {
    Columns[0] = code;
    Columns[1] = text;
    applyColumns();
}

void ColumnComboBox::applyColumns() {
    if (List != nullptr) {
        List->header()->resizeSection(0, Columns[0].width);
    }
    for (int row = 0; row < Model->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            if (QStandardItem* Zelle = Model->item(row, column)) {
                styleCell(Zelle, column);
            }
        }
    }
    update();
}

void ColumnComboBox::styleCell(QStandardItem* cell, int column) const {
    QFont Schrift = font();
    Schrift.setBold(Columns[column].bold);
    cell->setFont(Schrift);
    cell->setTextAlignment(Columns[column].alignment | Qt::AlignVCenter);
}

void ColumnComboBox::setRows(const QList<QPair<QString, QString>>& rows) {
    Model->removeRows(0, Model->rowCount());
    for (const auto& [Code, Text] : rows) {
        // Each cell is complete before it joins the model: a change to a
        // cell in the model is reported to the box and its views.
        QStandardItem* Zellen[2] = {new QStandardItem(Code), new QStandardItem(Text)};
        for (int column = 0; column < 2; ++column) {
            Zellen[column]->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            styleCell(Zellen[column], column);
        }
        Model->appendRow({Zellen[0], Zellen[1]});
    }
    // A closed list lays out its rows only when it opens; a screen reader
    // walks them before.
    if (List != nullptr) {
        List->doItemsLayout();
        List->header()->resizeSection(0, Columns[0].width);
    }
    update();
    setCurrentIndex(-1);
}

QString ColumnComboBox::codeAt(int row) const {
    const QStandardItem* Zelle = Model->item(row, 0);
    return Zelle != nullptr ? Zelle->text() : QString();
}

QString ColumnComboBox::textAt(int row) const {
    const QStandardItem* Zelle = Model->item(row, 1);
    return Zelle != nullptr ? Zelle->text() : QString();
}

QString ColumnComboBox::code() const {
    return codeAt(currentIndex());
}

bool ColumnComboBox::selectCode(const QString& code) {
    for (int row = 0; row < Model->rowCount(); ++row) {
        if (codeAt(row) == code) {
            setCurrentIndex(row);
            return true;
        }
    }
    setCurrentIndex(-1);
    return false;
}

int ColumnComboBox::listWidth() const {
    QFont Schrift = font();
    Schrift.setBold(Columns[1].bold);
    const QFontMetrics Masse(Schrift);
    int Text = Columns[1].width;
    for (int row = 0; row < Model->rowCount(); ++row) {
        Text = std::max(Text, Masse.horizontalAdvance(textAt(row)) + 2 * Spalt);
    }
    const int Rand = 2 * List->frameWidth() + List->verticalScrollBar()->sizeHint().width();
    return Columns[0].width + Text + Rand;
}

void ColumnComboBox::showPopup() {
    ensureList();
    nameList();
    List->setMinimumWidth(std::max(width(), listWidth()));
    List->header()->resizeSection(0, Columns[0].width);
    QComboBox::showPopup();
    // The list highlights the chosen row, or its first when none is chosen.
    ListMoved = false;
}

// Keys, the mouse and the box itself move the highlight and select the row
// they move to in one step; an assistive tool selects a row (the toggle
// action of its cell, or the list's selectRow) without moving the
// highlight. Such a row is chosen as a click on it chooses it, in the open
// list and in the closed one a reader walks.
void ColumnComboBox::takeSelectedRow() {
    if (List == nullptr) {
        return;
    }
    const QModelIndexList Zeilen = List->selectionModel()->selectedRows();
    if (Zeilen.size() != 1 || Zeilen.first().row() == List->currentIndex().row()) {
        return;
    }
    const int Zeile = Zeilen.first().row();
    List->setCurrentIndex(Zeilen.first());
    if (isPopupVisible()) {
        hidePopup();
    }
    setCurrentIndex(Zeile);
    emit activated(Zeile);
}

// The open list has the focus: a reader announces it by the box's name (its
// caption), which the program may have given the box after the list was
// built, so it is taken again each time the list opens.
void ColumnComboBox::nameList() {
    QAccessibleInterface* Box = QAccessible::queryAccessibleInterface(this);
    List->setAccessibleName(Box != nullptr ? Box->text(QAccessible::Name) : accessibleName());
}

bool ColumnComboBox::isPopupVisible() const {
    return List != nullptr && List->isVisible();
}

QString ColumnComboBox::shownText() const {
    const int row = currentIndex();
    if (row < 0) {
        return QString();
    }
    QStringList Teile;
    for (const QString& Teil : {codeAt(row), textAt(row)}) {
        if (!Teil.isEmpty()) {
            Teile << Teil;
        }
    }
    return Teile.join(QLatin1Char(' '));
}

// QComboBox tells the assistive tools of a new current index itself, with
// the code alone as the value and at every step (setRows empties the box
// before the program chooses again). The box's own announcement follows
// once the program or the user is done, with the value as it shows.
void ColumnComboBox::valueChanged() {
    if (AnnouncementPending) {
        return;
    }
    AnnouncementPending = true;
    QMetaObject::invokeMethod(this, &ColumnComboBox::announceValue, Qt::QueuedConnection);
}

void ColumnComboBox::announceValue() {
    AnnouncementPending = false;
    const QString Wert = shownText();
    if (Wert == Announced) {
        return;
    }
    Announced = Wert;
    QAccessibleValueChangeEvent Ereignis(this, Wert);
    Plattform::Zugaenglichkeitsereignis(Ereignis);
}

// The list opened or closed: the box's expanded and collapsed states
// changed.
void ColumnComboBox::announceExpanded() {
    QAccessible::State Geaendert;
    Geaendert.expanded = true;
    Geaendert.collapsed = true;
    QAccessibleStateChangeEvent Ereignis(this, Geaendert);
    Plattform::Zugaenglichkeitsereignis(Ereignis);
}

bool ColumnComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        announceExpanded();
    }
    // Tab and Shift+Tab in the open list take the row the user moved to, as
    // Enter does, close it and go on along the Tab chain; Qt's list keeps
    // the focus and stays open.
    if (watched == List && event->type() == QEvent::KeyPress && isPopupVisible()) {
        const auto* Taste = static_cast<QKeyEvent*>(event);
        const bool Tab = Taste->key() == Qt::Key_Tab || Taste->key() == Qt::Key_Backtab;
        if (Tab && !(Taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (ListMoved) {
                QKeyEvent Wahl(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(List, &Wahl);
            } else {
                hidePopup();
            }
            QKeyEvent Weiter(QEvent::KeyPress, Taste->key(), Taste->modifiers(), Taste->text());
            QCoreApplication::sendEvent(this, &Weiter);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ColumnComboBox::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        applyColumns();
    }
}

void ColumnComboBox::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty()) {
        ensureList();
    }
    QComboBox::keyPressEvent(event);
}

void ColumnComboBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        ensureList();
    }
    QComboBox::inputMethodEvent(event);
}

void ColumnComboBox::mousePressEvent(QMouseEvent* event) {
    ensureList();
    QComboBox::mousePressEvent(event);
}

void ColumnComboBox::mouseReleaseEvent(QMouseEvent* event) {
    ensureList();
    QComboBox::mouseReleaseEvent(event);
}

// QComboBox takes the request and shows nothing when it has no line edit.
void ColumnComboBox::contextMenuEvent(QContextMenuEvent* event) {
    event->ignore();
}

// The style draws the frame and the arrow; the two columns go into the
// field as the list shows them.
void ColumnComboBox::paintEvent(QPaintEvent*) {
    QStylePainter Maler(this);
    QStyleOptionComboBox Option;
    initStyleOption(&Option);
    Option.currentText.clear();
    Option.currentIcon = QIcon();
    Maler.drawComplexControl(QStyle::CC_ComboBox, Option);

    const int row = currentIndex();
    if (row < 0) {
        return;
    }
    const QRect Feld =
        style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, this);
    const QRect Codefeld(Feld.left(), Feld.top(), std::min(Columns[0].width, Feld.width()), Feld.height());
    const QRect Textfeld(Codefeld.right() + 1 + Spalt, Feld.top(),
                         std::max(0, Feld.right() - Codefeld.right() - Spalt), Feld.height());
    Maler.setPen(
        Option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QRect Felder[2] = {Codefeld, Textfeld};
    const QString Texte[2] = {codeAt(row), textAt(row)};
    for (int column = 0; column < 2; ++column) {
        QFont Schrift = font();
        Schrift.setBold(Columns[column].bold);
        Maler.setFont(Schrift);
        const QString Gekuerzt =
            QFontMetrics(Schrift).elidedText(Texte[column], Qt::ElideRight, Felder[column].width());
        Maler.drawText(Felder[column], int(Columns[column].alignment | Qt::AlignVCenter), Gekuerzt);
    }
}
