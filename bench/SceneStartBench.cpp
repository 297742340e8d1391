// Scene start: every scene of the build list booted headless as the runner boots it, then two seconds of
// frames at 60 Hz, each frame timed on its own. One iteration is one fresh start of the scene: the clip
// library forgets its clips first, so each start pays for its sounds as a fresh process would.
// Counters:
//   max_frame_ms       the longest frame in the first two seconds, over every start, in main-thread CPU time
//   max_frame_wall_ms  the same in wall time: counts waits as well, and every preemption on a busy machine
//   load_ms            building the scene (LoadSceneNow), per start, in main-thread CPU time
//   load_wall_ms       the same in wall time, the wait for sounds made on worker threads included: what a
//                      loading screen hides
// Target: max_frame_ms under 4 for every scene (a frame at 60 Hz has 16.7 ms; a hitch of 4 ms is felt on
// a cheap phone already).
#include "BenchEngine.h"

#include "app/SceneList.h"
#include "app/UiBindings.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr float DT = 1.0f / 60.0f;
constexpr int FRAMES = 120; // two seconds

// Thread CPU time: the build machines are shared, and wall time would count every preemption as a hitch.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What the runner sets up before it loads the first scene of a headless run.
void BootEngine() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto def = engine::DefaultEngineDef();
    def.audio = engine::EEngineAudio::Headless;
    bench::BenchEngine::Restart(std::move(def));
    app::SceneList::Install();
    app::UiBindings::Install();
}

void SceneStart(benchmark::State& state, int index) {
    double longest = 0.0, longestWall = 0.0, loading = 0.0, loadingWall = 0.0, total = 0.0;
    for (auto _ : state) {
        BootEngine();
        engine::AudioClipLibrary::Clear();
        const double loadStart = CpuSeconds();
        const double loadWall = WallSeconds();
        engine::SceneManager::LoadSceneNow(index);
        loading += CpuSeconds() - loadStart;
        loadingWall += WallSeconds() - loadWall;
        for (int frame = 0; frame < FRAMES; ++frame) {
            const double wall = WallSeconds();
            const double start = CpuSeconds();
            engine::PlayerLoop::RunFrame(DT);
            const double seconds = CpuSeconds() - start;
            longestWall = std::max(longestWall, WallSeconds() - wall);
            longest = std::max(longest, seconds);
            total += seconds;
        }
        state.SetIterationTime(total);
        total = 0.0;
        engine::Engine::Reset();
    }
    state.counters["max_frame_ms"] = longest * 1e3;
    state.counters["max_frame_wall_ms"] = longestWall * 1e3;
    state.counters["load_ms"] = loading / static_cast<double>(state.iterations()) * 1e3;
    state.counters["load_wall_ms"] = loadingWall / static_cast<double>(state.iterations()) * 1e3;
}

// One case per scene of the build list, named after it.
const bool REGISTERED = [] {
    const auto list = app::SceneList::BuildList();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        benchmark::RegisterBenchmark(("SceneStart/" + list[static_cast<std::size_t>(i)].name).c_str(),
                                     [i](benchmark::State& state) { SceneStart(state, i); })
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
