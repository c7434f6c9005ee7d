// Fields that lay out Latin text without the text shaper, and switch to it
// for other scripts (UnshapedText.h).
#include "shell/widgets/UnshapedText.h"

#include "shell/widgets/ApplicationObject.h"

#include <QEvent>
#include <QFont>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QList>

namespace {

// The fields in which an input method is composing text that needs the
// shaper; almost always none.
QList<QPointer<QLineEdit>>& composingShapedText() {
    static QList<QPointer<QLineEdit>> fields;
    return fields;
}

bool isComposingShapedText(const QLineEdit* field) {
    QList<QPointer<QLineEdit>>& fields = composingShapedText();
    return !fields.isEmpty() && fields.contains(field);
}

void useShaper(QLineEdit* field, bool shaped) {
    const QFont::StyleStrategy wanted = shaped ? QFont::PreferDefault : QFont::PreferNoShaping;
    if (field->font().styleStrategy() == wanted) {
        return;
    }
    QFont font = field->font();
    font.setStyleStrategy(wanted);
    field->setFont(font);
}

void update(QLineEdit* field) {
    useShaper(field, needsShaping(field->text()) || isComposingShapedText(field));
}

// Text an input method is still composing is drawn but is not yet part of
// the field's text: it is looked at before the field draws it.
class CompositionWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::InputMethod) {
            auto* field = static_cast<QLineEdit*>(watched);
            const auto* composition = static_cast<QInputMethodEvent*>(event);
            QList<QPointer<QLineEdit>>& fields = composingShapedText();
            fields.removeIf([field](const QPointer<QLineEdit>& known) { return !known || known == field; });
            if (needsShaping(composition->preeditString()) || needsShaping(composition->commitString())) {
                fields.append(field);
            }
            update(field);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool needsShaping(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Up to the IPA extensions every character is Latin or common.
        if (c < 0x2B0) {
            continue;
        }
        // Beyond the basic plane lie the emoji, whose flags, skin tones and
        // sequences are joined by the shaper, and historic scripts.
        if (QChar::isSurrogate(c)) {
            return true;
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
    QObject::connect(field, &QLineEdit::textChanged, field, [field] { update(field); });
    field->installEventFilter(applicationObject<CompositionWatcher>());
}
