// The number a visual style is stored under in the settings file.
#include "shell/GUIStyle.h"

int GUIStyleNummer(TGUIStyle Style) {
    const int Nummer = static_cast<int>(Style);
    return Nummer <= 5 ? Nummer : 6;
}
