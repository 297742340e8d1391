#pragma once
// StopSignals: SIGTERM and SIGINT, caught for the length of a run. The handler only records the signal;
// the frame loop reads it between frames and ends the run through the normal quit path (every component
// hears OnApplicationQuit, so the games save), and the program then exits with 128 + the signal's number.
// The handler is installed once per catch (SA_RESETHAND): a second signal while the run winds down ends
// the program the default way. Caught before SDL starts, so SDL leaves the signals alone (it only takes
// them while they have their default action, and only to queue quit events a headless run never reads).
#include <csignal>

namespace app {

class StopSignals {
public:
    /// Installs the handlers; the previous ones come back when this ends.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The stop signal caught since this started; 0 when none was.
    static int Caught();

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

} // namespace app
