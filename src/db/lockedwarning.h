#pragma once

#include <string_view>

namespace chronark {

// The warning shown when an edit, or Save As onto a document, meets a lock file, whoever
// wrote it: another instance is editing the document (or a lost one left it). Shown as
// written, untranslated.
inline constexpr std::string_view LOCKED_WARNING =
    "The Chronark is Locked by someone else.\nTry again later";

}  // namespace chronark
