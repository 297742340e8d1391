/*
 * Sends each log line to stderr, when enabled, and then to the registered sinks in the order they
 * were added. One mutex guards the shared state, but it is held only while that state is copied or
 * changed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct SinkEntry {
    Log::SinkId id;
    Log::Sink sink;
};
struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    Log::SinkId nextId = 1;
    bool stderrEnabled = true;
};
LogState& State() {
    static LogState state;
    return state;
}
} // namespace

std::string_view LogLevelName(ELogLevel level) {
    switch (level) {
    case ELogLevel::Warning:
        return "warning";
    case ELogLevel::Error:
        return "error";
    case ELogLevel::Log:
        break;
    }
    return "log";
}

void Log::Write(ELogLevel level, std::string_view text) {
    auto& state = State();
    std::vector<SinkEntry> sinks;
    bool toStderr = false;
    {
        std::lock_guard lock(state.mutex);
        // Copied so the sinks run without the lock; a sink may then log, add or remove sinks
        // without deadlocking. A sink removed during a write can still receive that line from the
        // copy.
        sinks = state.sinks;
        toStderr = state.stderrEnabled;
    }
    if (toStderr) {
        // The length is passed explicitly because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n",
                     level == ELogLevel::Log ? "" : (level == ELogLevel::Warning ? "warning: " : "error: "),
                     static_cast<int>(text.size()), text.data());
    }
    for (auto& entry : sinks) {
        entry.sink(level, text);
    }
}

Log::SinkId Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const SinkId id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(SinkId id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // An id that is not registered removes nothing.
    std::erase_if(state.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStderrEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

} // namespace engine
