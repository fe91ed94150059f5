#pragma once

// The main of the benchmarks that draw with the toolkit: it starts the toolkit (run them
// under Xvfb), runs the benchmarks and stops it again.

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

namespace chronark::bench {

inline int run_benchmarks_with_toolkit(int argc, char** argv) {
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        std::fputs("The toolkit does not start: run under Xvfb.\n", stderr);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}

}  // namespace chronark::bench
