#include "shell/widgets/ColumnComboBox.h"

#include <QEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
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
    // The code column is the box's value: QComboBox's model column 0, which
    // is its default (setting it would build QComboBox's own list).
    Model = new QStandardItemModel(0, 2, this);
    setModel(Model);

    connect(this, &QComboBox::activated, this, &ColumnComboBox::userChanged);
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
    List->header()->setStretchLastSection(true);
    List->header()->resizeSection(0, Columns[0].width);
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
            QStandardItem* Zelle = Model->item(row, column);
            if (Zelle == nullptr) {
                continue;
            }
            QFont Schrift = font();
            Schrift.setBold(Columns[column].bold);
            Zelle->setFont(Schrift);
            Zelle->setTextAlignment(Columns[column].alignment | Qt::AlignVCenter);
        }
    }
    update();
}

void ColumnComboBox::setRows(const QList<QPair<QString, QString>>& rows) {
    Model->removeRows(0, Model->rowCount());
    for (const auto& [Code, Text] : rows) {
        auto* CodeZelle = new QStandardItem(Code);
        auto* TextZelle = new QStandardItem(Text);
        for (QStandardItem* Zelle : {CodeZelle, TextZelle}) {
            Zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        Model->appendRow({CodeZelle, TextZelle});
    }
    applyColumns();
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
    List->setMinimumWidth(std::max(width(), listWidth()));
    List->header()->resizeSection(0, Columns[0].width);
    QComboBox::showPopup();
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
