#pragma once
// Runner: the program. Parses the command line, prepares the engine (layers, build list, seed, prefs,
// host, input, script, monkey, trace), runs the frame loop on a platform and tears everything down, so
// it can run again in the same process (the tests call it with an argument list).
//
// Exit status: 0 normal end; 1 the platform or store failed; 2 bad arguments or a bad script, with a
// one-line reason on err; 128 + the signal's number when SIGTERM or SIGINT stopped the run (after the
// normal quit, so the games saved).
#include "app/CommandLine.h"
#include "app/Platform.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace app {

class Runner {
public:
    /// Makes the windowed platform (window, event pump, renderer) for a run; installed by the renderer's
    /// wiring. Without one, windowed runs fall back to headless and --screenshot fails.
    using PlatformFactory = std::function<std::unique_ptr<Platform>(const RunOptions&)>;
    static void SetWindowPlatformFactory(PlatformFactory factory);

    /// Runs the program with the arguments after its name. `--trace -` and command results go to out;
    /// reasons for failures to err.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    /// main(): Run with the process's arguments, stdout and stderr.
    static int Main(int argc, char** argv);
};

} // namespace app
