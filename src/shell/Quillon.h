// The main window: task list, the six calculator panels on one rectangle, the
// status bar, and every handler of every calculator. Handlers read control
// texts, call the calculation routines and write results, colours and the
// status line back.
//
// Constructing the window runs the creation sequence (FormCreate); showing it
// the first time runs the show sequence (FormShow); closing it runs
// FormCloseQuery. The handlers of each panel live in their own source file:
//   Quillon.cpp                   start, stop, task list, status line, hints
//   QuillonStil.cpp               visual styles and the style menu
//   QuillonZugaenglichkeit.cpp    the accessible names of every panel's fields
//   QuillonCourseDistance.cpp     "Course and Distance"
//   QuillonLatitudeLongitude.cpp  "Latitude and Longitude"
//   QuillonDeadReckoning.cpp      "Dead Reckoning"
//   QuillonMetar.cpp              "METAR" (the import dialog is TFormMETARImport)
//   QuillonConversion.cpp         "Unit Conversion"
//   QuillonBeaufort.cpp           "Beaufort Scala"
#pragma once

#include "shell/Gruppensperre.h"
#include "shell/IniDatei.h"
#include "definitions/KoppelnavigationDaten.h"
#include "definitions/METARDaten.h"
#include "shell/Positionsfelder.h"
#include "shell/widgets/CaptionPanel.h"
#include "shell/widgets/ColumnComboBox.h"
#include "shell/widgets/CharsetEdit.h"
#include "shell/widgets/Styler.h"
#include "shell/widgets/TaskItem.h"
#include "shell/widgets/TemplateEdit.h"

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <array>
#include <map>
#include <utility>
#include <vector>
#include <QWidget>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class TFormInfo;
class TFormMETARImport;
class BorderlessGroupBox;
class OfficePager;
class QCheckBox;

class TFormBasis : public QWidget {
    Q_OBJECT
public:
    explicit TFormBasis(QWidget* parent = nullptr);
    ~TFormBasis() override;

    // Settings of this run (window position, style, language).
    TIniDaten IniDaten;

    // ---- Window, task list and status bar
    CaptionPanel* AdvPanelCalculators = nullptr;
    CaptionPanel* AdvPanelConversions = nullptr;
    CaptionPanel* AdvPanelCourseDistance = nullptr;
    CaptionPanel* AdvPanelLatitudeLongitude = nullptr;
    CaptionPanel* AdvPanelDeadReckoning = nullptr;
    CaptionPanel* AdvPanelCreateMetar = nullptr;
    CaptionPanel* AdvPanelBeaufort = nullptr;

    TaskItem* W7TaskItemUnitConversion = nullptr;
    TaskItem* W7TaskItemCourseDistance = nullptr;
    TaskItem* W7TaskItemLatitudeLongitude = nullptr;
    TaskItem* W7TaskItemDeadReckoning = nullptr;
    TaskItem* W7TaskItemMETAR = nullptr;
    TaskItem* W7TaskItemBeaufort = nullptr;

    QWidget* AdvOfficeStatusBar = nullptr;
    QLabel* AdvOfficeStatusBarPanel0 = nullptr;
    QLabel* AdvOfficeStatusBarPanel1 = nullptr;
    QToolButton* AdvGlowButtonAbout = nullptr;

    // The panel in front (exactly one at any time).
    CaptionPanel* PanelImVordergrund() const { return VorderesPanel; }

    // Each task item with the panel it brings forward, in the order of the
    // task list.
    std::array<std::pair<TaskItem*, CaptionPanel*>, 6> Aufgaben() const {
        return {{{W7TaskItemUnitConversion, AdvPanelConversions},
                 {W7TaskItemCourseDistance, AdvPanelCourseDistance},
                 {W7TaskItemLatitudeLongitude, AdvPanelLatitudeLongitude},
                 {W7TaskItemDeadReckoning, AdvPanelDeadReckoning},
                 {W7TaskItemMETAR, AdvPanelCreateMetar},
                 {W7TaskItemBeaufort, AdvPanelBeaufort}}};
    }

