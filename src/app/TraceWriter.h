#pragma once
// TraceWriter: the run's events as JSON Lines, one event a line, each opening with
// {"frame": F, "time": T, "kind": K, ...}:
//   log, warning, error  "text"                       every engine log line, exactly as written
//   host                 "method", "args"             each call the scripted host receives
//   message              "object", "method", "arg"    each host message as it is delivered
//   scene                "name", "index"              each scene once built
//   tree                 "scenes"                     a dump of the object trees (see TreeDump)
//   end                  "reason", "frames"[, "signal"]  the last line: why the run ended ("frames",
//                                                     "script", "script failed", "game quit", "window
//                                                     closed", "signal") after how many frames
// F is the frame being run (between frames, the last one run; 0 before the first); T is Time::time().
// Lines may come from any thread (the log's); each is written whole and flushed.
#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <ostream>
#include <string_view>

namespace engine {
class ScriptedHost;
}

namespace app {

class TraceWriter {
public:
    /// Starts tracing into out (which must outlive the writer): the log, delivered messages, scene loads,
    /// and the host's calls when host is given.
    TraceWriter(std::ostream& out, engine::ScriptedHost* host);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    /// Writes one event of the kind with the given fields after frame, time and kind.
    void Write(std::string_view kind, const nlohmann::ordered_json& fields);
    /// Writes a "tree" event of the loaded scenes.
    void WriteTree();

private:
    std::ostream& out_;
    std::mutex mutex_;
    std::unique_ptr<engine::ScopedLogSink> sink_;
    engine::ScopedConnection host_;
    engine::ScopedConnection messages_;
    engine::ScopedConnection scenes_;
};

} // namespace app
