// Player loop dispatch against a plain loop of virtual calls over the same components, in the same run.
// A scene of N objects, each with one component whose Update and LateUpdate are empty:
//   PlayerLoop_RunFrame  one whole frame with no systems installed and no fixed step due: the Update and
//                        LateUpdate passes plus the frame's fixed costs (time, message queue, starts,
//                        coroutines, delayed calls, destroys, scene load check)
//   PlainVirtualLoop     c->Update(); c->LateUpdate(); over the same components, in the same order
// Target: PlayerLoop_RunFrame at most 1.5 × PlainVirtualLoop at 1,000 and at 10,000 components.
#include "BenchEngine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class EmptyBehaviour final : public engine::Component {
public:
    void Update() override {}
    void LateUpdate() override {}
};

// The scene of `count` objects with one EmptyBehaviour each, built on first use and kept, so that both
// loops of one size run over the very same objects in the same places in memory (heap layout alone moves
// these figures by more than the difference measured). Fixed steps are pushed out of reach so that a frame
// holds exactly the two dispatch passes.
const std::vector<engine::Component*>& SharedScene(int count) {
    static int builtCount = -1;
    static std::vector<engine::Component*> components;
    if (builtCount == count) {
        return components;
    }
    bench::BenchEngine::Restart();
    bench::BenchEngine::KeepOnlySystems({}); // the dispatch alone
    engine::Time::SetFixedDeltaTime(1e9f);
    components.clear();
    components.reserve(static_cast<std::size_t>(count));
    engine::SceneManager::SetBuildList({{"Bench", [count](engine::Scene&) {
                                             for (int i = 0; i < count; ++i) {
                                                 auto* go = engine::GameObject::Create("Object");
                                                 components.push_back(go->AddComponent<EmptyBehaviour>());
                                             }
                                         }}});
    engine::SceneManager::LoadSceneNow(0);
    engine::PlayerLoop::RunFrame(1.0f / 60.0f); // starts them
    builtCount = count;
    return components;
}

void BM_PlayerLoop_RunFrame(benchmark::State& state) {
    SharedScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    const auto& components = SharedScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(components.data());
        for (engine::Component* c : components) {
            c->Update();
        }
        for (engine::Component* c : components) {
            c->LateUpdate();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Sizes interleaved, so each scene is built once for the two loops that share it. The empty frame is the
// frame's fixed cost, for reading the figures.
BENCHMARK(BM_PlayerLoop_RunFrame)->Arg(0);
BENCHMARK(BM_PlayerLoop_RunFrame)->Arg(1000);
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000);
BENCHMARK(BM_PlayerLoop_RunFrame)->Arg(10000);
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000);