    // The seven panels: the task list, then the six calculators in the order
    // of the task list, the Beaufort panel last.
    std::array<CaptionPanel*, 7> Panels() const {
        return {AdvPanelCalculators,   AdvPanelConversions, AdvPanelCourseDistance, AdvPanelLatitudeLongitude,
                AdvPanelDeadReckoning, AdvPanelCreateMetar, AdvPanelBeaufort};
    }

    // ---- Visual style (QuillonStil.cpp)
    PanelStyler* AdvPanelStyler = nullptr;
    StatusBarStyler* AdvOfficeStatusBarOfficeStyler = nullptr;
    PagerStyler* AdvOfficePagerOfficeStyler = nullptr;
    QMenu* AdvPopupMenu = nullptr;
    QAction* MenuItemWindows2010Black = nullptr;
    QAction* MenuItemWindows2010Blue = nullptr;
    QAction* MenuItemWindows2010Silver = nullptr;
    QAction* MenuItemOffice2007Luna = nullptr;
    QAction* MenuItemOffice2007Obsidian = nullptr;
    QAction* MenuItemOffice2007Silver = nullptr;
    QAction* MenuItemWindows7 = nullptr;
    // The glow buttons of the window that exist, in the order they take the
    // style.
    std::vector<QAbstractButton*> GlowButtons() const;

    // The info dialog, built the first time it is asked for (the info button)
    // and living as long as the window.
    TFormInfo* Infodialog();

    // ---- Course and distance
    QGroupBox* AdvGroupBoxP1CD = nullptr;
    TemplateEdit* AdvMaskEditLatitudeP1CD = nullptr;
    QPushButton* AdvGlowButtonLatitudeP1CD = nullptr;
    TemplateEdit* AdvMaskEditLongitudeP1CD = nullptr;
    QPushButton* AdvGlowButtonLongitudeP1CD = nullptr;
    QGroupBox* AdvGroupBoxP2CD = nullptr;
    TemplateEdit* AdvMaskEditLatitudeP2CD = nullptr;
    QPushButton* AdvGlowButtonLatitudeP2CD = nullptr;
    TemplateEdit* AdvMaskEditLongitudeP2CD = nullptr;
    QPushButton* AdvGlowButtonLongitudeP2CD = nullptr;
    QGroupBox* AdvGroupBoxEarthModelCD = nullptr;
    QRadioButton* AdvOfficeRadioButtonWGS84CD = nullptr;
    QRadioButton* AdvOfficeRadioButtonSphericalCD = nullptr;
    QGroupBox* AdvGroupBoxDistanceUnitsCD = nullptr;
    QRadioButton* AdvOfficeRadioButtonImperialCD = nullptr;
    QRadioButton* AdvOfficeRadioButtonMetricCD = nullptr;
    QGroupBox* AdvGroupBoxResultCD = nullptr;
    QLineEdit* AdvEditCourseCD = nullptr;
    QLineEdit* AdvEditDistanceCD = nullptr;

    // ---- Latitude and longitude
    QGroupBox* AdvGroupBoxP1LL = nullptr;
    TemplateEdit* AdvMaskEditLatitudeP1LL = nullptr;
    QPushButton* AdvGlowButtonLatitudeP1LL = nullptr;
    TemplateEdit* AdvMaskEditLongitudeP1LL = nullptr;
    QPushButton* AdvGlowButtonLongitudeP1LL = nullptr;
    QGroupBox* AdvGroupBoxEathModelLL = nullptr;
    QRadioButton* AdvOfficeRadioButtonWGS84LL = nullptr;
    QRadioButton* AdvOfficeRadioButtonSphericalLL = nullptr;
    QGroupBox* AdvGroupBoxDistanceUnitsLL = nullptr;
    QRadioButton* AdvOfficeRadioButtonImperialLL = nullptr;
    QRadioButton* AdvOfficeRadioButtonMetricLL = nullptr;
    QGroupBox* AdvGroupBoxCDLL = nullptr;
    QLineEdit* AdvEditCourseLL = nullptr;
    QLineEdit* AdvEditDistanceLL = nullptr;
    QGroupBox* AdvGroupBoxResultLL = nullptr;
    QLineEdit* AdvEditLatitudeLL = nullptr;
    QLineEdit* AdvEditLongitudeLL = nullptr;
    QPushButton* AdvGlowButtonLatitudeLLOrientation = nullptr;
    QPushButton* AdvGlowButtonLongtitudeLLOrientation = nullptr;

