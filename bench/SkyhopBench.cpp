// The bottle game's frame on a long level, beside a bare Bullet world holding the same bodies, and the
// level build:
//   Skyhop_Frame       the scene "Skyhop" with a 12-room assembled level, the bottle flipping from table to
//                      table (a kick every 0.9 s), 300 frames of the whole game — controllers, cameras,
//                      shadow ray, one 0.02 s step of the 3D world per frame — timed, and 300 frames of a
//                      bare btDiscreteDynamicsWorld with the level's colliders as static boxes and one
//                      dynamic box for the bottle kicked the same way (continuous detection as the bottle
//                      has it, the finish and checkpoints as no-response boxes), on the same thread in the
//                      same iteration. Each bare frame does what the game needs of Bullet: one step, the
//                      walk over every manifold point, and the shadow's ray straight down from the bottle
//                      (nearest solid hit, the bottle and the triggers left out). The bare world is tuned
//                      as the engine's is (TunedBulletWorld: static bounds set once, steps refresh only
//                      the bodies').
//   Skyhop_Build/N     WorldControl::SetupScene for an assembled level of N rooms (5, 10, 20), timed alone.
// Counters: engine_ms and bare_ms per 300 frames, ratio = engine / bare (target at most 1.3); build_ms per
// level (target under 20).
#include "BenchEngine.h"
#include "TunedBulletWorld.h"

#include "bottle/BottleControl.h"
#include "bottle/BottleResets.h"
#include "bottle/BottleSounds.h"
#include "bottle/GameData.h"
#include "bottle/SkyhopScene.h"
#include "bottle/WorldControl.h"
#include "channel/ChannelResets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr float DT = 0.02f;
constexpr int TIMED_FRAMES = 300;
constexpr int KICK_EVERY = 45;

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The scene at assembled level 3 with `rooms` catalogue rooms, after its first frames.
void BootSkyhop(int rooms) {
    channel::ChannelResets::Register();
    bottle::BottleResets::Register();
    bottle::BottleSounds::Register();
    bench::BenchEngine::Restart();
    engine::Layers::Define(8, "Ground");
    engine::Layers::Define(9, "IgnoreCollision");
    engine::Layers::Define(10, "Player");
    bottle::GameData::Instance().CurrentLevel = 0;
    engine::SceneManager::SetBuildList({{bottle::SkyhopScene::NAME, bottle::SkyhopScene::Build}});
    engine::SceneManager::LoadSceneNow(0);
    engine::PlayerLoop::RunFrame(DT);
    bottle::WorldControl* world = bottle::WorldControl::Instance();
    world->randomLevels.assign(4, {});
    for (int i = 0; i < rooms; ++i) {
        world->randomLevels[3].roomsIndexes.push_back(i % 2); // tables and stools; the finish room closes it
    }
    bottle::GameData::Instance().CurrentLevel = 3;
    world->SetupScene();
    bottle::BottleControl::Instance()->SpawnAtPosition(world->LastCheckpoint());
    engine::PlayerLoop::RunFrame(DT);
}

struct StaticBox {
    glm::vec3 centre;
    glm::vec3 half;
    bool trigger;
};

std::vector<StaticBox> LevelBoxes() {
    std::vector<StaticBox> boxes;
    std::vector<engine::BoxCollider*> all;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
        for (engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>(false)) {
            all.push_back(box);
        }
    }
    for (engine::BoxCollider* box : all) {
        if (box->gameObject().CompareTag("Player")) {
            continue;
        }
        const engine::Transform& t = box->transform();
        boxes.push_back(
            {t.position() + box->center(), box->size() * t.lossyScale() * 0.5f, box->isTrigger()});
    }
    return boxes;
}

/// The shadow's ray: the nearest solid hit below the bottle, passing through the bottle and the triggers.
struct ShadowRay final : btCollisionWorld::ClosestRayResultCallback {
    ShadowRay(const btVector3& from, const btVector3& to, const btCollisionObject* bottle)
        : ClosestRayResultCallback(from, to), bottle(bottle) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != bottle && object->hasContactResponse() &&
               ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* bottle;
};

