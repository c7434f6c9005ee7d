// ColumnComboBox: a drop-down list of code and text. Driven with real keys
// in the focused box, the list opened and clicked, on a shown window; read
// by assistive tools through its accessible interface, their announcements
// heard through Plattform.

#include "support/Testumgebung.h"
#include "support/Vorlesen.h"

#include "shell/Plattform.h"
#include "shell/widgets/ColumnComboBox.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <functional>

namespace {

// The walk of a list, beside the overloads of this file.
using ::Zellen;

const QList<QPair<QString, QString>> Zeilen = {
    {QString(), QString()},
    {QStringLiteral("CAVOK"), QStringLiteral("Clouds and Visibility OK")},
    {QStringLiteral("CLR"), QStringLiteral("Clear (automatic measurement)")},
    {QStringLiteral("SKC"), QStringLiteral("Clear (manuell measurement)")},
    {QStringLiteral("SCT"), QStringLiteral("Scattered (3-4 eighth)")},
    {QStringLiteral("BKN"), QStringLiteral("Broken (5-7 eighth)")},
};

using TZeilen = QList<QPair<QString, QString>>;

QAccessibleInterface* Schnittstelle(QObject* Objekt) {
    return QAccessible::queryAccessibleInterface(Objekt);
}

QStringList Zellen(const TZeilen& Reihen) {
    QStringList Texte;
    for (const auto& [Code, Text] : Reihen) {
        Texte << Code << Text;
    }
    return Texte;
}

// What the box announces to assistive tools, heard through Plattform: the
// value of a value change, whether a state change concerns the expanded
// state.
struct TAnsage {
    QPointer<QObject> Objekt;
    QAccessible::Event Typ;
    QString Wert;
    bool Aufgeklappt;
};

class THoerer {
public:
    THoerer() {
        Plattform::ZugaenglichkeitsereignisErsetzen([this](QAccessibleEvent& Ereignis) {
            TAnsage Ansage{Ereignis.object(), Ereignis.type(), QString(), false};
            if (Ereignis.type() == QAccessible::ValueChanged) {
                Ansage.Wert = static_cast<QAccessibleValueChangeEvent&>(Ereignis).value().toString();
            } else if (Ereignis.type() == QAccessible::StateChanged) {
                const QAccessible::State Geaendert =
                    static_cast<QAccessibleStateChangeEvent&>(Ereignis).changedStates();
                Ansage.Aufgeklappt = Geaendert.expanded && Geaendert.collapsed;
            }
            Gehoert.append(Ansage);
        });
    }
    ~THoerer() { Plattform::ZugaenglichkeitsereignisErsetzen({}); }
    THoerer(const THoerer&) = delete;
    THoerer& operator=(const THoerer&) = delete;

    QList<TAnsage> Gehoert;
};

// A choice in a box, by the user or the program.
using TWahl = std::function<void(ColumnComboBox&)>;

TWahl Tastenfolge(const QList<QKeyCombination>& Folge) {
    return [Folge](ColumnComboBox& Combo) {
        for (const QKeyCombination Taste : Folge) {
            QTest::keyClick(&Combo, Taste.key(), Taste.keyboardModifiers());
            QCoreApplication::processEvents();
        }
    };
}

} // namespace

Q_DECLARE_METATYPE(TWahl)

class TestColumnCombo : public QObject {
    Q_OBJECT

private:
    // What first needs the list.
    enum TAnlass { DurchTasten, DurchProgramm, DurchMaus, DurchAbfrage, DurchWerkzeug };
    // How the list opens and closes for an assistive tool's user.
    enum TOeffnen { DurchMenueAktion, DurchDrueckAktion, DurchTastenbelegung };
    enum TSchliessen { DurchEscape, DurchHidePopup };

    QWidget* Fenster = nullptr;
    ColumnComboBox* Combo = nullptr;
    QLineEdit* Anderes = nullptr;

