// 2D physics frame cost: circles piling in a box. Each case runs the same episode twice in one iteration:
// through the engine (a scene of GameObjects with Rigidbody2D and CircleCollider2D, PlayerLoop::RunFrame at
// the fixed dt, so exactly one fixed step per frame with sync, write-back and contact callbacks) and through
// a bare b2World holding the same bodies created in the same order. Manual time is the engine's thread CPU
// time.
// The bare world does what any game on Box2D must to hear about contacts: a listener buffers begin and end
// during the step (no game code may run inside it) and, after the step, folds them into the set of touching
// fixture pairs; with scripts that read stays it also walks the touching contacts and reads their points.
// Counters: engine_ms and bare_ms per episode, ratio = engine / bare, us_per_circle_step for the engine,
// max_drift = largest distance between a circle's engine and bare positions at the end (0 when both did the
// same work); engine_enters and bare_enters per episode with scripts (the same when both saw the same
// contacts). PileScripted gives every circle a script that reads its stays, so every touching pair is
// delivered. Targets: ratio at most 1.25 at 200 and 800 circles; us_per_circle_step at 800 at most 1.5 × that
// at 50. CoreLoop/N prices the engine loop alone: the same objects and components with the physics system
// removed.
#include "BenchEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <unordered_set>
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
    void OnCollisionEnter2D(const engine::Collision2D&) override { ++enters; }
    void OnCollisionStay2D(const engine::Collision2D& collision) override {
        touching += collision.contactCount();
    }
    long enters = 0;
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
    bench::BenchEngine::Restart();
    bench::BenchEngine::KeepOnlySystems({"Physics2D"}); // the bare side has no UI or tweens either
    engine::SceneManager::SetBuildList({{"Pile", [=](engine::Scene&) { BuildPile(circles, scripted); }}});
    engine::SceneManager::LoadSceneNow(0);
    if (!physics) {
        engine::PlayerLoop::RemoveSystem("Physics2D"); // after the load: the world installs it when made
    }
    engine::PlayerLoop::RunFrame(DT); // builds the fixtures and takes the first step, untimed as in bare
}

// enters: the collision enters the circles' scripts received over the episode, counted at each end
// (only with scripts).
double RunEngine(int circles, bool scripted, std::vector<glm::vec2>& finalPositions, long& enters) {
    BootScene(circles, true, scripted);
    const double start = ThreadSeconds();
    for (int i = 0; i < EPISODE_STEPS; ++i) {
        engine::PlayerLoop::RunFrame(DT);
    }
    const double seconds = ThreadSeconds() - start;
    finalPositions.clear();
    enters = 0;
    for (const auto& object : engine::SceneManager::GetActiveScene()->objects()) {
        if (object->name() == "Circle") {
            finalPositions.emplace_back(object->transform().position());
            if (const auto* reader = object->GetComponent<StayReader>()) {
                enters += reader->enters;
            }
        }
    }
    engine::Engine::Reset();
    return seconds;
}

// ---- bare Box2D, mirroring what the engine does: bodies when the rigidbodies wake, then static bodies
// and fixtures in collider order, mass fixed at 1 kg ----

// Contact delivery on bare Box2D: begin and end buffered inside the step, folded into the touching pairs
// after it; with stays, every touching contact's points are read after each step as well.
class BareContacts final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        events_.push_back(
            {Key(contact), true, Scripts(contact->GetFixtureA()) + Scripts(contact->GetFixtureB())});
    }
    void EndContact(b2Contact* contact) override { events_.push_back({Key(contact), false, 0}); }

    void AfterStep(b2World& world, bool stays) {
        for (const Change& change : events_) {
            if (change.begin) {
                touching_.insert(change.key);
                enters += change.receivers;
            } else {
                touching_.erase(change.key);
            }
        }
        events_.clear();
        if (!stays) {
            return;
        }
        for (b2Contact* contact = world.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
            if (!contact->IsTouching()) {
                continue;
            }
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // Each circle's script reads the pair, so both sides count its points.
            points += 2L * contact->GetManifold()->pointCount;
            benchmark::DoNotOptimize(manifold);
        }
    }

    long enters = 0; // what the circles' scripts would hear: a begin counts once per circle in it
    long points = 0; // contact points read in stays, counted per side

private:
    struct Change {
        std::uint64_t key;
        bool begin;
        int receivers; // circles in the pair (walls have no script)
    };
    static int Scripts(const b2Fixture* fixture) {
        return fixture->GetBody()->GetType() == b2_dynamicBody ? 1 : 0;
    }
    static std::uint64_t Key(b2Contact* contact) {
        const auto a = reinterpret_cast<std::uintptr_t>(contact->GetFixtureA());
        const auto b = reinterpret_cast<std::uintptr_t>(contact->GetFixtureB());
        return static_cast<std::uint64_t>(std::min(a, b)) * 0x9E3779B97F4A7C15ull ^ std::max(a, b);
    }
    std::vector<Change> events_;
    std::unordered_set<std::uint64_t> touching_;
};

// enters: what the circles' scripts would have heard of begins over the episode, as RunEngine counts them.
double RunBare(int circles, bool stays, std::vector<glm::vec2>& finalPositions, long& enters) {
    b2World world(b2Vec2(0.0f, -9.81f));
    BareContacts contacts;
    world.SetContactListener(&contacts);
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
    contacts.AfterStep(world, stays);
    const double start = ThreadSeconds();
    for (int i = 0; i < EPISODE_STEPS; ++i) {
        world.Step(DT, 8, 3);
        contacts.AfterStep(world, stays);
    }
    const double seconds = ThreadSeconds() - start;
    enters = contacts.enters;
    finalPositions.clear();
    for (b2Body* body : bodies) {
        finalPositions.emplace_back(body->GetPosition().x, body->GetPosition().y);
    }
    return seconds;
}

void RunPile(benchmark::State& state, bool scripted) {
    const int circles = static_cast<int>(state.range(0));
    double engineTotal = 0, bareTotal = 0, drift = 0;
    long engineEnters = 0, bareEnters = 0;
    std::vector<glm::vec2> enginePositions, barePositions;
    for (auto _ : state) {
        const double bare = RunBare(circles, scripted, barePositions, bareEnters);
        const double ours = RunEngine(circles, scripted, enginePositions, engineEnters);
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
    if (scripted) {
        state.counters["engine_enters"] = static_cast<double>(engineEnters);
        state.counters["bare_enters"] = static_cast<double>(bareEnters);
    }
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
    double frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        BootScene(circles, false);
        state.ResumeTiming();
        const double start = ThreadSeconds();
        for (int i = 0; i < EPISODE_STEPS; ++i) {
            engine::PlayerLoop::RunFrame(DT);
        }
        frames += ThreadSeconds() - start;
        state.PauseTiming();
        engine::Engine::Reset();
        state.ResumeTiming();
    }
    // A plain number: a rate counter would print seconds per frame, whatever the counter is called.
    state.counters["us_per_frame"] = frames / static_cast<double>(state.iterations()) / EPISODE_STEPS * 1e6;
}
BENCHMARK(CoreLoop)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

} // namespace
