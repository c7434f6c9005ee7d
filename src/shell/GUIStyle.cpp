#include "shell/GUIStyle.h"

int GUIStyleNummer(TGUIStyle Style) {
    const int Nummer = static_cast<int>(Style);
    return Nummer <= 5 ? Nummer : 6;
}
