// The physics puzzles' heaviest frame: "Cork and cup" (the pack's last level) with its cork pulled, its cup
// under the stream and its goal out of reach, so water pours at its peak for good (about 35 drops alive, a
// new one every 0.2 s, each gone in the drain or 8 s after its first trigger). Each iteration runs one
// episode of 250 fixed steps (5 s) twice, side by side:
//   engine  the whole scene (manager, drag tool, UI, sprites, the level's scripts) through
//   PlayerLoop::RunFrame
//           at the fixed dt, so one physics step per frame;
//   bare    a b2World cloned from the engine's at the episode's start (every body and fixture as it is, with
//           its pose, velocity and mass) doing the level's work by hand: a drop every 10 steps pushed out of
//           the spout, sensor begins buffered during the step and handled after it (drain: the drop goes;
//           another trigger: the drop goes 400 steps later; the cup counts it once).
// PhysicsLevels_WaterSoak pours on for ten minutes of game time from the same start and reports the frame
// cost and the drops alive in the first and in the last minute (the two must match: nothing piles up).
// PhysicsLevels_WaterPeak/0 runs the scene with every system of the program; /1 keeps only the 2D physics
// system in the loop (the scripts still run), to price the rest.
// Counters: engine_ms and bare_ms per episode, ratio = engine / bare (target at most 1.3), drops_alive at the
// episode's end on both sides, engine_us_per_frame.
#include "BenchEngine.h"

#include "channel/ChannelResets.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/runtime/Engine.h"
#include "physicslevels/GameManager.h"
#include "physicslevels/LevelWater.h"
#include "physicslevels/LevelWaterTrigger.h"
#include "physicslevels/PhysicsLevelComponents.h"
#include "physicslevels/PhysicsLevelSounds.h"
#include "physicslevels/PhysicsLevelsScene.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr float DT = 0.02f;
constexpr int EPISODE = 250;
constexpr int WARM_UP = 1500; // 30 s: the pour has reached its steady peak

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::PlayerLoop::RunFrame(DT);
    }
}

engine::GameObject* InLevel(const char* path) {
    engine::GameObject* level = physicslevels::GameManager::instance()->CurrLevel.Get();
    engine::Transform* found = level != nullptr ? level->transform().Find(path) : nullptr;
    return found != nullptr ? &found->gameObject() : nullptr;
}

/// The level at its peak, after the warm-up.
void BootPeak() {
    channel::ChannelResets::Register();
    physicslevels::PhysicsLevelSounds::Register();
    physicslevels::RegisterPhysicsLevelComponents();
    bench::BenchEngine::Restart();
    engine::PlayerPrefs::SetInt(physicslevels::GameManager::LEVEL_KEY, 11);
    engine::SceneManager::SetBuildList(
        {{physicslevels::PhysicsLevelsScene::NAME, physicslevels::PhysicsLevelsScene::Build}});
    engine::SceneManager::LoadSceneNow(0);
    Frames(1);
    InLevel("Cup/Inside")->GetComponent<physicslevels::LevelWaterTrigger>()->Num = 1 << 30;
    InLevel("Cork")->transform().SetPosition({3.6f, -5.0f, 0});
    InLevel("Cup")->transform().SetPosition({-2.4f, -4.6f, 0});
    Frames(WARM_UP);
}

// ---- the bare world ----

enum class ERole { Plain, Drop, Drain, Goal };

struct BareLevel {
    std::unique_ptr<b2World> world;
    std::map<const b2Fixture*, ERole> roles;
    std::set<b2Body*> drops;
    std::map<b2Body*, int> doomedAt; // the step a drop goes
    std::set<b2Body*> counted;
    b2FixtureDef dropFixture;
    b2CircleShape dropShape;
    b2BodyDef dropBody;
    b2Vec2 push{0, 0};
};

class BareSensors final : public b2ContactListener {
public:
    explicit BareSensors(BareLevel& level) : level_(level) {}
    void BeginContact(b2Contact* contact) override {
        begins.emplace_back(contact->GetFixtureA(), contact->GetFixtureB());
    }
    std::vector<std::pair<b2Fixture*, b2Fixture*>> begins;