    // ---- Dead reckoning
    TDRDaten DRDaten;
    QGroupBox* AdvGroupBoxDeadReckoningData = nullptr;
    CharsetEdit* AdvEditDRWinddirection = nullptr;
    CharsetEdit* AdvEditDRWindspeedSmall = nullptr;
    CharsetEdit* AdvEditDRWindspeedLarge = nullptr;
    CharsetEdit* AdvEditDRBeaufort = nullptr;
    CharsetEdit* AdvEditDRTrueCourse = nullptr;
    CharsetEdit* AdvEditDRAltitude = nullptr;
    CharsetEdit* AdvEditDRIAS = nullptr;
    CharsetEdit* AdvEditDRDistance = nullptr;
    CharsetEdit* AdvEditDRWCA = nullptr;
    CharsetEdit* AdvEditDRHeading = nullptr;
    CharsetEdit* AdvEditDRTAS = nullptr;
    CharsetEdit* AdvEditDRGS = nullptr;
    CharsetEdit* AdvEditDRHWC = nullptr;
    CharsetEdit* AdvEditDRXWC = nullptr;
    CharsetEdit* AdvEditDRFlightTime = nullptr;
    QGroupBox* AdvGroupBoxDROptionsUnits = nullptr;
    QRadioButton* AdvOfficeRadioButtonDRMetric = nullptr;
    QRadioButton* AdvOfficeRadioButtonDRImperial = nullptr;

    // ---- METAR
    TMetarDaten METARDaten;
    OfficePager* AdvOfficePagerMetar = nullptr;
    QWidget* AdvOfficePagerMetarGeneral = nullptr;
    QWidget* AdvOfficePagerMetarAdditional = nullptr;
    TemplateEdit* AdvMaskEditICAO = nullptr;
    TemplateEdit* AdvMaskEditObserved = nullptr;
    TemplateEdit* AdvMaskEditWindDirection = nullptr;
    TemplateEdit* AdvMaskEditWindVariationFrom = nullptr;
    TemplateEdit* AdvMaskEditWindVariationTo = nullptr;
    QCheckBox* AdvOfficeCheckBoxRotatingWind = nullptr;
    TemplateEdit* AdvMaskEditWindSpeed = nullptr;
    TemplateEdit* AdvMaskEditGusts = nullptr;
    TemplateEdit* AdvMaskEditVisibilityGround = nullptr;
    ColumnComboBox* ColumnComboBoxMetarCloudCode1 = nullptr;
    TemplateEdit* AdvMaskEditCloudBase1 = nullptr;
    ColumnComboBox* ColumnComboBoxMetarCloudType1 = nullptr;
    ColumnComboBox* ColumnComboBoxMetarCloudCode2 = nullptr;
    TemplateEdit* AdvMaskEditCloudBase2 = nullptr;
    ColumnComboBox* ColumnComboBoxMetarCloudType2 = nullptr;
    TemplateEdit* AdvMaskEditTemerature = nullptr;
    TemplateEdit* AdvMaskEditDewPoint = nullptr;
    TemplateEdit* AdvMaskEditAirPressure = nullptr;
    BorderlessGroupBox* AdvGroupBoxAP = nullptr;
    QRadioButton* AdvOfficeRadioButtonAPinHG = nullptr;
    QRadioButton* AdvOfficeRadioButtonAPhPa = nullptr;
    ColumnComboBox* ColumnComboBoxMetarTrend = nullptr;
    QGroupBox* AdvGroupBoxQualifier = nullptr;
    QLabel* LabelMetarIntensity = nullptr;
    QLabel* LabelMetarDescriptor = nullptr;
    ColumnComboBox* ColumnComboBoxMetarIntensity = nullptr;
    ColumnComboBox* ColumnComboBoxMetarDescriptor = nullptr;
    QGroupBox* AdvGroupBoxWeatherPhenomena = nullptr;
    QLabel* LabelMetarPrecipitation = nullptr;
    QLabel* LabelMetarObscuration = nullptr;
    QLabel* LabelMetarOther = nullptr;
    ColumnComboBox* ColumnComboBoxMetarPrecipitiation = nullptr;
    ColumnComboBox* ColumnComboBoxObscuration = nullptr;
    ColumnComboBox* ColumnComboBoxMetarOther = nullptr;
    QPushButton* AdvGlowButtonImport = nullptr;
    QGroupBox* AdvGroupBoxMetarResult = nullptr;
    QLineEdit* AdvMaskEditMetar = nullptr;
    QPushButton* AdvGlowButtonMetarReset = nullptr;
    // The import dialog, created with the window and living as long.
    TFormMETARImport* FormMETARImport = nullptr;

