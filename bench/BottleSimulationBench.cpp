// The bottle game's level simulation, the solver's unit of work: the first hand-made level played from its
// recorded solution. Each iteration plays it three ways, side by side:
//   first  a fresh LevelSimulation: the level builder checks the course's templates, as the game's does;
//   later  the same simulation again: the templates have passed, the check is skipped;
//   scene  the game's whole scene "Skyhop" (game manager, cameras, shadow, screens) from its load, the same
//          taps delivered as the tap backdrop delivers them, as many frames.
// Counters: first_ms, later_ms, scene_ms per play, later_vs_scene = later / scene (the simulation should
// cost no more than the scene it stands for: at most 1), frames per play.
#include "BenchEngine.h"

#include "app/SceneList.h"
#include "bottle/BottleGameManager.h"
#include "bottle/BottleSolution.h"
#include "bottle/GameData.h"
#include "bottle/GamePlayControl.h"
#include "bottle/LevelSimulation.h"
#include "bottle/SkyhopScene.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

using bottle::LevelSimulation;

constexpr float DT = 1.0f / 60.0f;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Boot() {
    app::SceneList::RegisterResets();
    bench::BenchEngine::Restart();
    app::SceneList::DefineLayers();
}

std::optional<bottle::BottleSolution> SolutionOf(const LevelSimulation::Course& course) {
    std::ifstream in(engine::Resources::Root() / bottle::BottleSolution::PathFor(course.kind, course.name));
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    return bottle::BottleSolution::Parse(text.str(), course.name, error);
}

double PlayScene(const std::vector<long>& taps, long frames) {
    const double start = ThreadSeconds();
    bottle::GameData::Instance().CurrentLevel = 0;
    engine::SceneManager::SetBuildList({{bottle::SkyhopScene::NAME, bottle::SkyhopScene::Build}});
    engine::SceneManager::LoadSceneNow(0);
    engine::PlayerLoop::RunFrame(DT);
    long frame = 0;
    engine::PlayerLoop::AddSystem(engine::EPlayerLoopPhase::Input, "bench.taps", [&] {
        if (std::find(taps.begin(), taps.end(), frame) != taps.end()) {
            bottle::GamePlayControl::Instance()->Backdrop_PointerDown();
            bottle::BottleGameManager::Instance()->BackDropClick();
        }
    });
    for (frame = 1; frame <= frames; ++frame) {
        engine::PlayerLoop::RunFrame(DT);
    }
    engine::PlayerLoop::RemoveSystem("bench.taps");
    engine::SceneManager::UnloadAll();
    return ThreadSeconds() - start;
}

void BottleSimulation_FirstLevel(benchmark::State& state) {
    Boot();
    const LevelSimulation::Catalogue catalogue = LevelSimulation::GameCatalogue();
    const LevelSimulation::Course& course = catalogue.courses.front();
    const std::optional<bottle::BottleSolution> solution = SolutionOf(course);
    if (!solution) {
        state.SkipWithError("the first level has no readable solution");
        return;
    }
    double first = 0.0;
    double later = 0.0;
    double scene = 0.0;
    long frames = 0;
    for (auto _ : state) {
        const LevelSimulation simulation(catalogue.templates);
        const double start = ThreadSeconds();
        double t = start;
        const LevelSimulation::Result result = simulation.Run(course, solution->taps);
        first += ThreadSeconds() - t;
        t = ThreadSeconds();
        simulation.Run(course, solution->taps);
        later += ThreadSeconds() - t;
        frames = result.frame;
        scene += PlayScene(solution->taps, result.frame);
        state.SetIterationTime(ThreadSeconds() - start);
        if (result.outcome != LevelSimulation::EOutcome::Won) {
            state.SkipWithError("the recorded solution no longer wins");
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_ms"] = first / n * 1e3;
    state.counters["later_ms"] = later / n * 1e3;
    state.counters["scene_ms"] = scene / n * 1e3;
    state.counters["later_vs_scene"] = later / scene;
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BottleSimulation_FirstLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
