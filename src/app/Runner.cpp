#include "app/Runner.h"

#include "app/HeadlessPlatform.h"
#include "app/Monkey.h"
#include "app/PrefsCommand.h"
#include "app/ReferenceScreen.h"
#include "app/RunLimits.h"
#include "app/SceneList.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/StopSignals.h"
#include "app/TraceWriter.h"
#include "app/UiBindings.h"
#include "channel/ADManager.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <random>

namespace app {

namespace {

constexpr int EXIT_FAILURE_STATUS = 1;
constexpr int EXIT_SIGNAL_BASE = 128; // a run stopped by a signal exits with 128 + its number, as shells do
constexpr std::uint32_t DEFAULT_HEADLESS_SEED = 1;
constexpr double DEFAULT_HEADLESS_SECONDS = 10;
// A script with a quit and no run length ends at its quit; should game time stall (time scale 0) before
// an "at" quit, the run still ends this long after the script's last step.
constexpr double QUIT_GRACE_SECONDS = 60;

Runner::PlatformFactory& WindowFactory() {
    static Runner::PlatformFactory factory;
    return factory;
}

int SceneIndex(const RunOptions& run) {
    if (!run.scene) {
        return 0;
    }
    const std::string& s = *run.scene;
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    std::string names;
    for (int i = 0; i < count; ++i) {
        names += fmt::format("{}{} {}", i == 0 ? "" : ", ", i, engine::SceneManager::BuildList()[i].name);
    }
    int index = -1;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), index);
    if (ec == std::errc() && ptr == s.data() + s.size()) {
        if (index < 0 || index >= count) {
            throw ArgumentError(
                fmt::format("--scene: no scene at index {} (the build list: {})", index, names));
        }
        return index;
    }
    index = engine::SceneManager::BuildIndexOf(s);
    if (index < 0) {
        throw ArgumentError(fmt::format("--scene: no scene named '{}' (the build list: {})", s, names));
    }
    return index;
}

// Frames to run; -1 for no limit (a window runs until it is closed). Seconds become frames only when they
// fit MAX_RUN_FRAMES at the frame's length, so a tiny --fixed-dt cannot overflow the count.
long FrameLimit(const RunOptions& run, const std::optional<Script>& script) {
    if (run.frames) {
        return *run.frames;
    }
    const auto framesOf = [&](double seconds, const char* field) {
        const double frames = std::ceil(seconds / run.fixedDt - 1e-9);
        if (!(frames <= static_cast<double>(MAX_RUN_FRAMES))) {
            throw ArgumentError(
                fmt::format("{}: {} s at --fixed-dt {} are {:.0f} frames; a run is 0 to {} frames", field,
                            seconds, run.fixedDt, frames, MAX_RUN_FRAMES));
        }
        return static_cast<long>(frames);
    };
    if (run.seconds) {
        return framesOf(*run.seconds, "--seconds");
    }
    if (script && script->HasQuit()) {
        return framesOf(script->LastStepSeconds(run.fixedDt) + QUIT_GRACE_SECONDS, "--script");
    }
    return run.headless ? framesOf(DEFAULT_HEADLESS_SECONDS, "--fixed-dt") : -1;
}

std::unique_ptr<Platform> MakePlatform(RunOptions& run, std::ostream& err) {
    if (!run.headless && !WindowFactory()) {
        err << "minibox: windowed mode needs the renderer, which this build has not wired in; running "
               "headless\n";
        run.headless = true;
    }
    if (!run.headless) {
        auto platform = WindowFactory()(run);
        if (!platform) {
            throw std::runtime_error("the window platform could not be made");
        }
        return platform;
    }
    if (run.render.screenshotPath) {
        throw std::runtime_error("--screenshot needs the renderer and a display; run without --headless");
    }
    if (run.render.stats) {
        err << "minibox: --stats has nothing to report without the renderer\n";
    }
    return std::make_unique<HeadlessPlatform>(run.fixedDt);
}

// Why a run's frame loop ended, as the trace's closing "end" event names it.
enum class ERunEnd { Frames, Script, ScriptFailed, Quit, Window, Signal };

const char* RunEndName(ERunEnd end) {
    switch (end) {
    case ERunEnd::Frames:
        return "frames"; // the run length was reached
    case ERunEnd::Script:
        return "script"; // the script's quit step
    case ERunEnd::ScriptFailed:
        return "script failed";
    case ERunEnd::Quit:
        return "game quit"; // the game itself asked to quit
    case ERunEnd::Window:
        return "window closed";
    case ERunEnd::Signal:
        return "signal";
    }
    return "?";
}

