#pragma once
// The engine log: three levels, any number of sinks (stderr, the trace, a test capture).
#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class ELogLevel { Log, Warning, Error };

/// Returns "log", "warning" or "error": the names the trace uses.
std::string_view LogLevelName(ELogLevel level);

class Log {
public:
    using Sink = std::function<void(ELogLevel, std::string_view)>;
    using SinkId = std::uint32_t;

    /// Writes a line exactly as given at the log level.
    static void Info(std::string_view text) { Write(ELogLevel::Log, text); }
    static void Warning(std::string_view text) { Write(ELogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(ELogLevel::Error, text); }

    /// Formatting variants ({fmt} syntax). A text without arguments picks the plain overload above,
    /// so braces in a literal line are written as they stand.
    template <class A, class... R> static void Info(fmt::format_string<A, R...> f, A&& a, R&&... r) {
        Write(ELogLevel::Log, fmt::format(f, std::forward<A>(a), std::forward<R>(r)...));
    }
    template <class A, class... R> static void Warning(fmt::format_string<A, R...> f, A&& a, R&&... r) {
        Write(ELogLevel::Warning, fmt::format(f, std::forward<A>(a), std::forward<R>(r)...));
    }
    template <class A, class... R> static void Error(fmt::format_string<A, R...> f, A&& a, R&&... r) {
        Write(ELogLevel::Error, fmt::format(f, std::forward<A>(a), std::forward<R>(r)...));
    }

    static void Write(ELogLevel level, std::string_view text);

    /// Adds a sink; every line written afterwards reaches it. Sinks run on the writing thread.
    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);
    /// The stderr sink is on by default; tests and the headless runner may switch it off.
    static void SetStderrEnabled(bool enabled);
};

/// Adds a sink for the lifetime of this object.
class ScopedLogSink {
public:
    explicit ScopedLogSink(Log::Sink sink) : id_(Log::AddSink(std::move(sink))) {}
    ~ScopedLogSink() { Log::RemoveSink(id_); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    Log::SinkId id_;
};

} // namespace engine
