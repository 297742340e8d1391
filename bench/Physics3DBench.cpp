// 3D physics frame cost: a room of 40 static furniture boxes with dynamic boxes falling into it. Each case
// runs the same episode twice in one iteration: through the engine (a scene of GameObjects with Rigidbody
// and BoxCollider, PlayerLoop::RunFrame at the fixed dt, so exactly one fixed step per frame with sync,
// write-back and contact diffing) and through a bare btDiscreteDynamicsWorld holding the same bodies,
// added in the same order, tuned as the engine's is (TunedBulletWorld: the furniture's bounds are set once,
// each step refreshes only the bodies'). Manual time is the engine's thread CPU time.
// The bare world does what any game on Bullet must to hear about contacts: after each step it walks the
// dispatcher's manifolds, keeps the pairs with a point within the contact offset, and diffs them against
// the step before into begins and ends; with scripts that read stays it also reads every touching point.
// Room/1 is one bouncing box among the furniture; Room/300 a rain of 300 boxes; RoomScripted/300 gives every
// box a script that reads its stays, so every touching pair is delivered.
// Counters: engine_ms and bare_ms per episode, ratio = engine / bare (target at most 1.25), enters per
// episode on both sides (the same when both saw the same contacts), max_drift = largest distance between a
// box's engine and bare positions at the end (0: both did the same work); loop_ms = the same engine frames
// with the physics system taken out, and physics_ratio = (engine − loop) / bare, the physics layer's own
// cost beside bare Bullet.
#include "BenchEngine.h"
#include "TunedBulletWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr float DT = 0.02f;
constexpr int EPISODE_STEPS = 200; // 4 s: the rain lands and mostly settles
constexpr float BOX = 0.5f;
constexpr float CONTACT_OFFSET = 0.01f; // what the engine counts as touching

struct Piece {
    glm::vec3 center;
    glm::vec3 size;
};

// Floor, four walls and 35 pieces of furniture (tables, shelves, a sofa's blocks) in a 12 m room.
std::vector<Piece> Furniture() {
    std::vector<Piece> out = {{{0.0f, -0.5f, 0.0f}, {12.0f, 1.0f, 12.0f}},
                              {{-6.5f, 2.0f, 0.0f}, {1.0f, 5.0f, 12.0f}},
                              {{6.5f, 2.0f, 0.0f}, {1.0f, 5.0f, 12.0f}},
                              {{0.0f, 2.0f, -6.5f}, {14.0f, 5.0f, 1.0f}},
                              {{0.0f, 2.0f, 6.5f}, {14.0f, 5.0f, 1.0f}}};
    for (int i = 0; i < 35; ++i) {
        const float x = -5.0f + static_cast<float>(i % 7) * 1.65f;
        const float z = -4.5f + static_cast<float>(i / 7) * 2.2f;
        const float h = 0.3f + 0.25f * static_cast<float>((i * 7) % 5);
        const float w = 0.6f + 0.15f * static_cast<float>((i * 3) % 4);
        out.push_back({{x, h * 0.5f, z}, {w, h, w * 1.3f}});
    }
    return out;
}

glm::vec3 BoxStart(int i, int count) {
    if (count == 1) {
        return {0.3f, 4.0f, 0.2f};
    }
    const int layer = i / 100, row = (i / 10) % 10, col = i % 10;
    const float jitter = 0.05f * std::sin(static_cast<float>(i) * 12.9898f);
    return {-4.5f + static_cast<float>(col) * 1.0f + jitter, 3.0f + static_cast<float>(layer) * 1.2f,
            -4.5f + static_cast<float>(row) * 1.0f - jitter};
}

float Bounciness(int count) {
    return count == 1 ? 0.8f : 0.0f; // the lone box bounces around the furniture
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// ---- the engine ----

class StayReader : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision&) override { ++enters; }
    void OnCollisionStay(const engine::Collision& collision) override {
        touching += collision.contactCount();
    }
    long enters = 0;
    long touching = 0;
};