// Everything a run installs into the engine, undone in reverse order when the run ends.
class RunSession {
public:
    RunSession(RunOptions run, std::ostream& out, std::ostream& err)
        : run_(std::move(run)), out_(out), err_(err) {}
    ~RunSession() { TearDown(); }
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    int Execute();

private:
    void Prepare();
    std::unique_ptr<engine::HostBridge> MakeHost();
    void StartEngine();
    void OpenTrace();
    void InstallSystems();
    ERunEnd Loop();
    ERunEnd QuitReason() const;
    void WriteEnd(ERunEnd end);
    void TearDown();

    StopSignals signals_; // first, so a signal during the set-up already ends the run at its first frame
    RunOptions run_;
    std::ostream& out_;
    std::ostream& err_;
    std::optional<Script> script_;
    long frameLimit_ = -1; // frames to run; -1 until a window is closed
    long framesRun_ = 0;
    std::unique_ptr<Platform> platform_;
    std::string prefsError_; // why the --prefs store could not be opened; empty when it opened
    engine::ScriptedHost* scriptedHost_ = nullptr;
    std::ofstream traceFile_;
    std::unique_ptr<TraceWriter> trace_;
    std::unique_ptr<ScriptPlayer> player_;
    std::unique_ptr<Monkey> monkey_;
    bool engineStarted_ = false;
    bool platformStarted_ = false;
};

void RunSession::Prepare() {
    if (run_.scriptPath) {
        script_ = Script::Load(*run_.scriptPath);
    }
    platform_ = MakePlatform(run_, err_); // may fall back to headless, which gives a run its default length
    frameLimit_ = FrameLimit(run_, script_); // a run length out of range is refused before anything starts
    StartEngine();
    SceneList::Install();
    const int sceneIndex = SceneIndex(run_);
    if (!prefsError_.empty()) {
        throw ArgumentError(fmt::format("--prefs: {}", prefsError_));
    }
    OpenTrace();
    InstallSystems();

    std::string error;
    if (!platform_->Start(error)) {
        throw std::runtime_error(error);
    }
    platformStarted_ = true;
    ReferenceScreen::SetScreenSize(platform_->ScreenSize());
    engine::SceneManager::LoadSceneNow(sceneIndex);
    SceneList::PrepareGameSounds();
}

std::unique_ptr<engine::HostBridge> RunSession::MakeHost() {
    if (run_.host == EHostKind::Desktop || (!run_.headless && !run_.hostGiven)) {
        return std::make_unique<engine::DesktopHost>(
            engine::DesktopHostSettings::FromEnvironment().WithReward(channel::ADManager::OBJECT_NAME,
                                                                      channel::ADManager::REWARD_METHOD));
    }
    if (run_.host == EHostKind::Scripted) {
        auto scripted = std::make_unique<engine::ScriptedHost>();
        scriptedHost_ = scripted.get();
        return scripted;
    }
    return std::make_unique<engine::SilentHost>();
}

void RunSession::StartEngine() {
    auto def = engine::DefaultEngineDef();
    def.host = MakeHost();
    def.seed = run_.seed ? *run_.seed : (run_.headless ? DEFAULT_HEADLESS_SEED : std::random_device{}());
    def.audio = run_.headless ? engine::EEngineAudio::Headless : engine::EEngineAudio::Device;
    if (!run_.prefsPath) {
        def.prefs = engine::EPrefsStore::Default;
    } else if (*run_.prefsPath == ":memory:") {
        def.prefs = engine::EPrefsStore::InMemory;
    } else {
        def.prefs = engine::EPrefsStore::File;
        def.prefsPath = *run_.prefsPath;
    }
    engine::Engine::Start(std::move(def), &prefsError_);
    engineStarted_ = true;
}

void RunSession::OpenTrace() {
    if (!run_.tracePath) {
        return;
    }
    std::ostream* stream = &out_;
    if (*run_.tracePath != "-") {
        traceFile_.open(*run_.tracePath, std::ios::binary | std::ios::trunc);
        if (!traceFile_) {
            throw ArgumentError(fmt::format("--trace: cannot write '{}'", *run_.tracePath));
        }
        stream = &traceFile_;
    }
    trace_ = std::make_unique<TraceWriter>(*stream, scriptedHost_);
}

void RunSession::InstallSystems() {
    // The script and the monkey are input sources: the input system runs them before it applies the
    // frame's events, so what they inject is seen in the same frame.
    if (script_) {
        TraceWriter* trace = trace_.get();
        player_ = std::make_unique<ScriptPlayer>(*script_, [trace] {
            if (trace != nullptr) {
                trace->WriteTree();
            }
        });
        engine::Input::SetSource("script", [this] { player_->Tick(); });
    }
    if (run_.monkeySeed) {
        monkey_ = std::make_unique<Monkey>(*run_.monkeySeed, run_.monkeyStays);
        engine::Input::SetSource("monkey", [this] { monkey_->Tick(); });
    }
    UiBindings::Install();
}

