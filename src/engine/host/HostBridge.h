#pragma once
// HostBridge: the only way from the game to the channel host (the Java activity on the phone).
// A method is called by name with no argument, one string or three strings, expecting no result.
// A failing host throws HostError, which reaches the caller so the caller's remaining steps do not run.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// Raised when the host cannot run a method (missing method, host exception, no host).
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HostBridge {
public:
    virtual ~HostBridge() = default;

    /// Calls a host method; the argument list has zero, one or three strings.
    virtual void Invoke(const std::string& method, const std::vector<std::string>& args) = 0;
    /// Called once per frame on the main thread (hosts that show overlays or deliver replies use it).
    virtual void Update() {}
    /// A short name for logs ("desktop", "scripted", "jni", "silent").
    virtual std::string Name() const = 0;

    void Call(const std::string& method) { Invoke(method, {}); }
    void Call(const std::string& method, const std::string& arg) {
        Invoke(method, std::vector<std::string>{arg});
    }
    void Call(const std::string& method, const std::string& a, const std::string& b, const std::string& c) {
        Invoke(method, std::vector<std::string>{a, b, c});
    }

    /// The host the game talks to. Before one is installed this is a silent host that logs nothing.
    static HostBridge& Current();
    /// Installs a host; returns the previous one.
    static std::unique_ptr<HostBridge> Install(std::unique_ptr<HostBridge> host);
};

/// A host that accepts every call and does nothing (`--host silent`).
class SilentHost final : public HostBridge {
public:
    void Invoke(const std::string&, const std::vector<std::string>&) override {}
    std::string Name() const override { return "silent"; }
};

} // namespace engine
