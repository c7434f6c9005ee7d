// The beep, the error box, the announcements to assistive tools, the
// separators of the system locale and the window font (Plattform.h).
#include "shell/Plattform.h"

#include "calculation/Zahlentexte.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QMessageBox>

namespace Plattform {

namespace {
SignaltonFunktion ErsatzSignalton;
FehlerboxFunktion ErsatzFehlerbox;
ZugaenglichkeitsereignisFunktion ErsatzZugaenglichkeitsereignis;
} // namespace

void Signalton() {
    if (ErsatzSignalton) {
        ErsatzSignalton();
        return;
    }
    QApplication::beep();
}

void Fehlerbox(QWidget* Fenster, const QString& Text) {
    if (ErsatzFehlerbox) {
        ErsatzFehlerbox(Fenster, Text);
        return;
    }
    // As plain text: the text may carry a file name, and Qt would take one
    // that looks like markup ("<b>", "&lt;") for formatting and show another
    // name than the file's.
    QMessageBox Box(QMessageBox::Critical, QStringLiteral("Error"), Text, QMessageBox::Ok, Fenster);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

void Zugaenglichkeitsereignis(QAccessibleEvent& Ereignis) {
    if (ErsatzZugaenglichkeitsereignis) {
        ErsatzZugaenglichkeitsereignis(Ereignis);
        return;
    }
    QAccessible::updateAccessibility(&Ereignis);
}

void SignaltonErsetzen(SignaltonFunktion Funktion) {
    ErsatzSignalton = std::move(Funktion);
}

void FehlerboxErsetzen(FehlerboxFunktion Funktion) {
    ErsatzFehlerbox = std::move(Funktion);
}

void ZugaenglichkeitsereignisErsetzen(ZugaenglichkeitsereignisFunktion Funktion) {
    ErsatzZugaenglichkeitsereignis = std::move(Funktion);
}

void ZahlenformatAusSystemLesen() {
    const QLocale System = QLocale::system();
    // The program writes and reads the digits 0 to 9 whatever the locale. A
    // locale with digits of its own (Arabic, Persian, Bengali, ...) has
    // separators that go with those digits, such as the Arabic decimal
    // separator U+066B, which an Arabic keyboard types only with AltGr while
    // its "." is a Shift away. With the digits 0 to 9 these locales write "."
    // and ",", and so does the program.
    if (System.zeroDigit() != QLatin1String("0")) {
        Zahlenformat.Dezimaltrenner = ".";
        Zahlenformat.Tausendertrenner = ",";
        return;
    }
    const QString Dezimal = System.decimalPoint();
    const QString Tausender = System.groupSeparator();
    // A locale always has one decimal separator; guard against odd setups so
    // the templates keep a fixed length.
    Zahlenformat.Dezimaltrenner = Dezimal.size() == 1 ? Dezimal.toStdString() : std::string(".");
    if (Tausender.size() == 1 && Tausender != Dezimal) {
        Zahlenformat.Tausendertrenner = Tausender.toStdString();
    } else {
        Zahlenformat.Tausendertrenner = Zahlenformat.Dezimaltrenner == "," ? "." : ",";
    }
}

QString SchriftenRegistrieren() {
    static QString Familie;
    if (!Familie.isEmpty()) {
        return Familie;
    }
    // Only the regular face: the bold face of this Tahoma draws regular-weight
    // strokes, while Qt emboldens the regular face into a clearly bold text.
    const QString Tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    Familie = QFile::exists(Tahoma) && QFontDatabase::addApplicationFont(Tahoma) >= 0
                  ? QStringLiteral("Tahoma")
                  : QStringLiteral("DejaVu Sans");
    return Familie;
}

} // namespace Plattform
