/*
 * Pins down the Base64 encoder and decoder: known encodings, a round trip, tolerance for foreign
 * characters and rejection of bad padding.
 */
#include "db/base64.h"

#include "general/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

TEST(Base64Test, EncodesWithTheStandardAlphabetAndPadding) {
    EXPECT_EQ(base64_encode(""), "");
    EXPECT_EQ(base64_encode("f"), "Zg==");
    EXPECT_EQ(base64_encode("fo"), "Zm8=");
    EXPECT_EQ(base64_encode("foo"), "Zm9v");
    EXPECT_EQ(base64_encode("foob"), "Zm9vYg==");
    // The bits of fb ff 00 regroup into 62, 63, 60 and 0, giving "+/8A". The explicit length keeps
    // the zero byte in the string.
    EXPECT_EQ(base64_encode(std::string("\xfb\xff\x00", 3)), "+/8A");
}

TEST(Base64Test, DecodesEveryEncodingBack) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        // The growing string passes through all byte values and all three padding lengths.
        bytes += static_cast<char>(i);
        ASSERT_EQ(base64_decode(base64_encode(bytes)), bytes);
    }
}

TEST(Base64Test, SkipsCharactersOutsideTheAlphabet) {
    EXPECT_EQ(base64_decode("Zm9v\nYmFy\r\n"), "foobar");
    EXPECT_EQ(base64_decode(" Zm 8= "), "fo");
}

TEST(Base64Test, RefusesWrongPadding) {
    for (const char* text :
         {"Zm9", "Zm8", "Zg=", "Z", "Zm9v=", "Zg==Zg==", "Zg===", "Zm8==", "="}) {
        SCOPED_TRACE(text);
        try {
            base64_decode(text);
            // Non-fatal, so the remaining texts still run.
            ADD_FAILURE() << "accepted";
        } catch (const ValueError& e) {
            EXPECT_STREQ(e.what(), "Incorrect padding");
        }
    }
}

}  // namespace
}  // namespace chronark
