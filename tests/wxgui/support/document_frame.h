#pragma once

#include "canvas/data/base.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace chronark {

class MainFrame;
class MemoryDB;

namespace testing {

// A shown main window over a document file of its own in a temporary folder, closed at the
// end. The fill function makes the document's items before the file is written.
class DocumentFrame {
  public:
    explicit DocumentFrame(const std::function<void(MemoryDB&)>& fill);
    ~DocumentFrame();
    DocumentFrame(const DocumentFrame&) = delete;
    DocumentFrame& operator=(const DocumentFrame&) = delete;

    MainFrame& frame() { return *frame_; }
    // The document the window shows.
    MemoryDB& shown();
    // A change of the shown document through the edit gate, as every command makes one.
    void edit(const std::function<void(MemoryDB&)>& change);
    void undo();
    // The id of the shown document's item with that text. Reading the file gives items new
    // ids, so the shown ones are not those the fill function saw.
    Id shown_id(const std::string& text);
    // Selects the shown document's item with that text on the canvas.
    void select(const std::string& text);
    // The document file as it is on disk now, read again.
    std::unique_ptr<MemoryDB> read_back() const;

    const std::filesystem::path& path() const { return path_; }

  private:
    TempDir dir_;
    std::filesystem::path path_;
    MainFrame* frame_ = nullptr;
};

}  // namespace testing
}  // namespace chronark
