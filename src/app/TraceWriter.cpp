/*
 * Turns engine events into JSON lines on one stream. The constructor hooks callbacks onto the log,
 * the host, message delivery and scene loading; each passes its fields to Write, which stamps them
 * with frame and time and writes them out under a mutex.
 */
#include "app/TraceWriter.h"

#include "app/TreeDump.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/ScriptedHost.h"

#include <algorithm>

namespace app {

TraceWriter::TraceWriter(std::ostream& out, engine::ScriptedHost* host) : out_(out) {
    sink_ = std::make_unique<engine::ScopedLogSink>([this](engine::ELogLevel level, std::string_view text) {
        Write(engine::LogLevelName(level), {{"text", text}});
    });
    if (host != nullptr) {
        host_ = host->Called().Subscribe([this](const engine::HostCall& call) {
            Write("host", {{"method", call.method}, {"args", call.args}});
        });
    }
    messages_ = engine::MessageQueue::Delivered().Subscribe([this](const engine::HostMessage& m) {
        Write("message", {{"object", m.objectName}, {"method", m.method}, {"arg", m.arg}});
    });
    scenes_ = engine::SceneManager::SceneLoaded().Subscribe([this](engine::Scene& scene) {
        Write("scene", {{"name", scene.name()}, {"index", scene.buildIndex()}});
    });
}

TraceWriter::~TraceWriter() {
    // Log tracing ends before the last flush, and outside the lock, which Write takes for a log
    // line too. The event connections close later, as members.
    sink_.reset();
    std::lock_guard lock(mutex_);
    out_.flush();
}

void TraceWriter::Write(std::string_view kind, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    // The ordered type keeps insertion order, so these three keys open the line; a field with one
    // of their names would replace the value.
    line["frame"] = std::max(0L, engine::Time::currentFrame());
    line["time"] = engine::Time::time();
    line["kind"] = kind;
    for (const auto& [key, value] : fields.items()) {
        line[key] = value;
    }
    // Invalid UTF-8 in a log line is written with replacement characters rather than aborting the run.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::lock_guard lock(mutex_);
    out_ << text << '\n';
    out_.flush();
}

void TraceWriter::WriteTree() {
    Write("tree", {{"scenes", TreeDump::Capture()}});
}

} // namespace app
