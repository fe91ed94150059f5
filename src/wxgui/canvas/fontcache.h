#pragma once

#include "general/font.h"

#include <wx/font.h>

namespace chronark {

// The toolkit font of a font, made once for the thread that asks: the text measurer and the
// drawing surfaces of a thread share them. A few dozen fonts are kept; past that they are
// made anew.
wxFont cached_wx_font(const Font& font);

}  // namespace chronark
