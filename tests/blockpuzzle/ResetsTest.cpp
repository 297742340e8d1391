// The puzzle's statics after the engine reset that opens every test: a test changes one, resets, and sees
// the value a fresh program starts with.
#include "PuzzWorld.h"

#include "blockpuzzle/BlockTheme.h"
#include "blockpuzzle/PuzzStrings.h"
#include "engine/input/EventSystem.h"

#include <functional>

namespace {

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

} // namespace