    // ---- Unit conversion
    QGroupBox* AdvGroupBoxConvSpeed = nullptr;
    CharsetEdit* AdvEditConvKMperHour = nullptr;
    CharsetEdit* AdvEditConvKTS = nullptr;
    CharsetEdit* AdvEditConvMeterPerSecond = nullptr;
    CharsetEdit* AdvEditConvFeetPerSecond = nullptr;
    CharsetEdit* AdvEditConvBeaufort = nullptr;
    CharsetEdit* AdvEditConvFeetPerMinute = nullptr;
    QGroupBox* AdvGroupBoxConvWeight = nullptr;
    CharsetEdit* AdvEditConvTonsMetric = nullptr;
    CharsetEdit* AdvEditConvTonsImperial = nullptr;
    CharsetEdit* AdvEditConvKilogram = nullptr;
    CharsetEdit* AdvEditConvPound = nullptr;
    CharsetEdit* AdvEditConvGram = nullptr;
    CharsetEdit* AdvEditConvOunce = nullptr;
    QGroupBox* AdvGroupBoxConvLength = nullptr;
    CharsetEdit* AdvEditConvKilometer = nullptr;
    CharsetEdit* AdvEditConvNauticalMiles = nullptr;
    CharsetEdit* AdvEditConvMilesInternational = nullptr;
    CharsetEdit* AdvEditConvMeter = nullptr;
    CharsetEdit* AdvEditConvYard = nullptr;
    CharsetEdit* AdvEditConvCentimeter = nullptr;
    CharsetEdit* AdvEditConvFoot = nullptr;
    CharsetEdit* AdvEditConvMillimeter = nullptr;
    CharsetEdit* AdvEditConvInch = nullptr;
    QGroupBox* AdvGroupBoxConvTemperature = nullptr;
    CharsetEdit* AdvEditConvCelsius = nullptr;
    CharsetEdit* AdvEditConvFahrenheit = nullptr;
    CharsetEdit* AdvEditConvKelvin = nullptr;
    QGroupBox* AdvGroupBoxConvAirPressure = nullptr;
    CharsetEdit* AdvEditConvhPA = nullptr;
    CharsetEdit* AdvEditConvmmHG = nullptr;
    CharsetEdit* AdvEditConvinHG = nullptr;
    QGroupBox* AdvGroupBoxConvCoordinate = nullptr;
    TemplateEdit* AdvMaskEditConvCoorDegree = nullptr;
    TemplateEdit* AdvMaskEditConvCoorDegDec = nullptr;
    CharsetEdit* AdvEditConvCoorDecimal = nullptr;

    // ---- Beaufort scale
    QTableWidget* AdvColumnGridBeaufortScala = nullptr;

    // ---- Sequences and shell handlers
    void FormCreate();
    void FormShow();
    // Stores the window position and style in the settings file (an error
    // box names the file when that fails) and returns whether the window
    // may close (always true).
    bool FormCloseQuery();

    void W7TaskItemUnitConversionActive();
    void W7TaskItemCourseDistanceActive();
    void W7TaskItemLatitudeLongitudeActive();
    void W7TaskItemDeadReckoningActive();
    void W7TaskItemMETARActive();
    void W7TaskItemBeaufortActive();
    void AdvGlowButtonAboutClick();

