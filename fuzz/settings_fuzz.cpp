// Reading any settings file, and checking any date pattern, never throws and never crashes;
// what is read back is valid UTF-8 and writes to a text that reads back the same.
#include "config/dateformatparser.h"
#include "config/inifile.h"
#include "config/textdecoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    chronark::DateFormatParser parser;
    if (parser.is_valid(bytes)) {
        parser.get_separators();
        parser.get_region_order();
    }

    const std::string text = chronark::decode_settings_text(bytes);
    if (!chronark::is_valid_utf8(text)) {
        std::abort();
    }
    const auto ini = chronark::IniFile::parse(text);
    const std::string written = ini.to_text();
    if (chronark::IniFile::parse(written).to_text() != written) {
        std::abort();
    }
    return 0;
}
