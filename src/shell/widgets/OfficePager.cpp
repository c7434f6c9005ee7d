// The pager (OfficePager.h): its pages, the page keys and the controls that
// float over the pages.
#include "shell/widgets/OfficePager.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>

OfficePager::OfficePager(QWidget* parent) : QTabWidget(parent) {
    // The strip is reached with Tab like any control, so a keyboard user
    // finds the other pages; a click on a tab does not take the focus from
    // the field in use.
    tabBar()->setFocusPolicy(Qt::TabFocus);

    // Shortcuts are looked at before the focused control sees the key, so a
    // combo box cannot swallow Ctrl+Page Down as its own Page Down.
    const struct {
        QKeyCombination Taste;
        bool Vorwaerts;
    } Tasten[] = {
        {Qt::CTRL | Qt::Key_PageDown, true},
        {Qt::CTRL | Qt::Key_PageUp, false},
        {Qt::CTRL | Qt::Key_Tab, true},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, false},
    };
    for (const auto& T : Tasten) {
        auto* Kurzwahl = new QShortcut(QKeySequence(T.Taste), this);
        Kurzwahl->setContext(Qt::WidgetWithChildrenShortcut);
        connect(Kurzwahl, &QShortcut::activated, this,
                T.Vorwaerts ? &OfficePager::nextPage : &OfficePager::previousPage);
    }
    connect(this, &QTabWidget::currentChanged, this, &OfficePager::raiseFloatingControls);
}

QWidget* OfficePager::addPage(const QString& objectName, const QString& caption) {
    auto* Seite = new QWidget;
    Seite->setObjectName(objectName);
    addTab(Seite, caption);
    raiseFloatingControls();
    return Seite;
}

void OfficePager::addFloatingControl(QWidget* control) {
    Floating.append(control);
    control->raise();
}

void OfficePager::nextPage() {
    if (count() > 1) {
        setCurrentIndex((currentIndex() + 1) % count());
    }
}

void OfficePager::previousPage() {
    if (count() > 1) {
        setCurrentIndex((currentIndex() + count() - 1) % count());
    }
}

void OfficePager::raiseFloatingControls() {
    for (const QPointer<QWidget>& Control : Floating) {
        if (Control) {
            Control->raise();
        }
    }
}
