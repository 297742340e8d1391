// Input: edges of keys and the pointer, each in a frame of its own, as a component sees them in Update.
#include "engine/input/Input.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Input;
using testing::ElementsAreArray;

// Calls a function from its Update: the point where game code reads input.
class Watcher : public engine::Component {
public:
    // Empty until a test sets it, and emptied again by Run, so Update checks it before calling.
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

class InputTest : public testing_support::TestWorld {
protected:
    void SetUp() override { TestWorld::SetUp(); }
    void TearDown() override {
        // Runs after each test, also after those that set no source, so that a source left behind
        // cannot inject keys into the next test's frames.
        Input::RemoveSource("test");
        TestWorld::TearDown();
    }

    // Runs one frame per entry: the entry's injections happen before the frame, and the frame's Update
    // records what `read` returns.
    std::vector<std::string> Run(const std::vector<std::function<void()>>& frames,
                                 std::function<std::string()> read) {
        // Filled from inside Update through a reference, one entry per frame, so its length equals
        // that of `frames` and entry i describes the frame that followed injection i.
        std::vector<std::string> seen;
        auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<Watcher>();
        watcher->onUpdate = [&] { seen.push_back(read()); };
        for (const auto& inject : frames) {
            // An empty entry stands for a frame in which nothing is injected; it still steps and
            // still records.
            if (inject) {
                inject();
            }
            Step();
        }
        watcher->onUpdate = nullptr; // `seen` ends with this call
        engine::Destroy(&watcher->gameObject());
        // One more frame carries out the destruction, so a second Run in the same test starts
        // without the old watcher. A Run of n entries therefore advances n + 1 frames, and the
        // last one is not recorded.
        Step();
        return seen;
    }
};

// "D" down edge, "H" held, "U" up edge, "." none.
std::string KeyState(const char* key) {
    // The letters come in a fixed order, so a press reads "DH": the key already counts as held in
    // the frame of its down edge. A release reads "U" alone, since the key no longer counts as
    // held in the frame of its up edge.
    return fmt::format("{}{}{}", Input::GetKeyDown(key) ? "D" : "", Input::GetKey(key) ? "H" : "",
                       Input::GetKeyUp(key) ? "U" : "");
}

// Gives a frame without any state a visible mark, so that it shows up in the expected lists and in
// failure messages.
std::string Or(std::string s) {
    return s.empty() ? "." : s;
}

// One row of the key table: frames[i] is injected before the frame whose state must be
// expected[i], so both lists need the same length.
struct KeyCase {
    const char* name;
    std::vector<std::function<void()>> frames;
    std::vector<std::string> expected;
};

// Injected edges wait in a queue, and a second edge of the same key is held back for the next
// frame. Down, up, down in one go therefore gives "DH", then "U", then "DH", and a fourth frame
// with nothing left to apply reads "H". Without that spacing a quick tap would cancel itself out
// before Update could see it.
TEST_F(InputTest, KeyEdgesAreEachTrueInTheirOwnFrame) {
    const auto down = [] { Input::InjectKeyDown("Space"); };
    const auto up = [] { Input::InjectKeyUp("Space"); };
    const std::vector<KeyCase> cases = {
        {"press, hold, release", {down, nullptr, up, nullptr}, {"DH", "H", "U", "."}},
        {"press and release injected together take two frames",
         {[] {
              Input::InjectKeyDown("Space");
              Input::InjectKeyUp("Space");
          },
          nullptr, nullptr},
         {"DH", "U", "."}},
        {"press, release, press in one go take three frames",
         {[] {
              Input::InjectKeyDown("Space");
              Input::InjectKeyUp("Space");
              Input::InjectKeyDown("Space");
          },
          nullptr, nullptr, nullptr},
         {"DH", "U", "DH", "H"}},
        {"a repeated press while held gives no second edge", {down, down, down, up}, {"DH", "H", "H", "U"}},
        {"a release of a key not held does nothing", {up, nullptr}, {".", "."}},
        {"another key does not touch this one", {[] { Input::InjectKeyDown("A"); }, nullptr}, {".", "."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row left behind. The third row ends with Space still held, and
        // without this the first press of the fourth row would read "H" instead of "DH".
        Input::Reset();
        EXPECT_THAT(Run(c.frames, [] { return Or(KeyState("Space")); }), ElementsAreArray(c.expected));
    }
}

// Either key alone must drive both back queries. No up edge is printed here, so the frame of the
// release reads "." and not "U".
TEST_F(InputTest, EscapeAndTheBackKeyBothCountAsBack) {
    for (const char* key : {"Escape", "Back"}) {
        SCOPED_TRACE(key);
        Input::Reset();
        const auto seen =
            Run({[key] { Input::InjectKeyDown(key); }, nullptr, [key] { Input::InjectKeyUp(key); }}, [] {
                return Or(fmt::format("{}{}", Input::GetBackDown() ? "D" : "", Input::GetBack() ? "H" : ""));
            });
        EXPECT_THAT(seen, ElementsAreArray({"DH", "H", "."}));
    }
}

// The pointer follows the same spacing as keys: the release waits for the second frame. The touch
// count drops to 0 in the frame of the up edge, while the position stays at the last point, so
// game code can still read where the tap ended.
TEST_F(InputTest, ATapInjectedInOneGoPressesInOneFrameAndReleasesInTheNext) {
    const auto seen =
        Run({[] {
                 Input::InjectPointerDown({100, 200});
                 Input::InjectPointerUp({100, 200});
             },
             nullptr, nullptr},
            [] {
                const glm::vec2 p = Input::pointerPosition();
                return fmt::format("{}{}{} n={} at ({}, {})", Input::GetPointerDown() ? "D" : "",
                                   Input::GetPointer() ? "H" : "", Input::GetPointerUp() ? "U" : "",
                                   Input::touchCount(), p.x, p.y);
            });
    // The last entry starts with a space because the three flags before it are empty; Or is not
    // used here.
    EXPECT_THAT(seen,
                ElementsAreArray({"DH n=1 at (100, 200)", "U n=0 at (100, 200)", " n=0 at (100, 200)"}));
}

// Moves are not spread over frames as presses are: both moves of the second frame are applied
// together, and the delta runs from (10, 10) to (30, 40), which is (20, 30). The first delta of
// (10, 10) is the jump from (0, 0) to the point of the press.
TEST_F(InputTest, ADragMovesThePointerAndReportsTheFramesDelta) {
    const auto seen = Run({[] {
                               Input::InjectPointerDown({10, 10});
                           },
                           [] {
                               Input::InjectPointerMove({20, 15});
                               Input::InjectPointerMove({30, 40});
                           },
                           [] {
                               Input::InjectPointerUp({30, 40});
                           },
                           nullptr},
                          [] {
                              const glm::vec2 d = Input::pointerDelta();
                              return fmt::format("{}{}{} d=({}, {})", Input::GetPointerDown() ? "D" : "",
                                                 Input::GetPointer() ? "H" : "",
                                                 Input::GetPointerUp() ? "U" : "", d.x, d.y);
                          });
    EXPECT_THAT(seen, ElementsAreArray({"DH d=(10, 10)", "H d=(20, 30)", "U d=(0, 0)", " d=(0, 0)"}));
}

TEST_F(InputTest, WhatASourceInjectsDuringTheFrameIsAppliedInThatFrame) {
    // Another Input phase system installed later must not change this (the event system is one).
    engine::PlayerLoop::AddSystem(engine::EPlayerLoopPhase::Input, "later", [] {});
    // The source runs as part of the frame, unlike the injections of Run, which come before it.
    // Frames count from 0 here, so the key injected in frame 1 must show in the second entry.
    Input::SetSource("test", [] {
        if (engine::Time::currentFrame() == 1) {
            Input::InjectKeyDown("Space");
        }
    });
    const auto seen = Run({nullptr, nullptr, nullptr}, [] { return Or(KeyState("Space")); });
    engine::PlayerLoop::RemoveSystem("later");
    EXPECT_THAT(seen, ElementsAreArray({".", "DH", "H"}));
}

TEST_F(InputTest, AnUnknownKeyIsReportedAndDropped) {
    Input::InjectKeyDown("Spcae");
    EXPECT_EQ(Input::QueuedCount(), 0u);
    // Counted before the queries below, so the one report belongs to the injection itself.
    EXPECT_EQ(CountLogsContaining("unknown key 'Spcae'"), 1);
    EXPECT_FALSE(Input::IsKnownKey("Spcae"));
    EXPECT_TRUE(Input::IsKnownKey("LeftShift"));
    // Asking for an unknown key gives false, the same answer as for a key that is not held.
    EXPECT_FALSE(Input::GetKey("Spcae"));
}

} // namespace
