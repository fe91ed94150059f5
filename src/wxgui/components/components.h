#pragma once

#include "drassel/components.h"

namespace chronark {

// The program's controls that layout texts name by tag. Each control a later part adds
// gets its row in components.cpp.
const drassel::ComponentSet& program_components();

}  // namespace chronark
