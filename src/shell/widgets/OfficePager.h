// Pages with tabs across the top, as a property sheet: one page shows at a
// time. From the keyboard the tab strip is a stop of the Tab chain (the
// arrow keys there choose the page), and anywhere inside the pager
// Ctrl+Tab / Ctrl+Page Down go to the next page and Ctrl+Shift+Tab /
// Ctrl+Page Up to the previous one, also from a control (a list box, say)
// that would take Page Up/Down for itself. The focus then moves into the
// page shown.
//
// A control may float over the pages (a child of the pager, not of a page):
// it stays in front whichever page shows.
#pragma once

#include <QPointer>
#include <QTabWidget>
#include <QVector>

class OfficePager : public QTabWidget {
    Q_OBJECT
public:
    explicit OfficePager(QWidget* parent = nullptr);

    // A new empty page with the caption on its tab.
    QWidget* addPage(const QString& objectName, const QString& caption);

    // Keeps the control (a child of the pager) in front of the pages.
    void addFloatingControl(QWidget* control);

    void nextPage();
    void previousPage();

private:
    void raiseFloatingControls();

    QVector<QPointer<QWidget>> Floating;
};