    // Status line and hints.
    void MeldungStatusZeile(const QString& Meldung);
    void HilfeAusgabeStatuszeile();
    void HilfetexteSetzen(int SprachID);
    // The accessible name of every field from the caption and unit its panel
    // shows (QuillonZugaenglichkeit.cpp); runs again after every change of a
    // caption (unit switches).
    void ZugaenglichkeitSetzen();
    // The same for the latitude and longitude panel alone, whose result
    // names end with the hemisphere shown beside them.
    void ZugaenglichkeitSetzenLL();
    // The hint of the control under the mouse pointer, as the hint event sees it.
    QString AktuellerHinweis() const { return Hinweis; }

    // Visual style.
    void StyleSetzen();
    void StyleCheckedSetzen();
    void MenuItemWindows2010BlackClick();
    void MenuItemWindows2010BlueClick();
    void MenuItemWindows2010SilverClick();
    void MenuItemOffice2007LunaClick();
    void MenuItemOffice2007ObsidianClick();
    void MenuItemOffice2007SilverClick();
    void MenuItemWindows7Click();

    // ---- Course and distance handlers
    void AdvMaskEditLatitudeP1CDKeyUp();
    void AdvMaskEditLongitudeP1CDKeyUp();
    void AdvMaskEditLatitudeP2CDKeyUp();
    void AdvMaskEditLongitudeP2CDKeyUp();
    void AdvMaskEditLatitudeP1CDExit();
    void AdvMaskEditLongitudeP1CDExit();
    void AdvMaskEditLatitudeP2CDExit();
    void AdvMaskEditLongitudeP2CDExit();
    void AdvGlowButtonLatitudeP1CDClick();
    void AdvGlowButtonLongitudeP1CDClick();
    void AdvGlowButtonLatitudeP2CDClick();
    void AdvGlowButtonLongitudeP2CDClick();
    void EarthModelChangeCD();
    void AdvOfficeRadioButtonCDClick();
    void DatenBerechnungAusgabeCD(const QString& Feldmeldung);

    // ---- Latitude and longitude handlers
    void AdvMaskEditLatitudeP1LLKeyUp();
    void AdvMaskEditLongitudeP1LLKeyUp();
    void AdvMaskEditLatitudeP1LLExit();
    void AdvMaskEditLongitudeP1LLExit();
    void AdvGlowButtonLatitudeP1LLClick();
    void AdvGlowButtonLongitudeP1LLClick();
    void EarthModelChangeLL();
    void AdvEditCourseLLChange();
    void AdvEditDistanceLLChange();
    void AdvOfficeRadioButtonLLClick();
    void DatenBerechnungAusgabeLL(const QString& Feldmeldung);

    // ---- Dead reckoning handlers
    void AdvEditDRWinddirectionChange();
    void AdvEditDRWindspeedSmallChange();
    void AdvEditDRWindspeedLargeChange();
    void AdvEditDRTrueCourseChange();
    void AdvEditDRAltitudeChange();
    void AdvEditDRIASChange();
    void AdvEditDRDistanceChange();
    void AdvEditDRTASChange();
    void AdvOfficeRadioButtonDRUnitClick();
    void EinheitenSetzenKoppelNavigation();
    void DRDatenEintragen();
    void WinkelGroundSpeedBerechnen();

