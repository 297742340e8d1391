// The puzzle's statics after the engine reset that opens every test: a test changes one, resets, and sees
// the value a fresh program starts with.
#include "PuzzWorld.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/BlockTheme.h"
#include "blockpuzzle/CurrencyManager.h"
#include "blockpuzzle/PuzzStrings.h"
#include "engine/input/EventSystem.h"

#include <functional>
#include <memory>

namespace {

using blockpuzzle::AudioManager;
using blockpuzzle::CurrencyManager;
using blockpuzzle::GameController;
using blockpuzzle::InputManager;

class PuzzResetsTest : public puzz_test::PuzzWorld {};

struct StaticCase {
    const char* name;
    std::function<void()> change;
    std::function<bool()> atStart;
};

TEST_F(PuzzResetsTest, EveryStaticOfThePuzzleIsBackAtItsStartValueAfterAReset) {
    const StaticCase cases[] = {
        // A live manager opens the lock when it is destroyed; the flag must also reopen without one.
        {"the touch flag of a lock left closed", [] { InputManager::DisableTouch(); },
         [] { return InputManager::isTouchAvailable && engine::EventSystem::enabled(); }},
        {"the touch flag closed with no manager alive",
         [] {
             ResetEngine();
             InputManager::isTouchAvailable = false;
         },
         [] { return InputManager::isTouchAvailable; }},
        {"the mode of a game left running", [this] { StartMode(blockpuzzle::GameMode::TIMED); },
         [] { return GameController::gameMode == blockpuzzle::GameMode::CLASSIC; }},
        {"a stored theme already reported as unusable",
         [this] {
             engine::PlayerPrefs::SetString(blockpuzzle::BlockTheme::SELECTED_KEY, "no-such-theme");
             blockpuzzle::BlockTheme::Selected();
             ClearLog();
         },
         [this] {
             blockpuzzle::BlockTheme::Selected();
             return CountLogsContaining("stored theme 'no-such-theme' is unknown") == 1;
         }},
        {"a text key already reported as missing",
         [this] {
             blockpuzzle::PuzzStrings::Tr("no.such.key");
             ClearLog();
         },
         [this] {
             blockpuzzle::PuzzStrings::Tr("no.such.key");
             return CountLogsContaining("no text for 'no.such.key'") == 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        ASSERT_FALSE(c.atStart()) << "the change took";
        ResetEngine();
        ClearLog();
        EXPECT_TRUE(c.atStart());
        BootPuzzle();
    }
}

/// A static event of a puzzle manager: a subscription with no owner, and what raises the event in a booted
/// puzzle (none for an event that nothing raises).
struct EventCase {
    const char* name;
    std::function<engine::Connection(std::function<void()>)> subscribe;
    std::function<void()> raise;
};

TEST_F(PuzzResetsTest, AResetDropsEverySubscriberOfTheManagersStaticEvents) {
    const EventCase cases[] = {
        {"the sound switch",
         [](std::function<void()> f) {
             return AudioManager::OnSoundStatusChangedEvent().Subscribe([f](bool) { f(); });
         },
         [] { AudioManager::Current()->ToggleSoundStatus(); }},
        {"the music switch",
         [](std::function<void()> f) {
             return AudioManager::OnMusicStatusChangedEvent().Subscribe([f](bool) { f(); });
         },
         [] { AudioManager::Current()->ToggleMusicStatus(); }},
        {"the coin balance",
         [](std::function<void()> f) {
             return CurrencyManager::OnCoinBalanceUpdated().Subscribe([f](int) { f(); });
         },
         [] { CurrencyManager::Current()->AddCoinBalance(5); }},
        {"the back key",
         [](std::function<void()> f) { return InputManager::OnBackButtonPressedEvent().Subscribe(f); },
         [this] {
             StepSeconds(0.3); // past the lock of the window opened before
             PressBack();
         }},
        {"the pointer release",
         [](std::function<void()> f) {
             return InputManager::OnMouseUpEvent().Subscribe([f](glm::vec2) { f(); });
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared, so that a subscriber that wrongly outlives this case never reaches a dead counter.
        const auto calls = std::make_shared<int>(0);
        const engine::Connection connection = c.subscribe([calls] { ++*calls; });
        if (c.raise) {
            c.raise();
            ASSERT_GE(*calls, 1) << "the subscriber was reached before the reset";
        }
        const int before = *calls;
        ResetEngine();
        EXPECT_FALSE(connection.Connected());
        BootPuzzle(); // a manager that starts with a switch off raises it again
        if (c.raise) {
            c.raise();
        }
        EXPECT_EQ(*calls, before) << "a subscriber without an owner outlived the reset";
    }
}

} // namespace