ERunEnd RunSession::Loop() {
    for (; frameLimit_ < 0 || framesRun_ < frameLimit_; ++framesRun_) {
        if (StopSignals::Caught() != 0) {
            return ERunEnd::Signal;
        }
        if (!platform_->BeginFrame()) {
            return ERunEnd::Window;
        }
        ReferenceScreen::SetScreenSize(platform_->ScreenSize());
        engine::HostBridge::Current().Update();
        engine::PlayerLoop::RunFrame(platform_->FrameDelta());
        platform_->EndFrame();
        if (engine::Application::IsQuitRequested()) {
            ++framesRun_;
            return QuitReason();
        }
    }
    return ERunEnd::Frames;
}

ERunEnd RunSession::QuitReason() const {
    if (player_ && player_->Failed()) {
        return ERunEnd::ScriptFailed;
    }
    if (player_ && player_->QuitStepRan()) {
        return ERunEnd::Script;
    }
    return ERunEnd::Quit;
}

// The trace's last line: why the run ended and after how many frames; a signal also gives its number.
void RunSession::WriteEnd(ERunEnd end) {
    if (!trace_) {
        return;
    }
    nlohmann::ordered_json fields = {{"reason", RunEndName(end)}, {"frames", framesRun_}};
    if (end == ERunEnd::Signal) {
        fields["signal"] = StopSignals::Caught();
    }
    trace_->Write("end", fields);
}

int RunSession::Execute() {
    Prepare();
    ERunEnd end = Loop();
    if (StopSignals::Caught() != 0) {
        end = ERunEnd::Signal; // caught during the last frame: the end says so, as the exit status does
    }
    platform_->Stop();
    platformStarted_ = false;
    engine::Engine::Quit(); // the games save here, whatever ended the run
    WriteEnd(end);
    if (const int signal = StopSignals::Caught(); signal != 0) {
        return EXIT_SIGNAL_BASE + signal;
    }
    if (player_ && player_->Failed()) {
        err_ << "minibox: " << player_->failure() << '\n';
        return EXIT_BAD_ARGUMENTS;
    }
    return platform_->ExitStatus();
}

void RunSession::TearDown() {
    if (platformStarted_) {
        platform_->Stop();
    }
    engine::Input::RemoveSource("script");
    engine::Input::RemoveSource("monkey");
    if (engineStarted_) {
        engine::Engine::Reset(); // after Quit this only clears what a failed start left
    }
    trace_.reset();
    player_.reset();
    monkey_.reset();
    if (engineStarted_) {
        engine::Engine::Stop();
    }
}

int RunGame(RunOptions run, std::ostream& out, std::ostream& err) {
    try {
        RunSession session(std::move(run), out, err);
        return session.Execute();
    } catch (const ArgumentError& e) {
        err << "minibox: " << e.what() << '\n';
        return EXIT_BAD_ARGUMENTS;
    } catch (const ScriptError& e) {
        err << "minibox: " << e.what() << '\n';
        return EXIT_BAD_ARGUMENTS;
    } catch (const std::exception& e) {
        err << "minibox: " << e.what() << '\n';
        return EXIT_FAILURE_STATUS;
    }
}

} // namespace

void Runner::SetWindowPlatformFactory(PlatformFactory factory) {
    WindowFactory() = std::move(factory);
}

int Runner::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Command command;
    try {
        command = CommandLine::Parse(args);
    } catch (const ArgumentError& e) {
        err << "minibox: " << e.what() << '\n';
        return EXIT_BAD_ARGUMENTS;
    }
    if (std::holds_alternative<HelpRequest>(command)) {
        out << CommandLine::Usage();
        return 0;
    }
    if (std::holds_alternative<SceneListRequest>(command)) {
        const auto scenes = SceneList::BuildList();
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            out << i << ' ' << scenes[i].name << '\n';
        }
        return 0;
    }
    if (auto* prefs = std::get_if<PrefsOptions>(&command)) {
        try {
            return PrefsCommand::Run(*prefs, out, err);
        } catch (const std::exception& e) {
            err << "minibox: prefs: " << e.what() << '\n';
            return EXIT_FAILURE_STATUS;
        }
    }
    return RunGame(std::get<RunOptions>(std::move(command)), out, err);
}

int Runner::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return Runner::Run(args, std::cout, std::cerr);
}

} // namespace app