    // ---- METAR handlers
    void AdvMaskEditICAOChange();
    void AdvMaskEditObservedChange();
    void AdvMaskEditObservedExit();
    void AdvMaskEditWindDirectionChange();
    void AdvMaskEditWindDirectionExit();
    void AdvMaskEditWindVariationFromChange();
    void AdvMaskEditWindVariationFromExit();
    void AdvMaskEditWindVariationToChange();
    void AdvMaskEditWindVariationToExit();
    void AdvMaskEditWindSpeedChange();
    void AdvMaskEditWindSpeedExit();
    void AdvMaskEditGustsChange();
    void AdvMaskEditGustsExit();
    void AdvMaskEditVisibilityGroundChange();
    void AdvMaskEditVisibilityGroundExit();
    void AdvMaskEditCloudBase1Change();
    void AdvMaskEditCloudBase1Exit();
    void AdvMaskEditCloudBase2Change();
    void AdvMaskEditCloudBase2Exit();
    void AdvMaskEditTemeratureChange();
    void AdvMaskEditTemeratureExit();
    void AdvMaskEditDewPointChange();
    void AdvMaskEditDewPointExit();
    void AdvMaskEditAirPressureChange();
    void AdvMaskEditAirPressureExit();
    void ColumnComboBoxMetarCloudCode1Change();
    void ColumnComboBoxMetarCloudType1Change();
    void ColumnComboBoxMetarCloudCode2Change();
    void ColumnComboBoxMetarCloudType2Change();
    void ColumnComboBoxMetarTrendChange();
    void ColumnComboBoxMetarIntensityChange();
    void ColumnComboBoxMetarDescriptorChange();
    void ColumnComboBoxMetarPrecipitiationChange();
    void ColumnComboBoxObscurationChange();
    void ColumnComboBoxMetarOtherChange();
    void AdvOfficeCheckBoxRotatingWindClick();
    void AdvOfficeRadioButtonAPUnitClick();
    void AdvOfficePagerMetarChange();
    void AdvGlowButtonMetarResetClick();
    void AdvGlowButtonMETARImportClick();
    // Writes METARDaten into the panel's controls.
    void METARDatenEintragen();
    // Fills a combo with the codes of a vocabulary table and their texts in
    // the language SprachID; a table without an empty first row (the trend)
    // starts with its first row chosen, the others with none.
    template <std::size_t Zeilen, std::size_t Spalten>
    void VokabularComboFuellen(ColumnComboBox* Combo, const TVokabular<Zeilen, Spalten>& Tabelle, int SprachID) {
        QList<QPair<QString, QString>> Eintraege;
        for (std::size_t Zeile = 0; Zeile < Zeilen; ++Zeile) {
            const std::string_view Code = Tabelle[Zeile][0];
            const std::string_view Bedeutung = VokabularText(Tabelle, Zeile, SprachID);
            Eintraege.append({QString::fromUtf8(Code.data(), qsizetype(Code.size())),
                              QString::fromUtf8(Bedeutung.data(), qsizetype(Bedeutung.size()))});
        }
        VokabularComboSetzen(Combo, Eintraege);
    }
    // The caption of the pressure field's label and its template for the unit,
    // and the accessible names that follow the caption.
    void LuftdruckEinheitSetzen(TemplateEdit* Feld, TAirPressureUnit Einheit);
    // The pressure of Daten in its unit: whole hectopascal, or inches of
    // mercury to two decimals, in the shortest form with the locale's
    // decimal separator.
    QString LuftdruckFormatieren(const TMetarDaten& Daten) const;

    // ---- Unit conversion handlers
    void AdvEditConvKMperHourChange();
    void AdvEditConvKTSChange();
    void AdvEditConvMeterPerSecondChange();
    void AdvEditConvFeetPerSecondChange();
    void AdvEditConvBeaufortChange();
    void AdvEditConvFeetPerMinuteChange();
    void AdvEditConvTonsMetricChange();
    void AdvEditConvTonsImperialChange();
    void AdvEditConvKilogramChange();
    void AdvEditConvPoundChange();
    void AdvEditConvGramChange();
    void AdvEditConvOunceChange();
    void AdvEditConvKilometerChange();
    void AdvEditConvNauticalMilesChange();
    void AdvEditConvMilesInternationalChange();
    void AdvEditConvMeterChange();
    void AdvEditConvYardChange();
    void AdvEditConvCentimeterChange();
    void AdvEditConvFootChange();
    void AdvEditConvMillimeterChange();
    void AdvEditConvInchChange();
    void AdvEditConvCelsiusChange();
    void AdvEditConvFahrenheitChange();
    void AdvEditConvKelvinChange();
    void AdvEditConvhPAChange();
    void AdvEditConvmmHGChange();
    void AdvEditConvinHGChange();
    void AdvEditConvCelsiusExit();
    void AdvEditConvFahrenheitExit();
    void AdvEditConvKelvinExit();
    void AdvEditConvhPAExit();
    void AdvEditConvmmHGExit();
    void AdvEditConvinHGExit();
    void AdvEditConvCelsiusKeyPress(QChar& Key);
    void AdvEditConvFahrenheitKeyPress(QChar& Key);
    void AdvEditConvKelvinKeyPress(QChar& Key);
    void AdvMaskEditConvCoorDegreeChange();
    void AdvMaskEditConvCoorDegDecChange();
    void AdvEditConvCoorDecimalChange();