double RunBare(const std::vector<StaticBox>& boxes, glm::vec3 start) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    bench::TunedBulletWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, 0, 0));
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    for (const StaticBox& b : boxes) {
        auto shape = std::make_unique<btBoxShape>(btVector3(b.half.x, b.half.y, b.half.z));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(b.centre.x, b.centre.y, b.centre.z)));
        if (b.trigger) {
            // The finish and the checkpoints: overlaps are found, nothing is pushed.
            object->setCollisionFlags(object->getCollisionFlags() |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        world.Place(*object);
        shapes.push_back(std::move(shape));
        statics.push_back(std::move(object));
    }
    btBoxShape bottleShape(btVector3(0.18f, 0.5f, 0.18f));
    btVector3 inertia;
    bottleShape.calculateLocalInertia(1.0f, inertia);
    btDefaultMotionState motion(
        btTransform(btQuaternion::getIdentity(), btVector3(start.x, start.y, start.z)));
    btRigidBody body(btRigidBody::btRigidBodyConstructionInfo(1.0f, &motion, &bottleShape, inertia));
    body.setActivationState(DISABLE_DEACTIVATION);
    body.setLinearFactor(btVector3(1, 1, 0));
    body.setAngularFactor(btVector3(0, 0, 1));
    // Continuous detection as the bottle has it (the engine's rule: a third and 0.4 of the smallest size).
    body.setCcdMotionThreshold(0.36f / 3.0f);
    body.setCcdSweptSphereRadius(0.36f * 0.4f);
    world.addRigidBody(&body);
    const double t0 = Seconds();
    for (int i = 0; i < TIMED_FRAMES; ++i) {
        if (i % KICK_EVERY == 0) {
            body.setLinearVelocity(btVector3(2.615f, 11.138f, 0.0f));
        }
        body.applyCentralForce(btVector3(0.0f, -25.082f, 0.0f));
        world.stepSimulation(DT, 0, DT);
        // What the engine reads back each step: the pose, and every manifold's points.
        benchmark::DoNotOptimize(body.getWorldTransform());
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                benchmark::DoNotOptimize(manifold->getContactPoint(p).getDistance());
            }
        }
        const btVector3 from = body.getWorldTransform().getOrigin();
        ShadowRay ray(from, from - btVector3(0.0f, 20.0f, 0.0f), &body);
        world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
        benchmark::DoNotOptimize(ray.m_hitPointWorld);
    }
    const double elapsed = Seconds() - t0;
    world.removeRigidBody(&body);
    for (auto& object : statics) {
        world.removeCollisionObject(object.get());
    }
    return elapsed;
}

void Skyhop_Frame(benchmark::State& state) {
    BootSkyhop(12);
    const std::vector<StaticBox> boxes = LevelBoxes();
    double engineTotal = 0.0;
    double bareTotal = 0.0;
    for (auto _ : state) {
        bottle::BottleControl* b = bottle::BottleControl::Instance();
        b->ReviveAtPosition(bottle::WorldControl::Instance()->LastCheckpoint());
        const glm::vec3 start = b->transform().position();
        const double t0 = Seconds();
        for (int i = 0; i < TIMED_FRAMES; ++i) {
            if (i % KICK_EVERY == 0) {
                b->ResetJumps();
                b->Kick();
            }
            engine::PlayerLoop::RunFrame(DT);
        }
        const double engineSeconds = Seconds() - t0;
        const double bareSeconds = RunBare(boxes, start);
        engineTotal += engineSeconds;
        bareTotal += bareSeconds;
        state.SetIterationTime(engineSeconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineTotal / n * 1e3;
    state.counters["bare_ms"] = bareTotal / n * 1e3;
    state.counters["ratio"] = bareTotal > 0.0 ? engineTotal / bareTotal : 0.0;
    state.counters["static_boxes"] = static_cast<double>(boxes.size());
}

void Skyhop_Build(benchmark::State& state) {
    BootSkyhop(static_cast<int>(state.range(0)));
    double total = 0.0;
    for (auto _ : state) {
        const double t0 = Seconds();
        bottle::WorldControl::Instance()->SetupScene();
        const double elapsed = Seconds() - t0;
        total += elapsed;
        state.SetIterationTime(elapsed);
        engine::PlayerLoop::RunFrame(DT); // the old rooms' deferred destroys
    }
    state.counters["build_ms"] = total / static_cast<double>(state.iterations()) * 1e3;
}

} // namespace

BENCHMARK(Skyhop_Frame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Skyhop_Build)->Arg(5)->Arg(10)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);
