#pragma once

#include "config/arguments.h"

namespace chronark {

// Starts the program with the parsed command line: installs the translations, starts the
// toolkit, builds and shows the main window, installs the handler of unexpected errors
// and runs the event loop until the main window is gone; answers the exit code. The
// program name is the one it was started as.
int run_application(const char* program, const ApplicationArguments& arguments);

}  // namespace chronark
