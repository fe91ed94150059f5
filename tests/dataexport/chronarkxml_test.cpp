#include "dataexport/chronarkxml.h"

#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/coptic/timetype/timetype.h"
#include "calendar/dec/timetype.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timetype.h"
#include "calendar/pharaonic/timetype/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/event.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "dataimport/chronarkxml.h"
#include "support/file_contents.h"
#include "support/rich_document.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;

const fs::path GOLDEN = fs::path(CHRONARK_TEST_DATA_DIR) / "chronark";

// The file as written, with the version line of the golden files (the build's revision
// differs from build to build).
std::string written(MemoryDB& db) {
    testing::TempDir dir;
    export_db_to_chronark_xml(db, dir / "out.chronark");
    std::string text = testing::read_file(dir / "out.chronark");
    const auto start = text.find("<version>") + 9;
    text.replace(start, text.find("</version>") - start, "2.12.0");
    return text;
}

TEST(ChronarkXmlWriterTest, WritesAnEmptyDocument) {
    MemoryDB db;
    EXPECT_EQ(written(db), testing::read_file(GOLDEN / "empty.chronark"));
}

TEST(ChronarkXmlWriterTest, WritesARichDocument) {
    auto db = testing::make_rich_document(std::make_unique<GregorianTimeType>());
    EXPECT_EQ(written(*db), testing::read_file(GOLDEN / "rich-gregorian.chronark"));
}

TEST(ChronarkXmlWriterTest, WritesARichBosparanianDocumentWithItsNow) {
    auto db = testing::make_rich_document(std::make_unique<BosparanianTimeType>());
    EXPECT_EQ(written(*db), testing::read_file(GOLDEN / "rich-bosparanian.chronark"));
}

TEST(ChronarkXmlWriterTest, OnlyABosparanianDocumentHasANow) {
    const std::vector<std::shared_ptr<TimeType>> types = {
        std::make_shared<GregorianTimeType>(), std::make_shared<CopticTimeType>(),
        std::make_shared<PharaonicTimeType>(), std::make_shared<NumTimeType>(),
        std::make_shared<DecTimeType>(),       std::make_shared<BosparanianTimeType>()};
    for (const auto& type : types) {
        SCOPED_TRACE(type->name());
        MemoryDB db;
        db.set_time_type(type->fresh_instance());
        EXPECT_EQ(written(db).find("\n  <now>") != std::string::npos,
                  type->name() == "bosparaniantime");
    }
}

TEST(ChronarkXmlWriterTest, WhateverTheTextsHoldTheFileReadsBack) {
    const std::string bad = std::string("ctl\x01\x1f nul\0 ", 11) + "\xEF\xBF\xBF broken\xC3( end";
    MemoryDB db;
    auto category = db.new_category();
    category->update(bad, Color{1, 2, 3});
    db.save_category(category);
    auto event = db.new_event();
    event->set_text(bad);
    event->set_description(bad);
    event->set_category(category);
    db.save_event(event);
    db.set_hidden_categories({category});
    testing::TempDir dir;
    export_db_to_chronark_xml(db, dir / "bad.chronark");
    auto read_back = import_db_from_chronark_xml(dir / "bad.chronark");
    const auto events = read_back->get_all_events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->get_text(), "ctl nul  broken\xEF\xBF\xBD( end");
    EXPECT_EQ(events[0]->get_category()->get_name(), "ctl nul  broken\xEF\xBF\xBD( end");
    EXPECT_EQ(read_back->get_hidden_categories().size(), 1u);
}

TEST(ChronarkXmlWriterTest, WritesTheBuildsFullVersion) {
    MemoryDB db;
    testing::TempDir dir;
    export_db_to_chronark_xml(db, dir / "out.chronark");
    EXPECT_NE(testing::read_file(dir / "out.chronark").find("  <version>2.12.0"),
              std::string::npos);
}

}  // namespace
}  // namespace chronark
