// One helper object of a kind for the whole application (an event filter
// that many controls share, say), made when first asked for and owned by the
// application object, so it goes with it.
#pragma once

#include <QCoreApplication>
#include <QPointer>

template <typename T> T* applicationObject() {
    static QPointer<T> only;
    if (!only) {
        only = new T(QCoreApplication::instance());
    }
    return only;
}
