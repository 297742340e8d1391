// 2D physics frame cost: circles piling in a box. Each case runs the same episode twice in one iteration:
// through the engine (a scene of GameObjects with Rigidbody2D and CircleCollider2D, PlayerLoop::RunFrame at
// the fixed dt, so exactly one fixed step per frame with sync, write-back and contact callbacks) and through
// a bare b2World holding the same bodies created in the same order. Manual time is the engine's thread CPU
// time.
// Counters: engine_ms and bare_ms per episode, ratio = engine / bare, us_per_circle_step for the engine,
// max_drift = largest distance between a circle's engine and bare positions at the end (0 when both did the
// same work).
// PileScripted gives every circle a script that reads its stays, so every touching pair is delivered.
// Targets: ratio at most 1.25 at 200 and 800 circles; us_per_circle_step at 800 at most 1.5 × that at 50.
// CoreLoop/N prices the engine loop alone: the same objects and components with the physics system removed.
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <ctime>
#include <vector>

namespace {

constexpr float DT = 0.02f;
constexpr int EPISODE_STEPS = 200; // 4 s: the highest circles of the 800 have landed and the pile settles
constexpr float RADIUS = 0.25f;
constexpr int COLUMNS = 20;
constexpr float BOX_WIDTH = 11.0f;

// The layout both worlds use: walls and floor, then circles on a grid with a little deterministic jitter.
struct Wall {
    glm::vec2 center;
    glm::vec2 size;
};
std::vector<Wall> Walls() {
    return {{{0.0f, -0.5f}, {BOX_WIDTH + 2.0f, 1.0f}},
            {{-BOX_WIDTH / 2 - 0.5f, 15.0f}, {1.0f, 31.0f}},
            {{BOX_WIDTH / 2 + 0.5f, 15.0f}, {1.0f, 31.0f}}};
}
glm::vec2 CircleStart(int i) {
    const int row = i / COLUMNS, col = i % COLUMNS;
    const float jitter = 0.05f * std::sin(static_cast<float>(i) * 12.9898f);
    return {-BOX_WIDTH / 2 + 0.5f + static_cast<float>(col) * 0.5f + jitter,
            1.0f + static_cast<float>(row) * 0.55f};
}

// Thread CPU time, not wall time: the build machines are shared, and preemption would land on whichever
// world happened to be running.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// ---- the engine ----

// A game script on every circle that reads each stay (as the merge game's pieces do).
class StayReader : public engine::Component {
public:
    void OnCollisionStay2D(const engine::Collision2D& collision) override {
        touching += collision.contactCount();
    }
    long touching = 0;
};

void BuildPile(int circles, bool scripted) {
    for (const Wall& w : Walls()) {
        auto* go = engine::GameObject::Create("Wall");
        go->transform().SetPosition({w.center, 0.0f});
        go->AddComponent<engine::BoxCollider2D>(w.size);
    }
    for (int i = 0; i < circles; ++i) {
        auto* go = engine::GameObject::Create("Circle");
        go->transform().SetPosition({CircleStart(i), 0.0f});
        go->AddComponent<engine::Rigidbody2D>();
        go->AddComponent<engine::CircleCollider2D>(RADIUS);
        if (scripted) {
            go->AddComponent<StayReader>();
        }
    }
}

void BootScene(int circles, bool physics, bool scripted = false) {
    engine::PlayerLoop::Reset();
    engine::Layers::Reset();
    engine::Physics2D::ResetSettings();
    engine::Physics2D::Install();
    engine::SceneManager::SetBuildList({{"Pile", [=](engine::Scene&) { BuildPile(circles, scripted); }}});
    engine::SceneManager::LoadSceneNow(0);
    if (!physics) {
        engine::PlayerLoop::RemoveSystem("Physics2D"); // after the load: the world installs it when made
    }
    engine::PlayerLoop::RunFrame(DT); // builds the fixtures and takes the first step, untimed as in bare
}

double RunEngine(int circles, bool scripted, std::vector<glm::vec2>& finalPositions) {
    BootScene(circles, true, scripted);
    const double start = ThreadSeconds();
    for (int i = 0; i < EPISODE_STEPS; ++i) {
        engine::PlayerLoop::RunFrame(DT);
    }
    const double seconds = ThreadSeconds() - start;
    finalPositions.clear();
    for (const auto& object : engine::SceneManager::GetActiveScene()->objects()) {
        if (object->name() == "Circle") {
            finalPositions.emplace_back(object->transform().position());
        }
    }
    engine::PlayerLoop::Reset();
    return seconds;
}

// ---- bare Box2D, mirroring what the engine does: bodies when the rigidbodies wake, then static bodies
// and fixtures in collider order, mass fixed at 1 kg ----

double RunBare(int circles, std::vector<glm::vec2>& finalPositions) {
    b2World world(b2Vec2(0.0f, -9.81f));
    std::vector<b2Body*> bodies;
    for (int i = 0; i < circles; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        const glm::vec2 p = CircleStart(i);
        def.position.Set(p.x, p.y);
        def.angularDamping = 0.05f;
        b2Body* body = world.CreateBody(&def);
        body->ResetMassData();
        b2MassData md;
        body->GetMassData(&md);
        md.I = 0.0f;
        md.mass = 1.0f;
        body->SetMassData(&md);
        bodies.push_back(body);
    }
    for (const Wall& w : Walls()) {
        b2BodyDef def;
        def.position.Set(w.center.x, w.center.y);
        b2Body* body = world.CreateBody(&def);
        // The corners in BoxCollider2D's order, so Box2D builds the very same polygon.
        const glm::vec2 h = w.size * 0.5f;
        const b2Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        b2PolygonShape box;
        box.Set(corners, 4);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0.4f;
        fd.density = 1.0f;
        body->CreateFixture(&fd);
    }
    for (b2Body* body : bodies) {
        b2CircleShape circle;
        circle.m_radius = RADIUS;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.friction = 0.4f;
        fd.density = 1.0f;
        body->CreateFixture(&fd);
        body->ResetMassData();
        b2MassData md;
        body->GetMassData(&md);
        md.I *= 1.0f / md.mass;
        md.mass = 1.0f;
        body->SetMassData(&md);
    }
    world.Step(DT, 8, 3); // the untimed first step, as in the engine
    const double start = ThreadSeconds();
    for (int i = 0; i < EPISODE_STEPS; ++i) {
        world.Step(DT, 8, 3);
    }
    const double seconds = ThreadSeconds() - start;
    finalPositions.clear();
    for (b2Body* body : bodies) {
        finalPositions.emplace_back(body->GetPosition().x, body->GetPosition().y);
    }
    return seconds;
}

void RunPile(benchmark::State& state, bool scripted) {
    const int circles = static_cast<int>(state.range(0));
    double engineTotal = 0, bareTotal = 0, drift = 0;
    std::vector<glm::vec2> enginePositions, barePositions;
    for (auto _ : state) {
        const double bare = RunBare(circles, barePositions);
        const double ours = RunEngine(circles, scripted, enginePositions);
        state.SetIterationTime(ours);
        engineTotal += ours;
        bareTotal += bare;
        for (std::size_t i = 0; i < barePositions.size() && i < enginePositions.size(); ++i) {
            drift = std::max(drift, static_cast<double>(glm::length(barePositions[i] - enginePositions[i])));
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineTotal / n * 1e3;
    state.counters["bare_ms"] = bareTotal / n * 1e3;
    state.counters["ratio"] = engineTotal / bareTotal;
    state.counters["us_per_circle_step"] = engineTotal / n / EPISODE_STEPS / circles * 1e6;
    state.counters["bare_us_per_circle_step"] = bareTotal / n / EPISODE_STEPS / circles * 1e6;
    state.counters["max_drift"] = drift;
}
void Physics2D_Pile(benchmark::State& state) {
    RunPile(state, false);
}
void Physics2D_PileScripted(benchmark::State& state) {
    RunPile(state, true);
}
BENCHMARK(Physics2D_Pile)->Arg(50)->Arg(200)->Arg(800)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Physics2D_PileScripted)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void CoreLoop(benchmark::State& state) {
    const int circles = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        BootScene(circles, false);
        state.ResumeTiming();
        for (int i = 0; i < EPISODE_STEPS; ++i) {
            engine::PlayerLoop::RunFrame(DT);
        }
        state.PauseTiming();
        engine::PlayerLoop::Reset();
        engine::Physics2D::Install();
        state.ResumeTiming();
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * EPISODE_STEPS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CoreLoop)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

} // namespace
