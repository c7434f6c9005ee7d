// The one conversion between the core's UTF-8 texts and Qt's strings.
#pragma once

#include <QString>

#include <string>

inline QString Text(const std::string& Utf8) {
    return QString::fromStdString(Utf8);
}

inline std::string Text(const QString& Qt) {
    return Qt.toStdString();
}
