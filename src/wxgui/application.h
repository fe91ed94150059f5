#pragma once

namespace chronark {

// Starts the toolkit, shows the main window and runs the event loop; answers the exit code.
int run_application(int argc, char** argv);

}  // namespace chronark
