#pragma once
// ScriptedHost: the host of tests and headless runs. Records every call, throws HostError for the
// methods it is told to fail, and can queue replies as host messages.
#include "engine/core/Event.h"
#include "engine/core/Sink.h"
#include "engine/host/HostBridge.h"

#include <set>

namespace engine {

struct HostCall {
    std::string method;
    std::vector<std::string> args;
};

class ScriptedHost final : public HostBridge {
public:
    void Invoke(const std::string& method, const std::vector<std::string>& args) override;
    std::string Name() const override { return "scripted"; }

    /// Makes every later call of this method throw HostError (after being recorded).
    void FailMethod(const std::string& method) { failing_.insert(method); }
    void ClearFailures() { failing_.clear(); }
    /// Sends a reply message to a named object, as the Java side would (delivered next frame).
    void Reply(const std::string& objectName, const std::string& method, const std::string& arg);

    const std::vector<HostCall>& calls() const { return calls_; }
    /// Number of recorded calls of one method.
    std::size_t CountOf(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }
    /// Raised for each call before it may fail (the trace writer listens).
    Sink<const HostCall&> Called() { return called_; }

private:
    std::vector<HostCall> calls_;
    std::set<std::string> failing_;
    Event<const HostCall&> called_;
};

} // namespace engine
