#pragma once

#include "config/arguments.h"

namespace chronark {

// Starts the toolkit with the parsed command line, shows the main window and runs the
// event loop; answers the exit code. The program name is the one it was started as.
int run_application(const char* program, const ApplicationArguments& arguments);

}  // namespace chronark
