/*
 * Checks that reading and printing agree for six time types over one shared set of sample texts.
 * Each text is read; if the type takes it, the time is printed and read again, and both the time
 * and the text must come back unchanged. Texts that a type refuses are passed over.
 */
#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/coptic/timetype/timetype.h"
#include "calendar/dec/timetype.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timetype.h"
#include "calendar/pharaonic/timetype/timetype.h"
#include "calendar/timevalue.h"
#include "general/errors.h"
#include "support/file_contents.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace chronark {
namespace {

// The time texts of the test data, which also seed the fuzzing of the parsers.
std::vector<std::string> sample_time_texts() {
    std::istringstream lines(
        testing::read_file(std::string(CHRONARK_TEST_DATA_DIR) + "/timetext/time-texts.txt"));
    std::vector<std::string> texts;
    for (std::string line; std::getline(lines, line);) {
        texts.push_back(line);
    }
    return texts;
}

TEST(TimeTextRoundTripTest, AReadTimePrintsAsATextThatReadsBackTheSame) {
    std::vector<std::unique_ptr<TimeType>> types;
    types.push_back(std::make_unique<GregorianTimeType>());
    types.push_back(std::make_unique<BosparanianTimeType>());
    types.push_back(std::make_unique<CopticTimeType>());
    types.push_back(std::make_unique<PharaonicTimeType>());
    types.push_back(std::make_unique<NumTimeType>());
    types.push_back(std::make_unique<DecTimeType>());
    const std::vector<std::string> texts = sample_time_texts();
    for (const auto& type : types) {
        int read = 0;
        for (const std::string& text : texts) {
            SCOPED_TRACE(type->name() + ": '" + text + "'");
            std::optional<Time> time;
            try {
                // Only ValueError counts as a refusal; another exception fails the test.
                time = type->parse_time(text);
            } catch (const ValueError&) {
                continue;
            }
            // Counted so that a type which refused the samples could not pass with nothing
            // checked.
            ++read;
            const std::string printed = type->time_string(*time);
            EXPECT_EQ(type->parse_time(printed), *time) << printed;
            // The printed text is compared with its own second printing and not with the sample,
            // which may be unpadded: a date read from "2024-1-5" is printed as "2024-01-05".
            EXPECT_EQ(type->time_string(type->parse_time(printed)), printed);
        }
        // The samples reach past the refusals of every calendar.
        EXPECT_GE(read, 4) << type->name();
    }
}

}  // namespace
}  // namespace chronark
