/*
 * Starts the engine for each test with a scripted host and a log sink, then lets the test drive it
 * frame by frame. A scene has to be loaded through LoadScene or LoadBuildList before stepping has
 * one to run. The log queries read the lines the sink has gathered.
 */
#include "support/TestWorld.h"

#include "engine/core/PlayerLoop.h"
#include "engine/runtime/Engine.h"

#include <cmath>

namespace testing_support {

void TestWorld::SetUp() {
    auto def = engine::DefaultEngineDef();
    def.seed = seed;
    auto host = std::make_unique<engine::ScriptedHost>();
    // The engine takes ownership below, so this borrowed pointer is kept for host() and cleared in
    // TearDown.
    host_ = host.get();
    def.host = std::move(host);
    engine::Engine::Start(std::move(def));
    logs_.clear();
    engine::Log::SetStderrEnabled(false);
    // Installed after Start, so lines logged while the engine boots are not captured.
    sink_ = std::make_unique<engine::ScopedLogSink>([this](engine::ELogLevel level, std::string_view text) {
        logs_.push_back({level, std::string(text)});
    });
}

void TestWorld::TearDown() {
    engine::Engine::Quit();
    engine::Engine::Stop();
    // Released only after Stop, so lines logged during shutdown are still captured.
    sink_.reset();
    engine::Log::SetStderrEnabled(true);
    host_ = nullptr;
}

void TestWorld::ResetEngine() {
    engine::Engine::Reset();
}

void TestWorld::LoadScene(std::function<void(engine::Scene&)> build, const std::string& name) {
    LoadBuildList({{name, std::move(build)}}, 0);
}

void TestWorld::LoadBuildList(std::vector<engine::SceneEntry> entries, int first) {
    engine::SceneManager::SetBuildList(std::move(entries));
    engine::SceneManager::LoadSceneNow(first);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::HostBridge::Current().Update();
        engine::PlayerLoop::RunFrame(dt);
    }
}

void TestWorld::StepSeconds(double seconds) {
    // A part frame counts as a whole one: 0.02 s at 1/60 is 1.2 frames and runs 2. The small
    // subtraction keeps a quotient a hair above a whole number from costing an extra frame.
    Step(static_cast<int>(std::ceil(seconds / dt - 1e-6)));
}

bool TestWorld::HasLog(const std::string& text) const {
    for (const auto& line : logs_) {
        if (line.text == text) {
            return true;
        }
    }
    return false;
}

int TestWorld::CountLogsContaining(const std::string& fragment) const {
    int n = 0;
    for (const auto& line : logs_) {
        n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return n;
}

std::vector<std::string> TestWorld::ErrorLines() const {
    std::vector<std::string> out;
    for (const auto& line : logs_) {
        if (line.level == engine::ELogLevel::Error) {
            out.push_back(line.text);
        }
    }
    return out;
}

} // namespace testing_support
