#include "Testumgebung.h"

#include "shell/Plattform.h"
#include "shell/Quillon.h"

#include <QApplication>
#include <QDir>
#include <QTest>

Testumgebung::Testumgebung(const char* Dezimaltrenner, const char* Tausendertrenner)
    : AltesVerzeichnis(QDir::currentPath()), AltesFormat(Zahlenformat) {
    QDir::setCurrent(Temp.path());
    Zahlenformat.Dezimaltrenner = Dezimaltrenner;
    Zahlenformat.Tausendertrenner = Tausendertrenner;
    Plattform::SchriftenRegistrieren();
    Plattform::SignaltonErsetzen([this] { ++Signaltoene; });
    Plattform::FehlerboxErsetzen([this](QWidget*, const QString& Text) {
        Fehlerboxen << Text;
        if (BeiFehlerbox) {
            BeiFehlerbox(Text);
        }
    });
}

Testumgebung::~Testumgebung() {
    Plattform::SignaltonErsetzen({});
    Plattform::FehlerboxErsetzen({});
    Zahlenformat = AltesFormat;
    QDir::setCurrent(AltesVerzeichnis);
}

QString Testumgebung::IniPfad() const {
    return QDir(Temp.path()).filePath(QStringLiteral("QuillonStart.ini"));
}

std::unique_ptr<TFormBasis> FensterZeigen() {
    auto Fenster = std::make_unique<TFormBasis>();
    Fenster->show();
    if (!QTest::qWaitForWindowActive(Fenster.get())) {
        qWarning("the main window did not become active");
    }
    return Fenster;
}

bool FokusSetzen(QWidget* Widget) {
    Widget->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([Widget] { return Widget->hasFocus(); }, 2000);
}

void Tippen(const QString& Text) {
    QWidget* Ziel = QApplication::focusWidget();
    if (Ziel == nullptr) {
        qWarning("Tippen: no widget has the focus");
        return;
    }
    QTest::keyClicks(Ziel, Text);
}
