// Feeds every line of arbitrary bytes to the time-text parser of each of the six calendars.
// A text must either be refused with ValueError or read as a time whose printed text reads
// back as the same time and prints the same again; anything else (a crash, another
// exception, a sanitizer report) is a finding.

#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/coptic/timetype/timetype.h"
#include "calendar/dec/timetype.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timetype.h"
#include "calendar/pharaonic/timetype/timetype.h"
#include "calendar/timevalue.h"
#include "general/errors.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

void check(const chronark::TimeType& type, std::string_view text) {
    std::optional<chronark::Time> time;
    try {
        time = type.parse_time(text);
    } catch (const chronark::ValueError&) {
        return;
    }
    const std::string printed = type.time_string(*time);
    const chronark::Time again = type.parse_time(printed);
    if (again != *time || type.time_string(again) != printed) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::unique_ptr<chronark::TimeType>, 6> types = {
        std::make_unique<chronark::GregorianTimeType>(),
        std::make_unique<chronark::BosparanianTimeType>(),
        std::make_unique<chronark::CopticTimeType>(),
        std::make_unique<chronark::PharaonicTimeType>(),
        std::make_unique<chronark::NumTimeType>(),
        std::make_unique<chronark::DecTimeType>()};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        for (const auto& type : types) {
            check(*type, line);
        }
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return 0;
}