    /// The step's sensor begins, as the drops' and the cup's scripts handle them.
    void AfterStep(int step) {
        std::set<b2Body*> gone;
        for (auto [a, b] : begins) {
            Handle(a, b, step, gone);
            Handle(b, a, step, gone);
        }
        begins.clear();
        for (auto it = level_.doomedAt.begin(); it != level_.doomedAt.end(); ++it) {
            if (it->second <= step) {
                gone.insert(it->first);
            }
        }
        for (b2Body* body : gone) {
            level_.drops.erase(body);
            level_.doomedAt.erase(body);
            level_.counted.erase(body);
            for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
                level_.roles.erase(f);
            }
            level_.world->DestroyBody(body);
        }
    }

private:
    void Handle(b2Fixture* drop, b2Fixture* sensor, int step, std::set<b2Body*>& gone) {
        if (!sensor->IsSensor() || Role(drop) != ERole::Drop) {
            return;
        }
        b2Body* body = drop->GetBody();
        if (Role(sensor) == ERole::Drain) {
            gone.insert(body);
            return;
        }
        level_.doomedAt.emplace(body, step + 400);
        if (Role(sensor) == ERole::Goal) {
            level_.counted.insert(body);
        }
    }
    ERole Role(const b2Fixture* f) const {
        auto it = level_.roles.find(f);
        return it == level_.roles.end() ? ERole::Plain : it->second;
    }
    BareLevel& level_;
};

ERole RoleOf(const engine::Collider2D& collider) {
    const engine::GameObject& object = collider.gameObject();
    if (object.CompareTag("Water")) {
        return ERole::Drop;
    }
    if (object.CompareTag("CleaWater")) {
        return ERole::Drain;
    }
    return object.GetComponent<physicslevels::LevelWaterTrigger>() != nullptr ? ERole::Goal : ERole::Plain;
}

/// Every body of the engine's world, copied as it stands now.
BareLevel CloneWorld() {
    BareLevel bare;
    b2World& from = engine::Physics2D::FindWorld(*engine::SceneManager::GetActiveScene())->box2d();
    bare.world = std::make_unique<b2World>(from.GetGravity());
    for (b2Body* body = from.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (!body->IsEnabled()) {
            continue;
        }
        b2BodyDef def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.linearVelocity = body->GetLinearVelocity();
        def.angularVelocity = body->GetAngularVelocity();
        def.linearDamping = body->GetLinearDamping();
        def.angularDamping = body->GetAngularDamping();
        def.gravityScale = body->GetGravityScale();
        def.fixedRotation = body->IsFixedRotation();
        def.awake = body->IsAwake();
        def.bullet = body->IsBullet();
        b2Body* copy = bare.world->CreateBody(&def);
        bool isDrop = false;
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.density = f->GetDensity();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            b2Fixture* made = copy->CreateFixture(&fd);
            const auto* collider = reinterpret_cast<const engine::Collider2D*>(f->GetUserData().pointer);
            const ERole role = collider != nullptr ? RoleOf(*collider) : ERole::Plain;
            bare.roles[made] = role;
            if (role == ERole::Drop && !isDrop) {
                isDrop = true;
                bare.dropShape = *static_cast<const b2CircleShape*>(f->GetShape());
                bare.dropFixture = fd;
                bare.dropFixture.shape = &bare.dropShape;
            }
        }
        b2MassData mass;
        body->GetMassData(&mass);
        copy->SetMassData(&mass);
        if (isDrop) {
            bare.drops.insert(copy);
        }
    }
    // A new drop starts where the spout is, pushed as the source pushes it.
    auto* water = InLevel("Tap/Spout")->GetComponent<physicslevels::LevelWater>();
    const glm::vec3 at = water->transform().position();
    const glm::vec3 right = water->transform().right();
    bare.dropBody.type = b2_dynamicBody;
    bare.dropBody.position.Set(at.x, at.y);
    bare.dropBody.linearDamping = 0.2f;
    bare.dropBody.angularDamping = 1.0f;
    bare.push = b2Vec2(physicslevels::LevelWater::PUSH * right.x, physicslevels::LevelWater::PUSH * right.y);
    return bare;
}

