#pragma once
// The source keys named in the bottom line of an input screen's frame, as
// terminal programs show their function keys at the bottom left: the key in
// the key lines' colour, what it opens in the frame's ("F2 ВПП  F3 сводка";
// the noise screens, without runway values, only F3). They follow the chosen
// runway when one is shown there, and stay clear of the right end, where a
// refused value's range is shown; where they do not fit, the line is left as
// it is.
#include "platform/screen/text_ui.h"
#include "shell/source_keys.h"

// Draw after the frame and the chosen runway.
void DrawSourceKeyLine(TextUi& ui, SourceKeys keys);
