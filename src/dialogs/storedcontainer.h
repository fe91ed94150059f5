#pragma once

namespace chronark {

class Container;
class MemoryDB;

// Whether the document holds the container; one made through a choice's "Add new" is not
// stored until an edit stores it.
bool is_stored_container(MemoryDB& db, const Container& container);

}  // namespace chronark
