/*
 * Swaps in a handler for SIGTERM and SIGINT that stores the signal's number for polling, and
 * restores the saved actions on destruction.
 */
#include "app/StopSignals.h"

namespace app {

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

extern "C" void RecordStopSignal(int signal) {
    caughtSignal = signal;
}

} // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal arriving right after is kept.
    caughtSignal = 0;
    struct sigaction action {};
    action.sa_handler = RecordStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

int StopSignals::Caught() {
    return caughtSignal;
}

} // namespace app