void BuildRoom(int count, bool scripted) {
    for (const Piece& p : Furniture()) {
        auto* go = engine::GameObject::Create("Furniture");
        go->transform().SetPosition(p.center);
        go->AddComponent<engine::BoxCollider>(p.size);
    }
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("Box");
        go->transform().SetPosition(BoxStart(i, count));
        // No angular drag and no spin cap: the bare world has neither, so both simulate the very same boxes.
        engine::RigidbodyDef def;
        def.angularDrag = 0.0f;
        def.maxAngularVelocity = 1.0e4f;
        go->AddComponent<engine::Rigidbody>(def);
        auto* collider = go->AddComponent<engine::BoxCollider>(glm::vec3(BOX));
        collider->SetMaterial({0.6f, Bounciness(count)});
        if (scripted) {
            go->AddComponent<StayReader>();
        }
    }
}

double RunEngine(int count, bool scripted, std::vector<glm::vec3>& finalPositions, long& enters,
                 bool physics = true) {
    bench::BenchEngine::Restart();
    bench::BenchEngine::KeepOnlySystems({"Physics3D"}); // the bare side has no UI or tweens either
    engine::SceneManager::SetBuildList({{"Room", [=](engine::Scene&) { BuildRoom(count, scripted); }}});
    engine::SceneManager::LoadSceneNow(0);
    engine::PlayerLoop::RunFrame(DT); // builds the bodies and takes the first step, untimed as in bare
    if (!physics) {
        engine::PlayerLoop::RemoveSystem("Physics3D"); // the loop alone: the same objects, no physics
    }
    const double start = ThreadSeconds();
    for (int i = 0; i < EPISODE_STEPS; ++i) {
        engine::PlayerLoop::RunFrame(DT);
    }
    const double seconds = ThreadSeconds() - start;
    finalPositions.clear();
    enters = 0;
    for (const auto& object : engine::SceneManager::GetActiveScene()->objects()) {
        if (object->name() == "Box") {
            finalPositions.push_back(object->transform().position());
            if (const auto* reader = object->GetComponent<StayReader>()) {
                enters += reader->enters;
            }
        }
    }
    engine::Engine::Reset();
    return seconds;
}

// ---- bare Bullet ----

btScalar Friction(const btCollisionObject* a, const btCollisionObject* b) {
    return std::sqrt(std::max(a->getFriction() * b->getFriction(), btScalar(0)));
}
btScalar Restitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

// The contact walk: touching pairs after each step, sorted, diffed against the step before.
class BareContacts {
public:
    void AfterStep(btCollisionDispatcher& dispatcher, bool stays) {
        now_.clear();
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            int touching = 0;
            for (int j = 0; j < m->getNumContacts(); ++j) {
                if (m->getContactPoint(j).getDistance() <= CONTACT_OFFSET) {
                    ++touching;
                }
            }
            if (touching == 0) {
                continue;
            }
            const auto a = reinterpret_cast<std::uintptr_t>(m->getBody0());
            const auto b = reinterpret_cast<std::uintptr_t>(m->getBody1());
            now_.push_back({std::min(a, b), std::max(a, b), Scripts(m)});
            if (stays) {
                for (int j = 0; j < m->getNumContacts(); ++j) {
                    const btManifoldPoint& p = m->getContactPoint(j);
                    if (p.getDistance() <= CONTACT_OFFSET) {
                        benchmark::DoNotOptimize(p.getPositionWorldOnA() + p.getPositionWorldOnB());
                        benchmark::DoNotOptimize(p.m_normalWorldOnB);
                        points += Scripts(m);
                    }
                }
            }
        }
        std::sort(now_.begin(), now_.end());
        std::size_t k = 0;
        for (const Key& key : now_) {
            while (k < before_.size() && before_[k] < key) {
                ++k; // ended
            }
            if (k == before_.size() || !(before_[k] == key)) {
                enters += key.receivers;
            }
        }
        before_.swap(now_);
    }
    long enters = 0;
    long points = 0;

