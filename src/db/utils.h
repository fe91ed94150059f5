#pragma once

#include "db/fileops.h"
#include "db/storageui.h"
#include "db/textsink.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace chronark {

// Produces the new content of a file by appending it to the sink, which passes it on to
// the file block by block.
using WriteOperation = std::function<void(TextSink& out)>;

// Replaces the file at the path (the file a link there points to) by what the operation
// produces, so that at every moment a complete file is at the path: the old one until the
// new one has been written and synced and takes its place in one rename. The new file
// keeps the permissions of the old one. Fails with ChronarkIOError naming the step that
// failed and whether the old or the new content is at the path. A failure before the new
// file takes its place removes the temporary file it made; a backup stays as it is.
void safe_write(const std::filesystem::path& path, const WriteOperation& write,
                FileOps& ops = system_file_ops());
void safe_write(const std::filesystem::path& path, std::string_view bytes,
                FileOps& ops = system_file_ops());

// The side file of a document: the base path, a dot, the suffix and the first whole
// number from 1 for which nothing exists under that name (a dangling link counts).
std::filesystem::path create_non_exising_path(const std::filesystem::path& base,
                                              std::string_view suffix);

// Copies the file byte for byte to a new side file of the suffix, created exclusively
// (never over an existing file, taking the next number instead), and answers its path.
// Fails with std::system_error.
std::filesystem::path copy_to_side_file(const std::filesystem::path& path, std::string_view suffix,
                                        FileOps& ops = system_file_ops());

// Seconds since the epoch, with the fraction; 0 when the file's status cannot be read.
double get_modification_date(const std::filesystem::path& path);

// What an edit must pass: `ok_to_edit` before it, `edit_ends` after it.
class EditController {
  public:
    virtual ~EditController() = default;
    virtual bool ok_to_edit() = 0;
    virtual void edit_ends() = 0;
};

using EditFailureHandler = std::function<void(std::exception_ptr failure)>;

// Runs the edit inside the edit gate. A refused gate runs nothing. A failing edit with a
// handler: edit_ends, then the handler, and the failure goes no further; without one the
// failure propagates. In every case edit_ends runs once more at the end.
void safe_locking(EditController& controller, const std::function<void()>& edit,
                  const EditFailureHandler& on_failure = {});

enum class NewPathKind { directory, file };

// Asks for the location of a new document: the directory chooser or the file dialog in
// new-file mode. Nothing when the user cancels.
std::optional<std::filesystem::path> get_new_path_from_user(
    StorageUi& ui, NewPathKind kind, const std::filesystem::path& current_path);

}  // namespace chronark
