#pragma once

#include "general/font.h"

#include <wx/font.h>

namespace chronark {

// The toolkit font of a font value; codes the toolkit does not know become its defaults,
// so that a hand-edited settings file never trips a toolkit check.
wxFont to_wx_font(const Font& font);

}  // namespace chronark
