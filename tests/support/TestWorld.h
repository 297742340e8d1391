#pragma once
// TestWorld: boots scenes headless with a fixed dt, a seed, a scripted host, an in-memory prefs store
// and a captured log. Tests step frames or seconds and assert on state, log lines, host calls and prefs.
// The engine is set up by Engine::Start (every subsystem installed, every registered static reset) and
// put back by Engine::Stop; a game's fixture registers its game's statics before calling SetUp.
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/host/ScriptedHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace testing_support {

struct LogLine {
    engine::ELogLevel level;
    std::string text;
};

class TestWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    /// Replaces the build list with one scene built by `build` and loads it at once.
    void LoadScene(std::function<void(engine::Scene&)> build, const std::string& name = "Test");
    /// Replaces the build list and loads the scene at index `first` at once.
    void LoadBuildList(std::vector<engine::SceneEntry> entries, int first = 0);

    /// The engine set-up's reset, as the next test's SetUp runs it: no scene, every static at its start.
    static void ResetEngine();

    /// Runs frames of the fixed dt.
    void Step(int frames = 1);
    /// Runs as many frames of the fixed dt as cover the given game seconds (at time scale 1).
    void StepSeconds(double seconds);

    /// Lines captured since SetUp (or the last ClearLog).
    const std::vector<LogLine>& logs() const { return logs_; }
    /// True when a captured line equals the text exactly (at any level).
    bool HasLog(const std::string& text) const;
    /// Number of captured lines that contain the fragment.
    int CountLogsContaining(const std::string& fragment) const;
    std::vector<std::string> ErrorLines() const;
    void ClearLog() { logs_.clear(); }

    engine::ScriptedHost& host() { return *host_; }

    float dt = 1.0f / 60.0f;
    std::uint32_t seed = 12345;

private:
    std::vector<LogLine> logs_;
    std::unique_ptr<engine::ScopedLogSink> sink_;
    engine::ScriptedHost* host_ = nullptr;
};

} // namespace testing_support
