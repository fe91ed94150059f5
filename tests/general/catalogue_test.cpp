// The catalogue template that the build harvests from the marked texts of the sources.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// without an error.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a C string literal's body: \n, \t, \", \\ and \' become their characters.
std::string unescape(std::string_view body) {
    std::string text;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as a plain character.
        if (body[i] != '\\' || i + 1 == body.size()) {
            text += body[i];
            continue;
        }
        const char c = body[++i];
        // Any character other than n and t stands for itself, which covers quotes and the
        // backslash.
        text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return text;
}

// Each msgid of a template with the flags of its entry ("c-format" and the like).
std::map<std::string, std::string> entries_of(const std::string& pot) {
    std::map<std::string, std::string> entries;
    std::istringstream lines(pot);
    std::string line;
    std::string flags;
    while (std::getline(lines, line)) {
        if (line.starts_with("#,")) {
            // The flag line comes before its msgid, so it is held until the entry's text is
            // complete. The blank after the comma stays in, which is why the flags are searched
            // and not compared.
            flags = line.substr(2);
        } else if (line.starts_with("msgid \"")) {
            // The opening msgid, blank and quote take 7 characters and the closing quote one more:
            // for msgid "Jan", 11 characters long, this cuts out 3 from position 7.
            std::string text = unescape(std::string_view(line).substr(7, line.size() - 8));
            // A long text continues on lines that begin with a quote. Peeking first leaves the
            // msgstr line unread when the text ends.
            while (lines.peek() == '"' && std::getline(lines, line)) {
                text += unescape(std::string_view(line).substr(1, line.size() - 2));
            }
            entries[text] = flags;
            // Without this, an entry that has no flag line would inherit the flags of the one
            // before.
            flags.clear();
        }
    }
    return entries;
}

class CatalogueTemplateTest : public ::testing::Test {
  protected:
    // The template is read once for the whole suite. entries() dereferences the pointer unchecked,
    // so it may be used between this set-up and the tear-down.
    static void SetUpTestSuite() {
        ASSERT_TRUE(fs::exists(CHRONARK_POT_FILE));
        entries_ = new std::map<std::string, std::string>(entries_of(read_file(CHRONARK_POT_FILE)));
    }
    static void TearDownTestSuite() {
        delete entries_;
        entries_ = nullptr;
    }
    static const std::map<std::string, std::string>& entries() { return *entries_; }

  private:
    static inline std::map<std::string, std::string>* entries_ = nullptr;
};

TEST_F(CatalogueTemplateTest, HoldsTextsMarkedInTablesMacrosAndPatterns) {
    struct Case {
        const char* where;
        const char* text;
    };
    // The texts are given as the program sees them: the last one, split over several literals,
    // must appear as one key with a real line break.
    const Case cases[] = {
        {"name table entry", "Jan"},
        {"navigation table row", "Fit Century"},
        {"text translated once through a macro", "Hours"},
        {"feature name", "Extend Container height"},
        {"exportable field", "Fuzzy Start"},
        {"message kept in a variable", "Invalid start time"},
        {"pattern", "Unable to open chronark '%s'."},
        {"text of several literals",
         "Since the directory of the Chronark file is not writable,\n"
         "the chronark is opened in read-only mode"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.where);
        EXPECT_TRUE(entries().contains(row.text)) << row.text;
    }
}

TEST_F(CatalogueTemplateTest, PatternsAreCheckedAsFormats) {
    for (const char* pattern : {"Unable to open chronark '%s'.", "Week %s (%s)"}) {
        // Has to come first, because at() throws for a missing key.
        ASSERT_TRUE(entries().contains(pattern)) << pattern;
        EXPECT_THAT(entries().at(pattern), ::testing::HasSubstr("c-format")) << pattern;
    }
}

TEST_F(CatalogueTemplateTest, LeavesTheTextsShownAsWrittenOut) {
    for (const char* text :
         {"Unknown date.", "Unable to read data from '%s'.", "Expected <%s> but got <%s>."}) {
        EXPECT_FALSE(entries().contains(text)) << text;
    }
}

// The source without its comment lines, which xgettext skips as well.
std::string code_of(const fs::path& path) {
    std::istringstream lines(read_file(path));
    std::string code;
    std::string line;
    while (std::getline(lines, line)) {
        const auto start = line.find_first_not_of(" \t");
        // The npos test must stay in front: compare() throws when its start lies beyond the end of
        // a blank line. Lines with code before a comment are kept whole.
        if (start == std::string::npos || line.compare(start, 2, "//") != 0) {
            code += line + '\n';
        }
    }
    return code;
}

// A source that xgettext misreads (an odd quote in a number, a keyword it is not told)
// drops its texts silently; every single-literal `tr` and `tr_noop` must come through.
TEST_F(CatalogueTemplateTest, HoldsEveryLiteralTheSourcesMark) {
    // Finds tr("...") and tr_noop("..."), allowing escaped characters within the literal. The word
    // boundary keeps out names such as str(, and the closing parenthesis must follow the literal,
    // so calls with several literals or more arguments are passed over.
    const std::regex marked(R"re(\btr(?:_noop)?\(\s*"((?:[^"\\\n]|\\.)*)"\s*\))re");
    std::vector<std::string> missing;
    std::size_t seen = 0;
    for (const auto& file : fs::recursive_directory_iterator(CHRONARK_SOURCE_DIR)) {
        const auto extension = file.path().extension();
        if (extension != ".cpp" && extension != ".h") {
            continue;
        }
        const std::string source = code_of(file.path());
        // The iterator points into source, which therefore has to be a named string that outlives
        // the loop.
        for (auto match = std::sregex_iterator(source.begin(), source.end(), marked);
             match != std::sregex_iterator(); ++match) {
            ++seen;
            // The match still has its escapes while the keys of entries() have lost theirs, so it
            // needs the same treatment before the lookup.
            const std::string text = unescape((*match)[1].str());
            if (!entries().contains(text)) {
                missing.push_back(file.path().filename().string() + ": " + text);
            }
        }
    }
    // If nothing matched, the list of missing texts would be empty too and the test would pass
    // without checking anything.
    EXPECT_GT(seen, 0U);
    EXPECT_THAT(missing, ::testing::IsEmpty());
}

}  // namespace
