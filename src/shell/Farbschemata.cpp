// The colour table of the seven visual styles (Farbschemata.h), the
// appearances the stylers and buttons take from it, and the contrast of the
// texts on each scheme's backgrounds.
#include "shell/Farbschemata.h"

#include <QApplication>
#include <QPalette>

#include <cmath>

namespace {

// In the order of TGUIStyle. The texts on every background below keep a
// contrast of at least 4.5:1 (WCAG AA); the caption backgrounds of the styles
// with hot-track caption text are light enough for the pure blue of the
// default palette, and the two dark ones for white.
const TFarbschema Farbschemata[GUIStyleAnzahl] = {
    // Office 2010 Black: dark graphite, light buttons with a gold glow
    {
        .CaptionVon = 0x606164,
        .CaptionBis = 0x37383a,
        .CaptionLinie = 0x222325,
        .Panel = {0x4c4d50, 0x434446, 0x393a3c, 0x303133},
        .Statusleiste = 0x26272a,
        .StatusHell = {{0x6a6b6e, 0x5d5e61, 0x535457, 0x4a4b4e}, 0x222325, 0xffffff},
        .StatusDunkel = {{0x56575a, 0x4b4c4f, 0x414245, 0x37383b}, 0x1e1f21, 0xffffff},
        .PagerLeiste = 0x333436,
        .Tab = {{0x5c5d60, 0x505154, 0x46474a, 0x3e3f42}, 0x252628, 0xffffff},
        .TabHover = {{0xfff4d2, 0xffe6a3, 0xffd775, 0xffe39a}, 0xc29a36, 0x1b1b1c},
        .TabAktiv = {{0xffffff, 0xf3f3f4, 0xe9e9ea, 0xf5f5f6}, 0x7d7e81, 0x1b1b1c},
        .Seite = {0xffffff, 0xf5f5f6, 0xececed, 0xf7f7f8},
        .Knopf = {{0xf7f7f8, 0xe6e6e8, 0xd2d3d5, 0xe0e1e3}, 0x56575a, 0x1b1b1c},
        .KnopfHover = {{0xfff6d9, 0xffe9a8, 0xffd66d, 0xffe7a2}, 0xc09631, 0x1b1b1c},
        .KnopfGedrueckt = {{0xffd68a, 0xfdbf5c, 0xf4a036, 0xfbc266}, 0xa26f1f, 0x1b1b1c},
        .KnopfFokus = {{0xeef3fa, 0xdae4f2, 0xc6d5eb, 0xd9e4f3}, 0x2b5c9b, 0x1b1b1c},
        .KnopfGesperrt = {{0xe8e8e9, 0xe8e8e9, 0xe8e8e9, 0xe8e8e9}, 0xb0b1b3, 0x5d5e61},
    },
    // Office 2010 Blue: light blue
    {
        .CaptionVon = 0xe6f0fb,
        .CaptionBis = 0xb9d2ef,
        .CaptionLinie = 0x8fb1de,
        .Panel = {0xe3edf9, 0xd8e6f6, 0xcddff3, 0xd7e5f5},
        .Statusleiste = 0xb3cbe8,
        .StatusHell = {{0xf3f7fc, 0xe8f0fa, 0xdde9f7, 0xe7eff9}, 0xa7c0e0, 0x13345e},
        .StatusDunkel = {{0xdde9f7, 0xcfe0f4, 0xc2d7f0, 0xcedff3}, 0x97b5db, 0x10305a},
        .PagerLeiste = 0xd0e0f4,
        .Tab = {{0xe8f0fa, 0xdae7f7, 0xcddff3, 0xd9e6f6}, 0xa3bde0, 0x13345e},
        .TabHover = {{0xfff7dc, 0xffeab0, 0xffdc80, 0xffe9ab}, 0xd0aa49, 0x2b2105},
        .TabAktiv = {{0xffffff, 0xf7fafe, 0xeef4fc, 0xf6f9fe}, 0x8eaad2, 0x10305a},
        .Seite = {0xffffff, 0xf7fafe, 0xeef4fc, 0xf6f9fe},
        .Knopf = {{0xfcfdff, 0xeef4fc, 0xdce8f7, 0xe8f0fb}, 0x8eaad0, 0x13345e},
        .KnopfHover = {{0xfff7dc, 0xffeab0, 0xffdb7c, 0xffe8a8}, 0xd1a844, 0x2b2105},
        .KnopfGedrueckt = {{0xffdb98, 0xffc66a, 0xfbab43, 0xfdc873}, 0xb07c27, 0x2b1a00},
        .KnopfFokus = {{0xeef5fe, 0xd8e8fb, 0xc3dbf8, 0xd6e7fb}, 0x3a77c8, 0x10305a},
        .KnopfGesperrt = {{0xeff3f8, 0xeff3f8, 0xeff3f8, 0xeff3f8}, 0xbac7d7, 0x586a80},
    },
    // Office 2010 Silver: cool, blue-tinged silver
    {
        .CaptionVon = 0xf8fafc,
        .CaptionBis = 0xcfd6df,
        .CaptionLinie = 0xa3aebd,
        .Panel = {0xf4f6f8, 0xeaedf1, 0xe0e4e9, 0xe8ebef},
        .Statusleiste = 0xc9d0d9,
        .StatusHell = {{0xfafbfc, 0xf0f2f5, 0xe6e9ed, 0xeef0f3}, 0xb2bbc6, 0x262d36},
        .StatusDunkel = {{0xeef1f4, 0xe2e6eb, 0xd6dbe2, 0xe0e4ea}, 0xa6afbc, 0x222932},
        .PagerLeiste = 0xe2e6eb,
        .Tab = {{0xf6f7f9, 0xe9ecf0, 0xdde1e7, 0xe7eaee}, 0xadb6c2, 0x262d36},
        .TabHover = {{0xfff7dc, 0xffeab0, 0xffdc80, 0xffe9ab}, 0xd0aa49, 0x2b2105},
        .TabAktiv = {{0xffffff, 0xfbfcfd, 0xf4f6f8, 0xfafbfc}, 0x9ea8b5, 0x1f252c},
        .Seite = {0xffffff, 0xfbfcfd, 0xf4f6f8, 0xfafbfc},
        .Knopf = {{0xffffff, 0xf1f3f6, 0xe1e5ea, 0xeceff3}, 0xa2acb9, 0x1f252c},
        .KnopfHover = {{0xfff7dc, 0xffeab0, 0xffdb7c, 0xffe8a8}, 0xd1a844, 0x2b2105},
        .KnopfGedrueckt = {{0xffdb98, 0xffc66a, 0xfbab43, 0xfdc873}, 0xb07c27, 0x2b1a00},
        .KnopfFokus = {{0xf0f5fc, 0xdce7f6, 0xc9daf1, 0xdae6f6}, 0x4679bd, 0x1d2c42},
        .KnopfGesperrt = {{0xf2f3f5, 0xf2f3f5, 0xf2f3f5, 0xf2f3f5}, 0xc5cad1, 0x5c636c},
    },
    // Office 2007 Luna: warm, saturated blue, glossy, gold accents
    {
        .CaptionVon = 0xd8e8fd,
        .CaptionBis = 0xa4c6f2,
        .CaptionLinie = 0x5b8fd3,
        .Panel = {0xdbe9fc, 0xcde0fa, 0xbcd5f7, 0xc9defa},
        .Statusleiste = 0x94b8e6,
        .StatusHell = {{0xe6f0fe, 0xd6e6fc, 0xc4dbf9, 0xd3e5fc}, 0x86a9da, 0x0e2a57},
        .StatusDunkel = {{0xcfe2fc, 0xb6d2f8, 0x9fc1f1, 0xb5d1f7}, 0x6a95d0, 0x0c2650},
        .PagerLeiste = 0xbcd4f4,
        .Tab = {{0xdfebfd, 0xcde0fa, 0xb9d3f6, 0xcadff9}, 0x82a7da, 0x0e2a57},
        .TabHover = {{0xfff4d0, 0xffe4a0, 0xffce5c, 0xffe190}, 0xd7a23a, 0x2e1e00},
        .TabAktiv = {{0xffffff, 0xf6faff, 0xebf3fe, 0xf5f9ff}, 0x7fa4d8, 0x0e2a57},
        .Seite = {0xffffff, 0xf6faff, 0xebf3fe, 0xf5f9ff},
        .Knopf = {{0xf2f7ff, 0xdbe9fd, 0xc3d9f8, 0xd7e7fc}, 0x7ea3d6, 0x0e2a57},
        .KnopfHover = {{0xfff6d6, 0xffe59c, 0xffcd56, 0xffe08c}, 0xd3a036, 0x2e1e00},
        .KnopfGedrueckt = {{0xfdd49a, 0xfbb563, 0xf8963a, 0xfbbb69}, 0xb8772a, 0x2e1400},
        .KnopfFokus = {{0xfffaf0, 0xfdebc4, 0xf9d690, 0xfde8b8}, 0x1f58b1, 0x0e2a57},
        .KnopfGesperrt = {{0xedf2f9, 0xedf2f9, 0xedf2f9, 0xedf2f9}, 0xb5c6de, 0x52667f},
    },
    // Office 2007 Obsidian: near black, glossy dark buttons
    {
        .CaptionVon = 0x434446,
        .CaptionBis = 0x18181a,
        .CaptionLinie = 0x000000,
        .Panel = {0x2f3032, 0x28292b, 0x1f2022, 0x262729},
        .Statusleiste = 0x0d0d0e,
        .StatusHell = {{0x5a5b5e, 0x4b4c4f, 0x3f4043, 0x47484b}, 0x151516, 0xffffff},
        .StatusDunkel = {{0x3e3f42, 0x313234, 0x232426, 0x2c2d2f}, 0x080809, 0xeeeeee},
        .PagerLeiste = 0x1d1e1f,
        .Tab = {{0x3d3e41, 0x303133, 0x252628, 0x2e2f31}, 0x0b0b0c, 0xf2f2f2},
        .TabHover = {{0xfff2cc, 0xffe196, 0xffc94f, 0xffdd87}, 0xb88a22, 0x1b1400},
        .TabAktiv = {{0xf8f8f8, 0xebebec, 0xdddddf, 0xebebec}, 0x3a3b3d, 0x141415},
        .Seite = {0xf8f8f8, 0xf1f1f2, 0xe9e9ea, 0xf3f3f4},
        .Knopf = {{0x646569, 0x4a4b4e, 0x2f3033, 0x3e3f42}, 0x0f0f10, 0xffffff},
        .KnopfHover = {{0xfff2cc, 0xffe196, 0xffc94f, 0xffdd87}, 0xb88a22, 0x1b1400},
        .KnopfGedrueckt = {{0xffb860, 0xffa03c, 0xf2841c, 0xfa9d40}, 0x99590f, 0x1b0d00},
        .KnopfFokus = {{0x5d6c80, 0x45536a, 0x2f3b4a, 0x3c485a}, 0x8fbaff, 0xffffff},
        .KnopfGesperrt = {{0x4a4b4d, 0x4a4b4d, 0x4a4b4d, 0x4a4b4d}, 0x2c2d2f, 0xc6c6c8},
    },
    // Office 2007 Silver: neutral silver, glossy
    {
        .CaptionVon = 0xf3f3f3,
        .CaptionBis = 0xc3c3c6,
        .CaptionLinie = 0x8d8d90,
        .Panel = {0xf1f1f2, 0xe6e6e7, 0xd9d9db, 0xe3e3e4},
        .Statusleiste = 0xbfbfc1,
        .StatusHell = {{0xf8f8f8, 0xececed, 0xdfdfe0, 0xe9e9ea}, 0xa7a7a9, 0x232324},
        .StatusDunkel = {{0xededee, 0xdcdcdd, 0xc9c9cb, 0xd8d8da}, 0x98989a, 0x1f1f20},
        .PagerLeiste = 0xdadadb,
        .Tab = {{0xf3f3f4, 0xe3e3e4, 0xd3d3d5, 0xe0e0e1}, 0xa3a3a5, 0x232324},
        .TabHover = {{0xfff6d6, 0xffe59c, 0xffcd56, 0xffe08c}, 0xd3a036, 0x2e1e00},
        .TabAktiv = {{0xffffff, 0xf9f9f9, 0xf0f0f1, 0xf8f8f8}, 0x939395, 0x1d1d1e},
        .Seite = {0xffffff, 0xf9f9f9, 0xf0f0f1, 0xf8f8f8},
        .Knopf = {{0xfefefe, 0xededee, 0xd6d6d8, 0xe7e7e8}, 0x8c8c8f, 0x1d1d1e},
        .KnopfHover = {{0xfff6d6, 0xffe59c, 0xffcd56, 0xffe08c}, 0xd3a036, 0x2e1e00},
        .KnopfGedrueckt = {{0xfdd49a, 0xfbb563, 0xf8963a, 0xfbbb69}, 0xb8772a, 0x2e1400},
        .KnopfFokus = {{0xf2f5fa, 0xdfe6f1, 0xcbd6e7, 0xdce4f0}, 0x55779f, 0x1d2533},
        .KnopfGesperrt = {{0xf1f1f2, 0xf1f1f2, 0xf1f1f2, 0xf1f1f2}, 0xc3c3c5, 0x606063},
    },
    // Windows 7: light aero, grey buttons with a blue glow
    {
        .CaptionVon = 0xffffff,
        .CaptionBis = 0xc9e5f3,
        .CaptionLinie = 0x8fbfd9,
        .Panel = {0xf5fafd, 0xeaf5fa, 0xddeff7, 0xe8f4fa},
        .Statusleiste = 0xcfe4ef,
        .StatusHell = {{0xfafdfe, 0xeef7fb, 0xe3f1f8, 0xedf6fb}, 0xabcde0, 0x16405a},
        .StatusDunkel = {{0xf4fafd, 0xe4f2f9, 0xd5ebf6, 0xe2f1f9}, 0x9fc6dc, 0x16405a},
        .PagerLeiste = 0xe2f0f8,
        .Tab = {{0xf7fbfd, 0xe8f3f9, 0xdcedf6, 0xe6f2f9}, 0xa6cbe0, 0x16405a},
        .TabHover = {{0xf2f9fe, 0xe3f3fd, 0xcdeafc, 0xdcf0fd}, 0x7eb4ea, 0x0f2d4f},
        .TabAktiv = {{0xffffff, 0xfbfdff, 0xf5f9fd, 0xfbfcfe}, 0x99b2cf, 0x0f2d4f},
        .Seite = {0xffffff, 0xfbfdff, 0xf5f9fd, 0xfbfcfe},
        .Knopf = {{0xf2f2f2, 0xebebeb, 0xdddddd, 0xcfcfcf}, 0x707070, 0x000000},
        .KnopfHover = {{0xeaf6fd, 0xd9f0fc, 0xbee6fd, 0xa7d9f5}, 0x3c7fb1, 0x000000},
        .KnopfGedrueckt = {{0xe5f4fc, 0xc4e5f6, 0x98d1ef, 0x68b3db}, 0x2c628b, 0x000000},
        .KnopfFokus = {{0xf4f9fe, 0xe7f2fd, 0xd4e8fb, 0xc3def8}, 0x3399ff, 0x000000},
        .KnopfGesperrt = {{0xf4f4f4, 0xf4f4f4, 0xf4f4f4, 0xf4f4f4}, 0xadb2b5, 0x6d6d6d},
    },
};

// Points along a gradient: enough that no colour between two of them differs
// from both by more than a few levels.
constexpr int Stichproben = 20;

// Appends Stichproben + 1 = 21 evenly spaced colours from Von to Bis, both ends included. Each
// channel is interpolated linearly and rounded. It appends without clearing, so several runs can
// collect in one vector.
void Abtasten(const QColor& Von, const QColor& Bis, std::vector<QColor>& Farben) {
    // The difference b - a may be negative, so falling runs work as well. For example, a = 200, b
    // = 0, t = 0.05 gives qRound(200 - 10) = 190.
    auto Kanal = [](int a, int b, double t) { return qRound(a + (b - a) * t); };
    for (int i = 0; i <= Stichproben; ++i) {
        const double t = double(i) / Stichproben;
        Farben.emplace_back(Kanal(Von.red(), Bis.red(), t), Kanal(Von.green(), Bis.green(), t),
                            Kanal(Von.blue(), Bis.blue(), t));
    }
}

// Returns 42 colours for the two halves of a fill: the upper run and then the mirror run. Nothing
// is interpolated between FarbeBis and Spiegel, because the fill switches from one to the other at
// the middle instead of blending them.
std::vector<QColor> Abtasten(const TVerlauf& Verlauf) {
    std::vector<QColor> Farben;
    Abtasten(QColor(Verlauf.Farbe), QColor(Verlauf.FarbeBis), Farben);
    Abtasten(QColor(Verlauf.Spiegel), QColor(Verlauf.SpiegelBis), Farben);
    return Farben;
}

// Relative luminance from 0 (black) to 1 (white). Each sRGB channel is first made linear and then
// weighted. A channel of 128 gives c ≈ 0.502, which is above the 0.03928 bend, so ((0.502 + 0.055)
// / 1.055)^2.4 ≈ 0.216.
double Leuchtdichte(const QColor& Farbe) {
    auto Linear = [](int Kanal) {
        const double c = Kanal / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so a grey of 128 in every channel has luminance ≈ 0.216 and
    // white exactly 1.
    return 0.2126 * Linear(Farbe.red()) + 0.7152 * Linear(Farbe.green()) + 0.0722 * Linear(Farbe.blue());
}

} // namespace

// The table is indexed directly by the enum value, so its entries must stay in TGUIStyle order.
// GUIStyleBekannt keeps any other value from indexing past the seven entries.
const TFarbschema* Farbschema(TGUIStyle Style) {
    return GUIStyleBekannt(Style) ? &Farbschemata[Style] : nullptr;
}

// The palette is read on each call rather than cached, so a later QApplication::setPalette, for
// example from HelleFarbenEinrichten, shows up in the result.
QColor HotTrackFarbe() {
    return QApplication::palette().color(QPalette::Link);
}

std::optional<QColor> CaptionTextfarbe(TGUIStyle Style, const QColor& HotTrack) {
    // An unknown style must return no colour at all, not the hot-track colour, so this check comes
    // before the other cases.
    if (!GUIStyleBekannt(Style)) {
        return std::nullopt;
    }
    // These two styles have the dark caption gradients in the table, where the default link blue
    // would not reach the contrast the table comment promises.
    if (Style == Office2010Black || Style == Office2007Obsidian) {
        return QColor(Qt::white);
    }
    return HotTrack;
}

// QColor built from a QRgb ignores the alpha byte and is always opaque. The table's 0xRRGGBB
// values, whose alpha byte is zero, therefore do not come out transparent.
MirrorFill Fuellung(const TVerlauf& Verlauf) {
    return {QColor(Verlauf.Farbe), QColor(Verlauf.FarbeBis), QColor(Verlauf.Spiegel),
            QColor(Verlauf.SpiegelBis)};
}

// The braces are filled by position. Their order must follow the declaration of Face, and likewise
// of the other widget-layer types in the functions below.
Face Flaeche(const TFlaeche& Flaeche) {
    return {Fuellung(Flaeche.Verlauf), QColor(Flaeche.Rand), QColor(Flaeche.Text)};
}

PanelAppearance PanelAussehen(const TFarbschema& Schema) {
    return {QColor(Schema.CaptionVon), QColor(Schema.CaptionBis), QColor(Schema.CaptionLinie),
            Fuellung(Schema.Panel)};
}

StatusBarAppearance StatusleisteAussehen(const TFarbschema& Schema) {
    return {QColor(Schema.Statusleiste), Flaeche(Schema.StatusHell), Flaeche(Schema.StatusDunkel)};
}

PagerAppearance PagerAussehen(const TFarbschema& Schema) {
    return {QColor(Schema.PagerLeiste), Flaeche(Schema.Tab), Flaeche(Schema.TabHover),
            Flaeche(Schema.TabAktiv), Fuellung(Schema.Seite)};
}

// The faces go in the order normal, under the mouse, pressed, focused, disabled. This order must
// match GlowButtonFaces position by position, or a button would show the wrong state's colours.
GlowButtonFaces KnopfFlaechen(const TFarbschema& Schema) {
    return {Flaeche(Schema.Knopf), Flaeche(Schema.KnopfHover), Flaeche(Schema.KnopfGedrueckt),
            Flaeche(Schema.KnopfFokus), Flaeche(Schema.KnopfGesperrt)};
}

// Adding 0.05 to both luminances keeps the ratio finite for black. White on black gives 1.05 /
// 0.05 = 21, and white on a grey of 128 gives 1.05 / 0.266 ≈ 3.95, below the 4.5 threshold.
double Kontrastverhaeltnis(const QColor& A, const QColor& B) {
    const double La = Leuchtdichte(A);
    const double Lb = Leuchtdichte(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

// Returns an empty list for an unknown style. Otherwise it returns 12 entries: caption, ten faces,
// page. Each carries every colour its text is drawn on, so a caller can check the lowest contrast
// over a whole background.
std::vector<TTextAufGrund> TexteAufGrund(TGUIStyle Style, const QColor& CaptionText) {
    const TFarbschema* Schema = Farbschema(Style);
    if (Schema == nullptr) {
        return {};
    }
    std::vector<TTextAufGrund> Texte;
    // The caption text colour comes from the caller, usually from CaptionTextfarbe, because the
    // scheme does not hold it. Its background is a single left-to-right run, so it gets 21 samples
    // instead of 42.
    TTextAufGrund Caption{QStringLiteral("caption"), CaptionText, {}};
    Abtasten(QColor(Schema->CaptionVon), QColor(Schema->CaptionBis), Caption.Grund);
    Texte.push_back(Caption);

    // These pointers point into the static table, so they stay valid for the whole program. The
    // labels are plain ASCII, so reading them as Latin-1 is exact.
    const std::pair<const char*, const TFlaeche*> Flaechen[] = {
        {"light status panel", &Schema->StatusHell},
        {"dark status panel", &Schema->StatusDunkel},
        {"tab", &Schema->Tab},
        {"tab under the mouse", &Schema->TabHover},
        {"selected tab", &Schema->TabAktiv},
        {"button", &Schema->Knopf},
        {"button under the mouse", &Schema->KnopfHover},
        {"pressed button", &Schema->KnopfGedrueckt},
        {"focused button", &Schema->KnopfFokus},
        {"disabled button", &Schema->KnopfGesperrt},
    };
    for (const auto& [Was, F] : Flaechen) {
        // Each face pairs its own Text colour with the 42 colours sampled from its fill.
        Texte.push_back({QString::fromLatin1(Was), QColor(F->Text), Abtasten(F->Verlauf)});
    }
    // The page draws the palette's window text, not a scheme colour. The entry therefore depends
    // on the application palette at the time of the call, after any switch made by
    // HelleFarbenEinrichten.
    Texte.push_back({QStringLiteral("page"), QApplication::palette().color(QPalette::WindowText),
                     Abtasten(Schema->Seite)});
    return Texte;
}
