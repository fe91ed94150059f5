#include "config/arguments.h"
#include "wxgui/application.h"

#include <iostream>
#include <string>
#include <variant>
#include <vector>

// The command line is read before the toolkit starts, so that help, version and errors
// answer without a display.
int main(int argc, char** argv) {
    const auto parsed = chronark::parse_arguments(std::vector<std::string>(argv, argv + argc));
    if (const auto* exit = std::get_if<chronark::CommandLineExit>(&parsed)) {
        std::cout << exit->standard_output << std::flush;
        std::cerr << exit->standard_error << std::flush;
        return exit->status;
    }
    return chronark::run_application(argc > 0 ? argv[0] : "chronark",
                                     std::get<chronark::ApplicationArguments>(parsed));
}
