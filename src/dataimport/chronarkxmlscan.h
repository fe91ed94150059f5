#pragma once

#include "dataimport/chronarkxmlevents.h"

#include <functional>
#include <string_view>

namespace chronark {

// Reads the events of a part of an events body without the XML parser, as long as the part
// keeps to the plain form the writer gives them: event elements of the known leaves in
// their order, white space (blanks, tabs and line feeds) between elements, no attributes,
// comments, character sections or other markup, the entities "&amp;", "&lt;", "&gt;",
// "&quot;" and "&apos;" and only characters that XML allows, as well-formed UTF-8.
// on_event runs at each event's end tag, with the leaves holding what the parser would
// have given them. Answers false at the first thing outside that form, whether the parser
// would take it or not, so that the parser reads the part again; whatever is answered true
// for, the parser reads the same way.
bool scan_plain_events(std::string_view part, EventLeaves& leaves,
                       const std::function<void()>& on_event);

}  // namespace chronark
