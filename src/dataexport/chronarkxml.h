#pragma once

#include "canvas/data/immutable.h"
#include "dataexport/eventwriter.h"
#include "db/fileops.h"
#include "db/textsink.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace chronark {

class Category;
class MemoryDB;
class Time;
class TimeType;

// Writes the whole document to the path as a document file, through safe write. Fails
// with ChronarkIOError as safe write reports it; the file then keeps its previous content.
void export_db_to_chronark_xml(MemoryDB& db, const std::filesystem::path& path,
                               FileOps& ops = system_file_ops());

// Writes one document (which it does not own) in the document-file format: UTF-8, one
// element per line, two blanks of indentation per level, elements in fixed order, no
// attributes. Every text is made safe for XML, so whatever the document holds, the file
// reads back. An exporter made for every write of its document copies what has not changed
// since its last write from that write.
class Exporter {
  public:
    // Whether the exporter is made for one write, or for every write of its document.
    enum class Writes { one, every };

    explicit Exporter(MemoryDB& db, Writes writes = Writes::one) : db_(db), writes_(writes) {}

    // Replaces the file at the path through safe write.
    void export_to(const std::filesystem::path& path, FileOps& ops = system_file_ops());
    // Appends the whole file text.
    void write_document(TextSink& out);

  private:
    void write_eras(TextSink& out);
    void write_categories(TextSink& out);
    void write_events(TextSink& out);
    void write_view(TextSink& out);
    std::string time_text(const Time& time) const;

    // The text of a group of the last write and the map and calendar it was written from.
    template <typename Map>
    struct KeptGroup {
        std::optional<Map> map;
        const TimeType* time_type = nullptr;
        std::string time_type_name;
        std::string text;
    };
    // Appends the group that write(sink) writes from the map, or its text of the last write
    // when the map holds the very same records in the same order, and the calendar is the same.
    template <typename Map, typename Write>
    void write_kept(TextSink& out, KeptGroup<Map>& kept, const Map& map, Write&& write);

    MemoryDB& db_;
    const Writes writes_;
    KeptGroup<ErasMap> kept_eras_;
    KeptGroup<CategoriesMap> kept_categories_;
    KeptEventTexts kept_events_;
};

}  // namespace chronark
