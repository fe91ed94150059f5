#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace chronark {

class MemoryDB;

// Shows a directory tree as a new read-only Gregorian document without a save function:
// every directory becomes a category (nested as the directories are, all hidden but the
// root's) and every file a point event at its modification time in its directory's
// category. Links to directories are not followed; a dangling link, a file whose status
// cannot be read and a directory that cannot be listed are left out. A path that is no
// directory gives an empty document. Fails with ChronarkIOError when the document refuses
// an item; nothing is ever written to the tree.
std::unique_ptr<MemoryDB> import_db_from_dir(const std::filesystem::path& path);

// The name, or the name followed by "(1)", "(2)", ..., the first one not in the list; the
// answer is appended to the list.
std::string get_unique_cat_name(const std::string& name, std::vector<std::string>& used);

}  // namespace chronark