double RunBare(BareLevel& bare, std::size_t& alive) {
    BareSensors sensors(bare);
    bare.world->SetContactListener(&sensors);
    const double start = CpuSeconds();
    for (int step = 0; step < EPISODE; ++step) {
        if (step % 10 == 0) {
            b2Body* drop = bare.world->CreateBody(&bare.dropBody);
            b2Fixture* f = drop->CreateFixture(&bare.dropFixture);
            b2MassData mass{0.02f, {0, 0}, 0.02f * 0.5f * 0.0144f};
            drop->SetMassData(&mass);
            bare.roles[f] = ERole::Drop;
            bare.drops.insert(drop);
            drop->ApplyForceToCenter(bare.push, true);
        }
        bare.world->Step(DT, 8, 3);
        sensors.AfterStep(step);
    }
    const double seconds = CpuSeconds() - start;
    alive = bare.drops.size();
    bare.world->SetContactListener(nullptr);
    return seconds;
}

void PhysicsLevels_WaterPeak(benchmark::State& state) {
    const bool physicsOnly = state.range(0) == 1;
    double engineTotal = 0, bareTotal = 0;
    std::size_t bareAlive = 0, engineAlive = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BootPeak();
        BareLevel bare = CloneWorld();
        if (physicsOnly) {
            bench::BenchEngine::KeepOnlySystems({"Physics2D"});
        }
        state.ResumeTiming();
        const double bareSeconds = RunBare(bare, bareAlive);
        const double start = CpuSeconds();
        Frames(EPISODE);
        const double engineSeconds = CpuSeconds() - start;
        state.SetIterationTime(engineSeconds);
        engineAlive = engine::GameObject::FindGameObjectsWithTag("Water").size();
        engineTotal += engineSeconds;
        bareTotal += bareSeconds;
        state.PauseTiming();
        engine::Engine::Reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineTotal / n * 1e3;
    state.counters["bare_ms"] = bareTotal / n * 1e3;
    state.counters["ratio"] = engineTotal / bareTotal;
    state.counters["engine_us_per_frame"] = engineTotal / n / EPISODE * 1e6;
    state.counters["drops_alive_engine"] = static_cast<double>(engineAlive);
    state.counters["drops_alive_bare"] = static_cast<double>(bareAlive);
}
BENCHMARK(PhysicsLevels_WaterPeak)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

/// Ten minutes of pouring: the cost of a frame and the drops alive, first minute against last.
void PhysicsLevels_WaterSoak(benchmark::State& state) {
    constexpr int MINUTE = 3000; // frames of the fixed dt
    double first = 0, last = 0;
    std::size_t firstDrops = 0, lastDrops = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BootPeak();
        state.ResumeTiming();
        for (int minute = 0; minute < 10; ++minute) {
            std::size_t most = 0;
            const double start = CpuSeconds();
            for (int i = 0; i < MINUTE; i += 100) {
                Frames(100);
                most = std::max(most, engine::GameObject::FindGameObjectsWithTag("Water").size());
            }
            const double seconds = CpuSeconds() - start;
            if (minute == 0) {
                first = seconds;
                firstDrops = most;
            } else if (minute == 9) {
                last = seconds;
                lastDrops = most;
            }
        }
        state.SetIterationTime(first + last);
        state.PauseTiming();
        engine::Engine::Reset();
        state.ResumeTiming();
    }
    state.counters["first_minute_us_per_frame"] = first / MINUTE * 1e6;
    state.counters["last_minute_us_per_frame"] = last / MINUTE * 1e6;
    state.counters["first_minute_most_drops"] = static_cast<double>(firstDrops);
    state.counters["last_minute_most_drops"] = static_cast<double>(lastDrops);
}
BENCHMARK(PhysicsLevels_WaterSoak)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