    QImage Bild() const { return Combo->grab().toImage(); }

private slots:
    void init() {
        Fenster = new QWidget;
        auto* Anordnung = new QHBoxLayout(Fenster);
        Combo = new ColumnComboBox(Fenster);
        Combo->setColumns({55, Qt::AlignHCenter, true}, {100, Qt::AlignLeft, false});
        Combo->setRows(Zeilen);
        Combo->setFixedSize(267, 23);
        Anderes = new QLineEdit(Fenster);
        Anordnung->addWidget(Combo);
        Anordnung->addWidget(Anderes);
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(Fenster));
        QVERIFY(FokusSetzen(Combo));
    }
    void cleanup() {
        delete Fenster;
        Fenster = nullptr;
    }

    // After the rows are set nothing is chosen; the code is the value.
    void ohneAuswahl() {
        QCOMPARE(Combo->count(), Zeilen.size());
        QCOMPARE(Combo->currentIndex(), -1);
        QVERIFY(Combo->code().isEmpty());
        QCOMPARE(Combo->codeAt(2), QStringLiteral("CLR"));
        QCOMPARE(Combo->textAt(2), QStringLiteral("Clear (automatic measurement)"));
        QVERIFY(Combo->codeAt(99).isEmpty());
        Combo->setCurrentIndex(4);
        QCOMPARE(Combo->code(), QStringLiteral("SCT"));
        QCOMPARE(Combo->currentText(), QStringLiteral("SCT"));
        Combo->setRows(Zeilen);
        QCOMPARE(Combo->currentIndex(), -1);
    }

    // The keys of the closed box choose rows and say so once per choice.
    void tastatur_data() {
        QTest::addColumn<QList<int>>("Tasten");
        QTest::addColumn<QString>("Getippt");
        QTest::addColumn<int>("Zeile");
        QTest::addColumn<int>("Meldungen");
        QTest::newRow("down from none: the empty row") << QList<int>{Qt::Key_Down} << QString() << 0 << 1;
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << QString() << 1 << 2;
        QTest::newRow("end then up") << QList<int>{Qt::Key_End, Qt::Key_Up} << QString() << 4 << 2;
        QTest::newRow("home") << QList<int>{Qt::Key_End, Qt::Key_Home} << QString() << 0 << 2;
        QTest::newRow("up at the top stays") << QList<int>{Qt::Key_Home, Qt::Key_Up} << QString() << 0 << 1;
        QTest::newRow("typing a code") << QList<int>{} << QStringLiteral("B") << 5 << 1;
        QTest::newRow("typing the start of a code") << QList<int>{} << QStringLiteral("SC") << 4 << 2;
        QTest::newRow("typing a code that is not there") << QList<int>{} << QStringLiteral("Z") << -1 << 0;
    }
    void tastatur() {
        QFETCH(QList<int>, Tasten);
        QFETCH(QString, Getippt);
        QFETCH(int, Zeile);
        QFETCH(int, Meldungen);
        QSignalSpy Gewaehlt(Combo, &ColumnComboBox::userChanged);
        for (int Taste : Tasten) {
            QTest::keyClick(Combo, Qt::Key(Taste));
        }
        QTest::keyClicks(Combo, Getippt);
        QCOMPARE(Combo->currentIndex(), Zeile);
        QCOMPARE(Gewaehlt.count(), Meldungen);
        QVERIFY(!Combo->listView()->isVisible());
    }

    // The list is built the first time something needs it: a key that
    // searches or opens it, a press on the box, the program asking for it.
    // Moving through the rows with the keys of the closed box, painting and
    // the program's own choices build nothing. Built, it is the box's view
    // on the box's rows with the code column at its width.
    void listeErstBeiBedarf_data() {
        QTest::addColumn<int>("Anlass");
        QTest::addColumn<QList<int>>("Tasten");
        QTest::addColumn<bool>("Gebaut");
        QTest::addColumn<int>("Zeile");
        QTest::newRow("arrow keys, Home, End")
            << int(DurchTasten) << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Home} << false
            << 0;
        QTest::newRow("the program's choices") << int(DurchProgramm) << QList<int>{} << false << 2;
        QTest::newRow("typing a code") << int(DurchTasten) << QList<int>{Qt::Key_B} << true << 5;
        QTest::newRow("F4") << int(DurchTasten) << QList<int>{Qt::Key_F4} << true << -1;
        QTest::newRow("Alt+Down") << int(DurchTasten)
                                  << QList<int>{(Qt::AltModifier | Qt::Key_Down).toCombined()} << true << -1;
        QTest::newRow("Space") << int(DurchTasten) << QList<int>{Qt::Key_Space} << true << -1;
        QTest::newRow("mouse press") << int(DurchMaus) << QList<int>{} << true << -1;
        QTest::newRow("listView()") << int(DurchAbfrage) << QList<int>{} << true << -1;
    }
    void listeErstBeiBedarf() {
        QFETCH(int, Anlass);
        QFETCH(QList<int>, Tasten);
        QFETCH(bool, Gebaut);
        QFETCH(int, Zeile);
        QCOMPARE(Combo->findChild<QTreeView*>(), nullptr);
        Combo->update();
        QCoreApplication::processEvents();
        switch (Anlass) {
        case DurchProgramm:
            Combo->setColumns({55, Qt::AlignHCenter, true}, {120, Qt::AlignLeft, false});
            QVERIFY(Combo->selectCode(QStringLiteral("SKC")));
            Combo->setRows(Zeilen);
            Combo->setCurrentIndex(2);
            break;
        case DurchMaus:
            QTest::mouseClick(Combo, Qt::LeftButton);
            break;
        case DurchAbfrage:
            QVERIFY(Combo->listView() != nullptr);
            break;
        default:
            for (int Taste : Tasten) {
                QTest::keyClick(Combo, Qt::Key(Taste & ~Qt::KeyboardModifierMask),
                                Qt::KeyboardModifiers(Taste & Qt::KeyboardModifierMask));
            }
        }
        auto* Liste = Combo->findChild<QTreeView*>();
        QCOMPARE(Liste != nullptr, Gebaut);
        if (Liste != nullptr) {
            if (Liste->isVisible()) {
                QTest::keyClick(Liste, Qt::Key_Escape);
                QTRY_VERIFY(!Liste->isVisible());
            }
            QCOMPARE(Combo->view(), static_cast<QAbstractItemView*>(Liste));
            QCOMPARE(Combo->listView(), Liste);
            QCOMPARE(Liste->model(), Combo->model());
            QCOMPARE(Liste->columnWidth(0), 55);
        }
        if (Zeile >= 0) {
            QCOMPARE(Combo->currentIndex(), Zeile);
        }
    }

    // The list shows both columns: the code column at its width, the text
    // column wide enough for the longest text.
    void listeZeigtBeideSpalten() {
        QTest::keyClick(Combo, Qt::Key_F4);
        QTreeView* Liste = Combo->listView();
        QTRY_VERIFY(Liste->isVisible());
        QVERIFY(Liste->isHeaderHidden());
        QVERIFY(!Liste->isColumnHidden(0));
        QVERIFY(!Liste->isColumnHidden(1));
        QCOMPARE(Liste->columnWidth(0), 55);
        const QFontMetrics Masse(Liste->font());
        int Laengster = 0;
        for (const auto& Z : Zeilen) {
            Laengster = std::max(Laengster, Masse.horizontalAdvance(Z.second));
        }
        QVERIFY2(Liste->columnWidth(1) >= Laengster,
                 qPrintable(QStringLiteral("%1 < %2").arg(Liste->columnWidth(1)).arg(Laengster)));
        const QModelIndex Code = Liste->model()->index(5, 0);
        const QModelIndex Text = Liste->model()->index(5, 1);
        QCOMPARE(Code.data().toString(), QStringLiteral("BKN"));
        QCOMPARE(Text.data().toString(), QStringLiteral("Broken (5-7 eighth)"));
        QVERIFY(Code.data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!Text.data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(Code.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter);
        // Both cells of a row are on screen side by side.
        const QRect CodeZelle = Liste->visualRect(Code);
        const QRect TextZelle = Liste->visualRect(Text);
        QCOMPARE(CodeZelle.top(), TextZelle.top());
        QVERIFY(TextZelle.left() >= CodeZelle.right());
        QVERIFY(Liste->viewport()->rect().contains(TextZelle.topLeft()));
        QTest::keyClick(Liste, Qt::Key_Escape);
        QTRY_VERIFY(!Liste->isVisible());
        QCOMPARE(Combo->currentIndex(), -1);
    }

    // In the open list: a click on the text of a row, or the arrow keys and
    // Enter, choose it.
    void listeWaehlen_data() {
        QTest::addColumn<bool>("Maus");
        QTest::newRow("click") << true;
        QTest::newRow("keys") << false;
    }
    void listeWaehlen() {
        QFETCH(bool, Maus);
        QSignalSpy Gewaehlt(Combo, &ColumnComboBox::userChanged);
        QTest::keyClick(Combo, Qt::Key_Down, Qt::AltModifier);
        QTreeView* Liste = Combo->listView();
        QTRY_VERIFY(Liste->isVisible());
        if (Maus) {
            const QRect Zelle = Liste->visualRect(Liste->model()->index(3, 1));
            QTest::mouseClick(Liste->viewport(), Qt::LeftButton, {}, Zelle.center());
        } else {
            // The list opens on its first row.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(Liste, Qt::Key_Down);
            }
            QTest::keyClick(Liste, Qt::Key_Return);
        }
        QTRY_VERIFY(!Liste->isVisible());
        QCOMPARE(Combo->code(), QStringLiteral("SKC"));
        QCOMPARE(Gewaehlt.count(), 1);
    }

    // The program's own choices say nothing.
    void programmWaehltStill() {
        QSignalSpy Gewaehlt(Combo, &ColumnComboBox::userChanged);
        QVERIFY(Combo->selectCode(QStringLiteral("CLR")));
        QCOMPARE(Combo->currentIndex(), 2);
        QVERIFY(Combo->selectCode(QString()));
        QCOMPARE(Combo->currentIndex(), 0);
        QVERIFY(!Combo->selectCode(QStringLiteral("OVC")));
        QCOMPARE(Combo->currentIndex(), -1);
        Combo->setCurrentIndex(1);
        Combo->setRows(Zeilen);
        QCOMPARE(Gewaehlt.count(), 0);
    }

    // The closed box shows the chosen row's code and text: each column's
    // part of the box changes when a row is chosen, and the empty row looks
    // like no choice.
    void geschlossenBeideSpalten() {
        const QImage Leer = Bild();
        Combo->setCurrentIndex(0);
        QCOMPARE(Bild(), Leer);
        Combo->setCurrentIndex(5);
        const QImage Gewaehlt = Bild();
        const QRect Codeteil(4, 2, 50, Combo->height() - 4);
        const QRect Textteil(70, 2, 120, Combo->height() - 4);
        QVERIFY(Gewaehlt.copy(Codeteil) != Leer.copy(Codeteil));
        QVERIFY(Gewaehlt.copy(Textteil) != Leer.copy(Textteil));
        Combo->setCurrentIndex(1);
        QVERIFY(Bild().copy(Textteil) != Gewaehlt.copy(Textteil));
    }

    // To assistive tools the box is a combo box named by its accessible
    // name, else by its buddy label, whatever row is chosen (Qt's own combo
    // box interface reports the chosen row as the name on Linux); the label
    // stays the box's label.
    void zugaenglicherName_data() {
        QTest::addColumn<QString>("Beschriftung"); // the buddy label; empty: none
        QTest::addColumn<QString>("Zugaenglich");
        QTest::addColumn<QString>("Name");
        QTest::newRow("accessible name")
            << QString() << QStringLiteral("Cover, second layer") << QStringLiteral("Cover, second layer");
        QTest::newRow("accessible name before the label")
            << QStringLiteral("C&over") << QStringLiteral("Cover, first layer")
            << QStringLiteral("Cover, first layer");
        QTest::newRow("the label") << QStringLiteral("C&over") << QString() << QStringLiteral("Cover");
        QTest::newRow("neither") << QString() << QString() << QString();
    }
    void zugaenglicherName() {
        QFETCH(QString, Beschriftung);
        QFETCH(QString, Zugaenglich);
        QFETCH(QString, Name);
        QLabel* Label = nullptr;
        if (!Beschriftung.isEmpty()) {
            Label = new QLabel(Beschriftung, Fenster);
            Label->setBuddy(Combo);
            Fenster->layout()->addWidget(Label);
        }
        Combo->setAccessibleName(Zugaenglich);
        QAccessibleInterface* I = Schnittstelle(Combo);
        QVERIFY(I != nullptr);
        QCOMPARE(I->role(), QAccessible::ComboBox);
        for (const int Zeile : {-1, 5, 0, 1}) {
            Combo->setCurrentIndex(Zeile);
            QCOMPARE(I->text(QAccessible::Name), Name);
        }
        QTest::keyClicks(Combo, QStringLiteral("SC"));
        QCOMPARE(Combo->code(), QStringLiteral("SCT"));
        QCOMPARE(I->text(QAccessible::Name), Name);

        QList<QObject*> Beschriftungen;
        for (const auto& [Andere, Beziehung] : I->relations(QAccessible::Label)) {
            QCOMPARE(Beziehung, QAccessible::Label);
            Beschriftungen << Andere->object();
        }
        QCOMPARE(Beschriftungen, Label != nullptr ? QList<QObject*>{Label} : QList<QObject*>());
    }

    // The value is the chosen row as the box shows it; the hint is the
    // description.
    void zugaenglicherWert_data() {
        QTest::addColumn<TZeilen>("Reihen");
        QTest::addColumn<int>("Zeile");
        QTest::addColumn<QString>("Wert");
        QTest::newRow("code and text") << Zeilen << 5 << QStringLiteral("BKN Broken (5-7 eighth)");
        QTest::newRow("another row") << Zeilen << 1 << QStringLiteral("CAVOK Clouds and Visibility OK");
        QTest::newRow("the empty row") << Zeilen << 0 << QString();
        QTest::newRow("nothing chosen") << Zeilen << -1 << QString();
        const TZeilen Teilweise = {
            {QString(), QStringLiteral("No significant change")},
            {QStringLiteral("TEMPO"), QString()},
        };
        QTest::newRow("a row without code") << Teilweise << 0 << QStringLiteral("No significant change");
        QTest::newRow("a row without text") << Teilweise << 1 << QStringLiteral("TEMPO");
    }
    void zugaenglicherWert() {
        QFETCH(TZeilen, Reihen);
        QFETCH(int, Zeile);
        QFETCH(QString, Wert);
        Combo->setAccessibleName(QStringLiteral("Cover"));
        Combo->setToolTip(QStringLiteral("Cloud cover in eighths"));
        Combo->setRows(Reihen);
        Combo->setCurrentIndex(Zeile);
        QAccessibleInterface* I = Schnittstelle(Combo);
        QCOMPARE(I->text(QAccessible::Value), Wert);
        QCOMPARE(Combo->shownText(), Wert);
        QCOMPARE(I->text(QAccessible::Name), QStringLiteral("Cover"));
        QCOMPARE(I->text(QAccessible::Description), Combo->toolTip());
        Combo->setAccessibleDescription(QStringLiteral("Cover of the first layer"));
        QCOMPARE(I->text(QAccessible::Description), Combo->accessibleDescription());
    }

    // The list opens by the show menu action, the press action or the key
    // the actions name, and closes by Escape or by the program. The box is
    // expanded exactly while it is open and says so each time; it is never
    // editable. Asked again, the actions leave the open list open.
    void aufUndZu_data() {
        QTest::addColumn<int>("Oeffnen");
        QTest::addColumn<int>("Schliessen");
        const std::pair<TOeffnen, const char*> Wege[] = {{DurchMenueAktion, "show menu action"},
                                                         {DurchDrueckAktion, "press action"},
                                                         {DurchTastenbelegung, "key binding"}};
        for (const auto& [Weg, Wegname] : Wege) {
            QTest::addRow("%s, Escape", Wegname) << int(Weg) << int(DurchEscape);
            QTest::addRow("%s, hidePopup", Wegname) << int(Weg) << int(DurchHidePopup);
        }
    }
    void aufUndZu() {
        QFETCH(int, Oeffnen);
        QFETCH(int, Schliessen);
        QAccessibleInterface* I = Schnittstelle(Combo);
        QAccessibleActionInterface* Aktionen = I->actionInterface();
        QVERIFY(Aktionen != nullptr);
        const QString Menue = QAccessibleActionInterface::showMenuAction();
        const QString Druecken = QAccessibleActionInterface::pressAction();
        QVERIFY(Aktionen->actionNames().contains(Menue));
        QVERIFY(Aktionen->actionNames().contains(Druecken));
        QVERIFY(Aktionen->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        QAccessible::State Zustand = I->state();
        QVERIFY(Zustand.expandable);
        QVERIFY(Zustand.collapsed);
        QVERIFY(!Zustand.expanded);
        QVERIFY(!Zustand.editable);
        QVERIFY(Zustand.focusable);
        QVERIFY(Zustand.focused);
        QVERIFY(!Zustand.disabled);

        THoerer Hoerer;
        switch (Oeffnen) {
        case DurchMenueAktion:
            Aktionen->doAction(Menue);
            break;
        case DurchDrueckAktion:
            Aktionen->doAction(Druecken);
            break;
        default: {
            const QStringList Belegung = Aktionen->keyBindingsForAction(Menue);
            QCOMPARE(Belegung.size(), 1);
            QCOMPARE(Aktionen->keyBindingsForAction(Druecken), Belegung);
            const QKeySequence Folge = QKeySequence::fromString(Belegung[0], QKeySequence::NativeText);
            QCOMPARE(Folge.count(), 1);
            QTest::keyClick(Combo, Folge[0].key(), Folge[0].keyboardModifiers());
        }
        }
        QTreeView* Liste = Combo->builtListView();
        QVERIFY(Liste != nullptr);
        QTRY_VERIFY(Liste->isVisible());
        QVERIFY(Combo->isPopupVisible());
        Zustand = I->state();
        QVERIFY(Zustand.expanded);
        QVERIFY(!Zustand.collapsed);
        QVERIFY(Zustand.expandable);
        QVERIFY(!Zustand.editable);
        Aktionen->doAction(Menue);
        Aktionen->doAction(Druecken);
        QCoreApplication::processEvents();
        QVERIFY(Liste->isVisible());
        QVERIFY(I->state().expanded);

        if (Schliessen == DurchEscape) {
            QTest::keyClick(Liste, Qt::Key_Escape);
        } else {
            Combo->hidePopup();
        }
        QTRY_VERIFY(!Liste->isVisible());
        QVERIFY(!Combo->isPopupVisible());
        Zustand = I->state();
        QVERIFY(!Zustand.expanded);
        QVERIFY(Zustand.collapsed);
        QCOMPARE(Combo->currentIndex(), -1);

        // Heard: the expanded state changed twice, nothing else.
        QCOMPARE(Hoerer.Gehoert.size(), 2);
        for (const TAnsage& Ansage : Hoerer.Gehoert) {
            QCOMPARE(Ansage.Objekt.data(), static_cast<QObject*>(Combo));
            QCOMPARE(Ansage.Typ, QAccessible::StateChanged);
            QVERIFY(Ansage.Aufgeklappt);
        }
    }

    // The focus action focuses the box; a disabled box offers no action to
    // open it and does not open.
    void fokusAktion() {
        QVERIFY(FokusSetzen(Anderes));
        QAccessibleInterface* I = Schnittstelle(Combo);
        QVERIFY(!I->state().focused);
        I->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QTRY_VERIFY(Combo->hasFocus());
        QVERIFY(I->state().focused);
    }
    void gesperrt() {
        Combo->setEnabled(false);
        QAccessibleInterface* I = Schnittstelle(Combo);
        QVERIFY(I->state().disabled);
        QAccessibleActionInterface* Aktionen = I->actionInterface();
        for (const QString& Aktion :
             {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()}) {
            QVERIFY(!Aktionen->actionNames().contains(Aktion));
            Aktionen->doAction(Aktion);
        }
        QCoreApplication::processEvents();
        QVERIFY(!Combo->isPopupVisible());
        QVERIFY(I->state().collapsed);
    }

    // Once the list is built it is the box's one child, and a reader walks
    // its rows, code and text, while it is closed, also after new rows; an
    // assistive tool starting builds it. Before, the box has no child.
    void kinder_data() {
        QTest::addColumn<int>("Anlass");
        QTest::newRow("listView()") << int(DurchAbfrage);
        QTest::newRow("an assistive tool starts") << int(DurchWerkzeug);
        QTest::newRow("opened and closed") << int(DurchTasten);
    }
    void kinder() {
        QFETCH(int, Anlass);
        QAccessibleInterface* I = Schnittstelle(Combo);
        QCOMPARE(Combo->builtListView(), nullptr);
        QCOMPARE(I->childCount(), 0);
        QCOMPARE(I->child(0), nullptr);
        QCOMPARE(I->indexOfChild(Schnittstelle(Anderes)), -1);

        const auto Abschalten = qScopeGuard([] { QAccessible::setActive(false); });
        switch (Anlass) {
        case DurchAbfrage:
            Combo->listView();
            break;
        case DurchWerkzeug:
            QAccessible::setActive(true);
            break;
        default:
            QTest::keyClick(Combo, Qt::Key_F4);
            QTRY_VERIFY(Combo->isPopupVisible());
            QTest::keyClick(Combo->builtListView(), Qt::Key_Escape);
            QTRY_VERIFY(!Combo->isPopupVisible());
        }
        QTreeView* Liste = Combo->builtListView();
        QVERIFY(Liste != nullptr);
        QVERIFY(!Liste->isVisible());
        QCOMPARE(I->childCount(), 1);
        QAccessibleInterface* Kind = I->child(0);
        QVERIFY(Kind != nullptr);
        QCOMPARE(Kind->object(), static_cast<QObject*>(Liste));
        QCOMPARE(I->indexOfChild(Kind), 0);
        QCOMPARE(I->child(1), nullptr);
        QCOMPARE(I->indexOfChild(Schnittstelle(Anderes)), -1);
        QCOMPARE(Zellen(Kind), Zellen(Zeilen));

        const TZeilen Andere = {
            {QStringLiteral("FEW"), QStringLiteral("Few (1-2 eighth)")},
            {QStringLiteral("OVC"), QStringLiteral("Overcast (8 eighth)")},
        };
        Combo->setRows(Andere);
        QCOMPARE(I->childCount(), 1);
        QCOMPARE(Zellen(I->child(0)), Zellen(Andere));
    }

    // A new choice is announced with the value the box shows, once it has
    // settled: one announcement for the program's choices in one go, none
    // when the box shows what it showed before; each key of the user is
    // one. The box reports the value last announced.
    void wertAngesagt_data() {
        QTest::addColumn<QString>("Vorher"); // the code chosen before; null: none
        QTest::addColumn<TWahl>("Wahl");
        QTest::addColumn<QStringList>("Angesagt");
        QTest::newRow("typing a code") << QString() << Tastenfolge({Qt::Key_B})
                                       << QStringList{QStringLiteral("BKN Broken (5-7 eighth)")};
        QTest::newRow("End, then Up") << QString() << Tastenfolge({Qt::Key_End, Qt::Key_Up})
                                      << QStringList{QStringLiteral("BKN Broken (5-7 eighth)"),
                                                     QStringLiteral("SCT Scattered (3-4 eighth)")};
        QTest::newRow("down from none onto the empty row")
            << QString() << Tastenfolge({Qt::Key_Down}) << QStringList();
        QTest::newRow("down from the empty row")
            << QStringLiteral("") << Tastenfolge({Qt::Key_Down})
            << QStringList{QStringLiteral("CAVOK Clouds and Visibility OK")};
        QTest::newRow("up onto the empty row")
            << QStringLiteral("CAVOK") << Tastenfolge({Qt::Key_Up}) << QStringList{QString()};
        QTest::newRow("chosen in the list") << QString() << TWahl([](ColumnComboBox& Combo) {
            QTest::keyClick(&Combo, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([&Combo] { return Combo.isPopupVisible(); }));
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(Combo.builtListView(), Qt::Key_Down);
            }
            QTest::keyClick(Combo.builtListView(), Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([&Combo] { return !Combo.isPopupVisible(); }));
        }) << QStringList{QStringLiteral("SKC Clear (manuell measurement)")};
        QTest::newRow("the program's choice")
            << QString() << TWahl([](ColumnComboBox& Combo) { Combo.selectCode(QStringLiteral("CLR")); })
            << QStringList{QStringLiteral("CLR Clear (automatic measurement)")};
        QTest::newRow("the program's choices in one go")
            << QStringLiteral("BKN") << TWahl([](ColumnComboBox& Combo) {
                   Combo.setRows(Zeilen);
                   Combo.selectCode(QStringLiteral("CLR"));
                   Combo.setCurrentIndex(3);
               })
            << QStringList{QStringLiteral("SKC Clear (manuell measurement)")};
        QTest::newRow("new rows, the same choice")
            << QStringLiteral("SCT") << TWahl([](ColumnComboBox& Combo) {
                   Combo.setRows(Zeilen);
                   Combo.selectCode(QStringLiteral("SCT"));
               })
            << QStringList();
        QTest::newRow("new rows, no choice")
            << QStringLiteral("SCT") << TWahl([](ColumnComboBox& Combo) { Combo.setRows(Zeilen); })
            << QStringList{QString()};
        QTest::newRow("an unknown code") << QStringLiteral("BKN") << TWahl([](ColumnComboBox& Combo) {
            Combo.selectCode(QStringLiteral("OVC"));
        }) << QStringList{QString()};
    }
    void wertAngesagt() {
        QFETCH(QString, Vorher);
        QFETCH(TWahl, Wahl);
        QFETCH(QStringList, Angesagt);
        if (!Vorher.isNull()) {
            QVERIFY(Combo->selectCode(Vorher));
            QCoreApplication::processEvents();
        }
        THoerer Hoerer;
        Wahl(*Combo);
        QCoreApplication::processEvents();

        QStringList Gehoert;
        for (const TAnsage& Ansage : Hoerer.Gehoert) {
            QCOMPARE(Ansage.Objekt.data(), static_cast<QObject*>(Combo));
            if (Ansage.Typ == QAccessible::ValueChanged) {
                Gehoert << Ansage.Wert;
            } else {
                QCOMPARE(Ansage.Typ, QAccessible::StateChanged);
            }
        }
        QCOMPARE(Gehoert, Angesagt);
        const QString Gezeigt = Schnittstelle(Combo)->text(QAccessible::Value);
        QCOMPARE(Gezeigt, Combo->shownText());
        if (!Angesagt.isEmpty()) {
            QCOMPARE(Angesagt.last(), Gezeigt);
        }
    }

    // Tab passes the box like any control.
    void tabulator() {
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Anderes));
        QCOMPARE(Weitertabben(true), static_cast<QWidget*>(Combo));
        QCOMPARE(Combo->currentIndex(), -1);
    }
};

QTEST_MAIN(TestColumnCombo)
#include "test_columncombo.moc"
