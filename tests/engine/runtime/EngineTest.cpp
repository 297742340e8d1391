/*
 * Checks that the engine's global state can be reset, nested and stopped without one run leaking
 * into the next. The reset cases work from tables: each row changes a static or subscribes to an
 * event, proves that this took effect, calls Engine::Reset and looks again. The other cases cover
 * the systems found in the frame after a start, a second Start inside the fixture's own, and a
 * preferences file that cannot be opened. They rely on TestWorld having started the engine before
 * the body runs.
 */
#include "engine/runtime/Engine.h"

#include "engine/audio/SoundGroupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "support/BlockedPath.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using testing_support::TestWorld;

class EngineTest : public TestWorld {};

/// A static the engine owns: how a test changes it, and whether it is back at its start value.
struct StaticCase {
    const char* name;
    std::function<void(TestWorld&)> change;
    // Has to be false after the change and true after the reset, so it compares with the start
    // value itself.
    std::function<bool()> atStart;
};

TEST_F(EngineTest, ResetReturnsEveryEngineStaticToItsStartValue) {
    const StaticCase cases[] = {
        {"the event system's switch (an input lock left closed)",
         [](TestWorld&) { engine::EventSystem::SetEnabled(false); },
         [] { return engine::EventSystem::enabled(); }},
        {"the drag threshold", [](TestWorld&) { engine::EventSystem::SetDragThreshold(99.0f); },
         [] { return engine::EventSystem::dragThreshold() == 10.0f; }},
        {"a key held down",
         [](TestWorld& w) {
             engine::Input::InjectKeyDown("Space");
             // Injected input is taken up by a frame, so the key does not count as held before
             // this step.
             w.Step();
         },
         [] { return !engine::Input::GetKey("Space"); }},
        {"the time scale", [](TestWorld&) { engine::Time::SetTimeScale(0.0f); },
         [] { return engine::Time::timeScale() == 1.0f; }},
        {"2D gravity",
         [](TestWorld&) {
             engine::Physics2D::SetGravity({0.0f, 3.0f});
         },
         [] { return engine::Physics2D::gravity() == glm::vec2(0.0f, -9.81f); }},
        {"a project layer", [](TestWorld&) { engine::Layers::Define(8, "Ground"); },
         [] { return engine::Layers::NameToLayer("Ground") == -1; }},
        {"the headless screen",
         [](TestWorld&) {
             // Must differ from the start size of 1080 by 1920, or the check that the change took
             // would fail.
             engine::Renderer::SetHeadlessScreenSize({540, 960});
         },
         [] { return engine::Renderer::ScreenSize() == glm::ivec2(1080, 1920); }},
        {"the global mute", [](TestWorld&) { engine::SoundGroupManager::MuteAll(); },
         [] { return !engine::SoundGroupManager::IsMuted(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row loads its own scene, because the row before it ended in a reset.
        LoadScene([](engine::Scene&) {});
        c.change(*this);
        // Without this, a change that did nothing would pass for a successful reset.
        ASSERT_FALSE(c.atStart()) << "the change took";
        engine::Engine::Reset();
        EXPECT_TRUE(c.atStart());
    }
}

/// A static event of the engine: a subscription with no owner, and what raises the event.
struct EventCase {
    const char* name;
    // Takes a plain callback and wraps it to fit the event's own signature, so one loop can serve
    // events with different arguments.
    std::function<engine::Connection(std::function<void()>)> subscribe;
    std::function<void(TestWorld&)> raise;
};

TEST_F(EngineTest, ResetDropsEverySubscriberOfTheEnginesStaticEvents) {
    const EventCase cases[] = {
        {"a scene loaded",
         [](std::function<void()> f) {
             return engine::SceneManager::SceneLoaded().Subscribe([f](engine::Scene&) { f(); });
         },
         [](TestWorld& w) { w.LoadScene([](engine::Scene&) {}); }},
        {"a host message delivered",
         [](std::function<void()> f) {
             return engine::MessageQueue::Delivered().Subscribe([f](const engine::HostMessage&) { f(); });
         },
         [](TestWorld& w) {
             // The receiver is made anew on each raise, since the second raise comes after a
             // reset.
             w.LoadScene([](engine::Scene&) { engine::GameObject::Create("Receiver"); });
             engine::SendMessage("Receiver", "Ping", "");
             // The message waits in the queue, so a frame has to run before Delivered is raised.
             w.Step();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared, so that a subscriber that wrongly outlives this case never reaches a dead counter.
        const auto calls = std::make_shared<int>(0);
        const engine::Connection connection = c.subscribe([calls] { ++*calls; });
        c.raise(*this);
        ASSERT_EQ(*calls, 1) << "the subscriber was reached before the reset";
        engine::Engine::Reset();
        // Checked from both sides: the connection reports that it is cut, and raising the event
        // again leaves the count at 1.
        EXPECT_FALSE(connection.Connected());
        c.raise(*this);
        EXPECT_EQ(*calls, 1) << "a subscriber without an owner outlived the reset";
    }
}

TEST_F(EngineTest, StartInstallsEverySubsystemIntoTheFrame) {
    for (const char* system : {"input", "eventsystem", "ui-layout", "Physics2D", "Tweens"}) {
        EXPECT_TRUE(engine::PlayerLoop::HasSystem(system)) << system;
    }
}

TEST_F(EngineTest, ANestedStartGivesItsStopTheOuterHostAndStoreBack) {
    // Written to the outer store, so that its absence after the nested start shows that another
    // store is in use.
    engine::PlayerPrefs::SetInt("outer", 1);
    auto def = engine::DefaultEngineDef();
    auto inner = std::make_unique<engine::ScriptedHost>();
    // The raw pointer has to be taken before the move below, which leaves inner empty.
    engine::ScriptedHost* innerHost = inner.get();
    def.host = std::move(inner);
    def.seed = 7;
    ASSERT_TRUE(engine::Engine::Start(std::move(def)));
    EXPECT_EQ(&engine::HostBridge::Current(), innerHost);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("outer")) << "a fresh in-memory store";
    // This is the first draw after Start, compared with the first draw after seeding with 7
    // directly. Another draw in between would shift the sequence and break the comparison.
    const int drawn = engine::Random::Range(0, 1000000);
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::Range(0, 1000000), drawn) << "seeded from the definition";
    engine::Engine::Stop();
    EXPECT_TRUE(engine::Engine::IsStarted()) << "the outer start is still running";
    EXPECT_EQ(&engine::HostBridge::Current(), &host());
}

TEST_F(EngineTest, AStoreFileThatCannotOpenIsReportedAndTheEngineRunsOnMemory) {
    // A plain file where the store's folder should be: no store can be made there, even by root.
    const testing_support::BlockedPath blocked("engine_store");
    const std::filesystem::path store = blocked.Below("prefs.sqlite3");
    auto def = engine::DefaultEngineDef();
    def.prefs = engine::EPrefsStore::File;
    def.prefsPath = store;
    std::string error;
    // Start returns false for the store, yet the engine is left running on memory, so the call
    // still needs its matching Stop.
    EXPECT_FALSE(engine::Engine::Start(std::move(def), &error));
    EXPECT_THAT(error, testing::HasSubstr(store.string()));
    EXPECT_TRUE(engine::PlayerPrefs::SetInt("k", 2));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("k"), 2);
    engine::Engine::Stop();
    EXPECT_TRUE(blocked.Untouched()) << "nothing was made in the store's place";
}

} // namespace