private:
    struct Key {
        std::uintptr_t a, b;
        int receivers; // boxes in the pair (furniture has no script)
        bool operator<(const Key& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Key& o) const { return a == o.a && b == o.b; }
    };
    static int Scripts(const btPersistentManifold* m) {
        return (m->getBody0()->isStaticObject() ? 0 : 1) + (m->getBody1()->isStaticObject() ? 0 : 1);
    }
    std::vector<Key> now_, before_;
};

double RunBare(int count, bool stays, std::vector<glm::vec3>& finalPositions, long& enters) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    bench::TunedBulletWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    gCalculateCombinedFrictionCallback = &Friction;
    gCalculateCombinedRestitutionCallback = &Restitution;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    for (const Piece& p : Furniture()) {
        const glm::vec3 h = p.size * 0.5f;
        auto shape = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
        shape->setMargin(std::min(0.04f, std::min({h.x, h.y, h.z}) * 0.2f));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(p.center.x, p.center.y, p.center.z)));
        object->setFriction(0.6f);
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        world.Place(*object);
        shapes.push_back(std::move(shape));
        statics.push_back(std::move(object));
    }
    auto boxShape = std::make_unique<btBoxShape>(btVector3(BOX * 0.5f, BOX * 0.5f, BOX * 0.5f));
    boxShape->setMargin(std::min(0.04f, BOX * 0.5f * 0.2f));
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < count; ++i) {
        btVector3 inertia;
        boxShape->calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, boxShape.get(), inertia);
        const glm::vec3 p = BoxStart(i, count);
        info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
        info.m_friction = 0.6f;
        info.m_restitution = Bounciness(count);
        auto body = std::make_unique<btRigidBody>(info);
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
    }
    BareContacts contacts;
    world.stepSimulation(DT, 0, DT); // the untimed first step, as in the engine
    contacts.AfterStep(dispatcher, stays);
    const double start = ThreadSeconds();
    for (int i = 0; i < EPISODE_STEPS; ++i) {
        world.stepSimulation(DT, 0, DT);
        contacts.AfterStep(dispatcher, stays);
    }
    const double seconds = ThreadSeconds() - start;
    enters = contacts.enters;
    finalPositions.clear();
    for (const auto& body : bodies) {
        const btVector3& o = body->getWorldTransform().getOrigin();
        finalPositions.emplace_back(o.x(), o.y(), o.z());
    }
    for (const auto& body : bodies) {
        world.removeRigidBody(body.get());
    }
    for (const auto& object : statics) {
        world.removeCollisionObject(object.get());
    }
    return seconds;
}

void RunRoom(benchmark::State& state, bool scripted) {
    const int count = static_cast<int>(state.range(0));
    double engineTotal = 0, bareTotal = 0, loopTotal = 0, drift = 0;
    long engineEnters = 0, bareEnters = 0;
    std::vector<glm::vec3> enginePositions, barePositions;
    for (auto _ : state) {
        const double bare = RunBare(count, scripted, barePositions, bareEnters);
        const double ours = RunEngine(count, scripted, enginePositions, engineEnters);
        long unused = 0;
        std::vector<glm::vec3> still;
        loopTotal += RunEngine(count, scripted, still, unused, false);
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
    // The engine's frame without its physics system, and the ratio with that loop cost taken out.
    state.counters["loop_ms"] = loopTotal / n * 1e3;
    state.counters["physics_ratio"] = (engineTotal - loopTotal) / bareTotal;
    state.counters["max_drift"] = drift;
    if (scripted) {
        state.counters["engine_enters"] = static_cast<double>(engineEnters);
        state.counters["bare_enters"] = static_cast<double>(bareEnters);
    }
}
void Physics3D_Room(benchmark::State& state) {
    RunRoom(state, false);
}
void Physics3D_RoomScripted(benchmark::State& state) {
    RunRoom(state, true);
}
BENCHMARK(Physics3D_Room)->Arg(1)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Physics3D_RoomScripted)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