    // ---- Beaufort scale
    // The texts into the table; its row heights follow before it is first
    // drawn (BeaufortZeilenhoehenAnpassen).
    void BeaufortTabelleFuellen();

    // Linked groups being written by the program (conversion, dead reckoning).
    TGruppensperre Gruppensperre;

    // State of the position panels, readable by tests.
    TKoordinatenfeld LatitudeP1CD, LongitudeP1CD, LatitudeP2CD, LongitudeP2CD;
    TKoordinatenfeld LatitudeP1LL, LongitudeP1LL;
    long double EntfernungCD = 0; // nautical miles
    long double KursCD = 0;
    bool KilometerCD = false;
    bool AntipodenCD = false; // the positions were antipodal on the sphere at the last computation
    long double KursLL = 0;
    long double EntfernungLL = 0; // nautical miles
    long double ErgebnisBreiteLL = 0;
    long double ErgebnisLaengeLL = 0;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the controls (one per panel, in the panel's own source file).
    void FensterAufbauen();
    void StatusleisteAufbauen();
    // The stylers, the style menu and the first look of the glow buttons.
    void StilkomponentenAufbauen(const std::vector<QAbstractButton*>& Knoepfe);
    void StilWaehlen(TGUIStyle Stil);
    void TaskListeAufbauen();
    void PanelCourseDistanceAufbauen();
    void PanelLatitudeLongitudeAufbauen();
    void PanelConversionsAufbauen();
    void PanelBeaufortAufbauen();
    void PanelDeadReckoningAufbauen();
    void PanelCreateMetarAufbauen();

    // Start-sequence steps owned by the panels.
    void KoordinatenVorlagenSetzen();
    void KursEntfernungstexteLokalisieren();
    void UmrechnungZeichensatzSetzen();
    // The METAR steps of the show sequence: the combos filled, then the
    // first page, the defaults shown and composed.
    void METARVokabularFuellen();
    void METARPanelStarten();
    void VokabularComboSetzen(ColumnComboBox* Combo, const QList<QPair<QString, QString>>& Eintraege);

    // The keyboard path: each task item is followed by the controls of its
    // panel, so Tab from a task item enters the panel in front and Tab from
    // its last control goes on to the next task item (whose panel then comes
    // forward). Shift+Tab walks back through the panel in front to its task
    // item, and from there to the previous task item: the controls of the
    // panels behind are hidden and so skipped.
    void TabfolgeFestlegen(CaptionPanel* Panel, std::initializer_list<QWidget*> Folge);
    void TabreihenfolgeSetzen();
    std::map<const CaptionPanel*, std::vector<QWidget*>> Tabfolgen;

    // Every control of the window by its object name, for the routines that
    // walk tables of names (hints, accessible names): one walk through the
    // window instead of a search per name.
    QHash<QString, QWidget*> SteuerelementeNachName() const;
    // The hints and the accessible names from a directory of the window's
    // controls built once for both at start.
    void HilfetexteSetzen(int SprachID, const QHash<QString, QWidget*>& Steuerelemente);
    void ZugaenglichkeitSetzen(const QHash<QString, QWidget*>& Steuerelemente);

    void PanelNachVorne(CaptionPanel* Panel);
    void FensterPlatzieren();
    // Fits the Beaufort rows to their texts.
    void BeaufortZeilenhoehenAnpassen();
    bool BeaufortZeilenhoehenAnstehend = false;
    QString HinweisVon(QWidget* Steuerelement) const;
    void HinweisPruefen();
    // A modal dialog has closed under the pointer: until the pointer moves,
    // the control it lies over again is no control it moved onto.
    void DialogGeschlossen();

    CaptionPanel* VorderesPanel = nullptr;
    TFormInfo* FormInfo = nullptr;
    QString Hinweis;
    QPointer<QWidget> HinweisUnterZeiger;
    bool HinweisPruefungAnstehend = false;
    QPointF Zeigerposition;
    bool ZeigerStillSeitDialog = false;
    bool Gezeigt = false;
};
