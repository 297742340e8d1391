// The merge game's frame with a resting pile, beside a bare Box2D world holding the same circles:
//   Merge_RestingPile/N    N pieces (100, 200, 400) settled in the game's box (its walls raised and its
//                          danger zone switched off, so a tall pile does not end the game) for 1500 frames,
//                          and on until every piece sleeps (at most 6000), then 300 frames of the whole game
//                          — the scene "GameScene" with its manager, screens, animators and one 0.02 s
//                          physics step per frame — timed; and a bare b2World with the same circles dropped
//                          at the same places (so both piles settle alike, and their broad phases hold as
//                          many contacts), the same walls, and a contact listener that buffers begin and end,
//                          folds them after the step and walks the points of every touching contact with an
//                          awake body (what the pieces' merge test reads: the engine reports no stay between
//                          two sleeping bodies, whose contact Box2D does not update), settled the same way
//                          and timed for 300 steps on the same thread in the same iteration, the two sides
//                          taking turns in chunks of 30 frames. Both sides are timed in the same state: the
//                          awake counts at the start and the end of the timed frames are reported per side.
// Counters: pieces; engine_ms and bare_ms per 300 frames, ratio = engine / bare, allocs_per_frame = heap
// allocations in the engine's timed frames over 300, engine_awake0 / bare_awake0 and engine_awake /
// bare_awake = pieces awake at the start and the end of each side's timed frames (0: the pile is at rest),
// engine_contacts / bare_contacts = Box2D contacts (touching or with overlapping boxes) when the timing
// starts. Targets: ratio at most 1.3; allocs_per_frame 0.
#include "BenchEngine.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "merge/Circle.h"
#include "merge/MergeComponents.h"
#include "merge/MergeResets.h"
#include "merge/MergeScene.h"
#include "merge/MergeSounds.h"
#include "merge/PlumGameManager.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>
#include <unordered_set>
#include <vector>

// Every heap allocation of the program is counted, so a case can tell how many its frames made. The
// replacements pair malloc with free; the compiler, seeing free after an inlined new, would warn.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float DT = 0.02f;
constexpr int SETTLE_FRAMES = 1500;
constexpr int TIMED_FRAMES = 300;
// Both sides step on past SETTLE_FRAMES until every piece sleeps (or this many), so both are timed at rest.
constexpr int MAX_SETTLE_FRAMES = 6000;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Piece {
    glm::vec2 at;
    float r;
};
struct Box {
    glm::vec2 center;
    glm::vec2 size;
};

merge::PlumGameManager* Manager() {
    return engine::GameObject::Find("PlumGameManager")->GetComponent<merge::PlumGameManager>();
}

int EngineAwake() {
    int awake = 0;
    for (merge::Circle* piece : Manager()->ActiveCircles()) {
        awake += piece->rigid->IsAwake();
    }
    return awake;
}

/// Where the i-th piece is dropped: a grid of ten columns, odd rows nudged aside so the pile tumbles.
glm::vec2 DropPoint(int i) {
    const int row = i / 10, col = i % 10;
    return {-2.5f + 0.56f * static_cast<float>(col) + 0.02f * static_cast<float>(row % 2),
            -4.2f + 0.6f * static_cast<float>(row)};
}

/// The game with n pieces of the smallest size resting in its box. The pieces are placed on a grid and
/// marked top-level, so that none merges away while the pile settles and stays (their merge test still runs
/// on every contact, every step).
void BootGame(int n) {
    merge::MergeResets::Register();
    merge::MergeSounds::Register();
    merge::RegisterMergeComponents();
    bench::BenchEngine::Restart();
    engine::SceneManager::SetBuildList({{merge::MergeScene::NAME, merge::MergeScene::Build}});
    engine::SceneManager::LoadSceneNow(0);
    engine::PlayerLoop::RunFrame(DT);
    for (const char* wall : {"WallLeft", "WallRight"}) {
        if (engine::GameObject* w = engine::GameObject::Find(wall)) {
            w->transform().SetLocalScale({1.0f, 4.0f, 1.0f}); // room above the box for 400
        }
    }
    if (engine::GameObject* lid = engine::GameObject::Find("Lid")) {
        lid->SetActive(false);
    }
    // A pile this high reaches over the red line: without the zone the game does not end while it rests.
    if (engine::GameObject* zone = engine::GameObject::Find("DangerZone")) {
        zone->SetActive(false);
    }
    auto* manager = engine::GameObject::Find("PlumGameManager")->GetComponent<merge::PlumGameManager>();
    for (int i = 0; i < n; ++i) {
        merge::Circle* piece = manager->GetCircle();
        piece->level = merge::Circle::TOP_LEVEL; // the merge test runs, and never merges
        piece->gameObject().SetActive(true);
        piece->anim->SetInteger("Level", 0);
        piece->transform().SetPosition(glm::vec3(DropPoint(i), 0.0f));
        piece->Drop();
    }
    for (int i = 0; i < SETTLE_FRAMES || (EngineAwake() > 0 && i < MAX_SETTLE_FRAMES); ++i) {
        engine::PlayerLoop::RunFrame(DT);
    }
}

/// The game's pieces as circles dropped where the game's were: same places, same sizes.
std::vector<Piece> Pieces() {
    std::vector<Piece> out;
    for (merge::Circle* piece : Manager()->ActiveCircles()) {
        out.push_back({DropPoint(static_cast<int>(out.size())), 0.5f * piece->transform().localScale().x});
    }
    return out;
}

// The game's walls and floor as world boxes (the template's colliders, walls raised as in BootGame).
std::vector<Box> Boxes() {
    return {{{0.0f, -6.1f}, {7.0f, 3.0f}}, {{-4.4f, 2.5f}, {3.0f, 64.0f}}, {{4.4f, 2.5f}, {3.0f, 64.0f}}};
}

