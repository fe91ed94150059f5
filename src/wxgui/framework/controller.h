#pragma once

#include "drassel/builder.h"
#include "drassel/controller.h"
#include "drassel/values.h"

namespace chronark {

// What views and controllers take from the layout language.
using drassel::Controller;
using drassel::SMALL_BORDER;
using drassel::Value;
using drassel::Variables;

}  // namespace chronark
