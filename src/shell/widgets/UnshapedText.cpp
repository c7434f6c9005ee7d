#include "shell/widgets/UnshapedText.h"

#include <QFont>
#include <QLineEdit>
#include <QObject>

namespace {

void useShaper(QLineEdit* field, bool shaped) {
    const QFont::StyleStrategy wanted = shaped ? QFont::PreferDefault : QFont::PreferNoShaping;
    if (field->font().styleStrategy() == wanted) {
        return;
    }
    QFont font = field->font();
    font.setStyleStrategy(wanted);
    field->setFont(font);
}

} // namespace

bool needsShaping(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // Up to the IPA extensions every character is Latin or common.
        if (c < 0x2B0) {
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const QChar::Script script = QChar::script(c);
        if (script != QChar::Script_Latin && script != QChar::Script_Common) {
            return true;
        }
    }
    return false;
}

void setUnshapedText(QLineEdit* field) {
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    field->setFont(font);
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [field](const QString& text) { useShaper(field, needsShaping(text)); });
}