class BareContacts final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { events_.push_back({Key(contact), true}); }
    void EndContact(b2Contact* contact) override { events_.push_back({Key(contact), false}); }
    void AfterStep(b2World& world) {
        for (const auto& [key, begin] : events_) {
            begin ? (void)touching_.insert(key) : (void)touching_.erase(key);
        }
        events_.clear();
        for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
            if (c->IsTouching() &&
                (c->GetFixtureA()->GetBody()->IsAwake() || c->GetFixtureB()->GetBody()->IsAwake())) {
                b2WorldManifold manifold;
                c->GetWorldManifold(&manifold);
                points += c->GetManifold()->pointCount;
                benchmark::DoNotOptimize(manifold);
            }
        }
    }
    long points = 0;

private:
    static std::uint64_t Key(b2Contact* c) {
        return reinterpret_cast<std::uintptr_t>(c->GetFixtureA()) * 0x9E3779B97F4A7C15ull ^
               reinterpret_cast<std::uintptr_t>(c->GetFixtureB());
    }
    std::vector<std::pair<std::uint64_t, bool>> events_;
    std::unordered_set<std::uint64_t> touching_;
};

/// The same circles dropped at the same places in a bare world, with the game's walls and floor.
class BareWorld {
public:
    explicit BareWorld(const std::vector<Piece>& pieces) : world_(b2Vec2(0.0f, -9.81f)) {
        world_.SetContactListener(&contacts_);
        bool floor = true; // the floor grips (0.4), the walls do not (0)
        for (const Box& box : Boxes()) {
            b2BodyDef def;
            def.position.Set(box.center.x, box.center.y);
            b2PolygonShape shape;
            shape.SetAsBox(box.size.x / 2, box.size.y / 2);
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.friction = floor ? 0.4f : 0.0f;
            world_.CreateBody(&def)->CreateFixture(&fixture);
            floor = false;
        }
        for (const Piece& p : pieces) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(p.at.x, p.at.y);
            def.linearDamping = 0.2f;
            def.angularDamping = 2.0f;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape shape;
            shape.m_radius = p.r;
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.friction = 0.3f;
            fixture.restitution = 0.1f;
            fixture.density = 1.0f / (3.14159265f * p.r * p.r); // 1 kg, as the pieces
            body->CreateFixture(&fixture);
        }
    }
    /// Steps as the game's pile was settled.
    void Settle() {
        for (int i = 0; i < SETTLE_FRAMES || (Awake() > 0 && i < MAX_SETTLE_FRAMES); ++i) {
            Step();
        }
    }
    void Step() {
        world_.Step(DT, engine::Physics2D::velocityIterations(), engine::Physics2D::positionIterations());
        contacts_.AfterStep(world_);
    }
    int Awake() const {
        int n = 0;
        for (const b2Body* b = world_.GetBodyList(); b != nullptr; b = b->GetNext()) {
            n += b->GetType() == b2_dynamicBody && b->IsAwake();
        }
        return n;
    }
    int ContactCount() const { return world_.GetContactCount(); }

private:
    b2World world_;
    BareContacts contacts_;
};

// The timed frames go in chunks, the two sides taking turns, so a change in the machine's speed while
// the case runs (another process, the clock) falls on both alike.
constexpr int CHUNK_FRAMES = 30;

void BM_Merge_RestingPile(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double engineSeconds = 0, bareSeconds = 0;
    long allocs = 0;
    int rounds = 0;
    int pieces = 0, engineAwakeAtStart = 0, engineAwake = 0, bareAwakeAtStart = 0, bareAwake = 0;
    int engineContacts = 0, bareContacts = 0;
    for (auto _ : state) {
        BootGame(n);
        const std::vector<Piece> placed = Pieces();
        pieces = static_cast<int>(placed.size());
        engineAwakeAtStart = EngineAwake();
        engineContacts = engine::SceneManager::GetActiveScene()
                             ->Extension<engine::PhysicsWorld2D>()
                             .box2d()
                             .GetContactCount();
        BareWorld bare(placed);
        bare.Settle();
        bareAwakeAtStart = bare.Awake();
        bareContacts = bare.ContactCount();
        double engineTime = 0, bareTime = 0;
        for (int done = 0; done < TIMED_FRAMES; done += CHUNK_FRAMES) {
            const long before = allocations.load();
            double start = ThreadSeconds();
            for (int i = 0; i < CHUNK_FRAMES; ++i) {
                engine::PlayerLoop::RunFrame(DT);
            }
            engineTime += ThreadSeconds() - start;
            allocs += allocations.load() - before;
            start = ThreadSeconds();
            for (int i = 0; i < CHUNK_FRAMES; ++i) {
                bare.Step();
            }
            bareTime += ThreadSeconds() - start;
        }
        engineAwake = EngineAwake();
        bareAwake = bare.Awake();
        engine::Engine::Reset();
        engineSeconds += engineTime;
        bareSeconds += bareTime;
        ++rounds;
        state.SetIterationTime(engineTime);
    }
    state.counters["pieces"] = pieces;
    state.counters["engine_ms"] = engineSeconds * 1000 / rounds;
    state.counters["bare_ms"] = bareSeconds * 1000 / rounds;
    state.counters["ratio"] = engineSeconds / bareSeconds;
    state.counters["engine_awake0"] = engineAwakeAtStart;
    state.counters["engine_awake"] = engineAwake;
    state.counters["bare_awake0"] = bareAwakeAtStart;
    state.counters["bare_awake"] = bareAwake;
    state.counters["engine_contacts"] = engineContacts;
    state.counters["bare_contacts"] = bareContacts;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / (rounds * TIMED_FRAMES);
}
BENCHMARK(BM_Merge_RestingPile)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
