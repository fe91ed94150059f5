#pragma once

namespace chronark {

// Puts the program's controls first among the places where layout tags are looked up, so
// that a tag both offer (such as TextCtrl) makes the program's control, and installs the
// category and container editors that the choices' "Add new" entries open. Called once at
// start-up, before any window is built; calling it again changes nothing.
void setup_drassel();

}  // namespace chronark
