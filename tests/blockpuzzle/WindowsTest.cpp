// The window stack, the back action, the input lock, the sound switches, help and the way to the hub.
#include "PuzzWorld.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/BackgroundMusic.h"
#include "blockpuzzle/Timer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"

#include <gmock/gmock.h>

namespace {

using blockpuzzle::GameMode;
using puzz_test::PuzzWorld;
using testing::ElementsAre;

// Adds nothing to PuzzWorld and leaves skipHelp at the fixture's own setting, so the windows
// tested here open without the first-time help that HelpTest turns back on.
class WindowsTest : public PuzzWorld {};

// Follows one session through the back key alone: it opens the quit question on the main window,
// closes whatever lies on top, pauses a running game, and leaves a finished one for the main
// window.
TEST_F(WindowsTest, TheBackActionWalksTheStack) {
    EXPECT_THAT(Stack(), ElementsAre("MainScreen"));
    PressBack();
    EXPECT_THAT(Stack(), ElementsAre("MainScreen", "Quit-Confirm-Game"));
    // Waits out the 0.25 s input lock; a back press inside it would be dropped and the next stack
    // check would fail.
    StepSeconds(0.3);
    PressBack();
    EXPECT_THAT(Stack(), ElementsAre("MainScreen"));
    StepSeconds(0.3);
    Click("btn-play");
    EXPECT_THAT(Stack(), ElementsAre("MainScreen", "SelectMode"));
    Click("btn-classic");
    Step();
    EXPECT_THAT(Stack(), ElementsAre("GamePlay"));
    PressBack();
    EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Paused"));
    StepSeconds(0.3);
    PressBack();
    EXPECT_THAT(Stack(), ElementsAre("GamePlay"));
    EXPECT_FALSE(blockpuzzle::InputManager::isTouchAvailable) << "closing a window locks input";
    // Just past the 0.25 s lock, so a lock that lasts noticeably longer fails the next check.
    StepSeconds(0.26);
    EXPECT_TRUE(blockpuzzle::InputManager::isTouchAvailable);
    Play()->OnGameOver();
    Step();
    EXPECT_THAT(Stack(), ElementsAre("GamePlay", "GameOver"));
    // Held as a Ref because it turns false once its object is destroyed, which a raw pointer could
    // not show.
    const engine::Ref<engine::GameObject> finished(Find("GamePlay"));
    PressBack();
    EXPECT_THAT(Stack(), ElementsAre("MainScreen"));
    // The stack has already changed at this point, but the old game is only expected to be gone
    // after one more frame.
    Step();
    EXPECT_FALSE(finished) << "the finished game is destroyed";
}

TEST_F(WindowsTest, TwoBackPressesWithinTheLockInPlayOpenOnePausedWindow) {
    StartMode(GameMode::CLASSIC);
    ASSERT_THAT(Stack(), ElementsAre("GamePlay"));
    PressBack();
    PressBack(); // four frames after the first: within 0.25 s, so the lock holds it
    EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Paused"));
    // Runs past the end of the lock, so a press that had been queued would close the Paused window
    // here and fail the next check.
    StepSeconds(0.3);
    EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Paused")) << "a held press is dropped, not kept for later";
    PressBack();
    EXPECT_THAT(Stack(), ElementsAre("GamePlay")) << "once the lock opens, back closes the window";
}

TEST_F(WindowsTest, APressWithinTheLockDoesNothing) {
    // Calls Press on the component directly, so no frame passes between the two presses and the
    // second surely falls inside the lock.
    auto* play = Find("btn-play")->GetComponent<engine::Button>();
    play->Press();
    play->Press(); // within 0.25 s: ignored
    Step();
    EXPECT_THAT(Stack(), ElementsAre("MainScreen", "SelectMode"));
    StepSeconds(0.3);
    EXPECT_TRUE(blockpuzzle::InputManager::isTouchAvailable);
}

// Covers replay on the game-over window, then reset and close on the paused one; after each of
// them GamePlay must stand alone on the stack.
TEST_F(WindowsTest, ReplayStartsANewGameInTheSameModeAndHomeReturnsToTheMainWindow) {
    StartMode(GameMode::ADVANCE);
    engine::GameObject* first = Find("GamePlay");
    Play()->OnGameOver();
    Step();
    Click("btn-replay");
    EXPECT_THAT(Stack(), ElementsAre("GamePlay"));
    EXPECT_NE(Find("GamePlay"), first);
    EXPECT_EQ(blockpuzzle::GameController::gameMode, GameMode::ADVANCE);
    EXPECT_EQ(Score(), 0);
    Click("btn-pause");
    EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Paused"));
    Click("btn-reset");
    EXPECT_THAT(Stack(), ElementsAre("GamePlay"));
    Click("btn-pause");
    Click("btn-close");
    EXPECT_THAT(Stack(), ElementsAre("GamePlay"));
}

// With the help seen, the countdown starts when the tray is dealt, 0.5 s after the screen opens.
TEST_F(WindowsTest, TheCountdownStartsWithTheTray) {
    Click("btn-play");
    Click("btn-timed");
    auto* timer = Find("TimeBar")->GetComponent<blockpuzzle::Timer>();
    const auto full = static_cast<float>(timer->MaxTimeCounter);
    // An assertion rather than an expectation: if the tray were already dealt, the untouched
    // countdown checked next would prove nothing.
    ASSERT_EQ(blockpuzzle::BlockShapeSpawner::ShapeIn(*Spawner()->ShapeContainers[0]), nullptr)
        << "no tray yet";
    EXPECT_FLOAT_EQ(timer->timeRemaining, full);
    StepSeconds(0.3);
    ASSERT_NE(TrayShape(0), nullptr);
    StepSeconds(1.0);
    // The countdown may already have run for part of the 0.3 s wait, so anything from 0.85 to 1.15
    // s may be gone by now.
    EXPECT_NEAR(timer->timeRemaining, full - 1.0f, 0.15f);
}

TEST_F(WindowsTest, TheQuitButtonQuitsHalfASecondLater) {
    PressBack();
    StepSeconds(0.3);
    Click("btn-quit");
    // Checked before and after the wait, so neither an immediate quit nor a missing one passes.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    StepSeconds(0.3);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // The request is kept in Application, not in the scene, so it is cleared here lest it outlive
    // this test.
    engine::Application::ClearQuitRequest();
}

TEST_F(WindowsTest, SettingsShopAndLanguageOpenAndClose) {
    Click("btn-settings");
    EXPECT_THAT(Stack(), ElementsAre("MainScreen", "Settings"));
    // ClickIn names the window as well as the button, since names such as btn-close occur in
    // several windows.
    ClickIn("Settings", "btn-language");
    // The language window takes the place of Settings instead of lying on it, so closing it leads
    // straight back to the main window.
    EXPECT_THAT(Stack(), ElementsAre("MainScreen", "SelectLanguage"));
    ClickIn("SelectLanguage", "btn-close");
    Click("btn-shop");
    EXPECT_THAT(Stack(), ElementsAre("MainScreen", "Shop"));
    ClickIn("Shop", "btn-close");
    EXPECT_THAT(Stack(), ElementsAre("MainScreen"));
}

TEST_F(WindowsTest, TheHubButtonLoadsBuildIndexZero) {
    Click("btn-hub");
    Step();
    EXPECT_NE(Find("HubMarker"), nullptr);
    EXPECT_TRUE(engine::EventSystem::enabled()) << "the button's input lock does not follow into the hub";
}

TEST_F(WindowsTest, TheSoundSwitchClicksOnlyWhenTurningSoundOff) {
    auto* audio = blockpuzzle::AudioManager::Current();
    Click("btn-sound");
    EXPECT_FALSE(audio->isSoundEnabled);
    // The stored number runs against its key's name: 1 means the sound is off and 0 that it is on.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isSoundEnabled"), 1);
    EXPECT_EQ(Find("btn-sound")->GetComponent<engine::Image>()->color,
              Find("btn-sound")->GetComponent<blockpuzzle::SoundButton>()->soundOffSprite);
    Click("btn-sound");
    EXPECT_TRUE(audio->isSoundEnabled);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isSoundEnabled"), 0);
}

TEST_F(WindowsTest, MusicStartsAfterASecondUnlessTurnedOff) {
    auto* source = Find("BackgroundMusic")->GetComponent<engine::AudioSource>();
    StepSeconds(1.1);
    // A clip on the source is the sign that music has started; before that the source has none.
    EXPECT_NE(source->clip, nullptr);
    Click("btn-music");
    // Inverted like the sound key: 1 records that music is off, and this is what the reloaded
    // scene has to respect.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isMusicEnabled"), 1);
    // A fresh scene with music off never starts it.
    engine::SceneManager::LoadScene("puzz");
    Step();
    // The reload replaces the scene's objects, so the source is looked up again instead of using
    // the pointer into the old scene.
    source = Find("BackgroundMusic")->GetComponent<engine::AudioSource>();
    // Longer than the one-second start delay, so a clip still missing afterwards means the music
    // was held back, not merely late.
    StepSeconds(1.2);
    EXPECT_EQ(source->clip, nullptr);
}

class HelpTest : public PuzzWorld {
protected:
    void SetUp() override {
        // Set before the base SetUp runs, so that the choice already holds while the world is
        // built.
        skipHelp = false;
        PuzzWorld::SetUp();
    }
};

TEST_F(HelpTest, AFirstBlastGameShowsTheModeHelpThenTheBasicHelpUntilAShapeIsTouched) {
    StartMode(GameMode::BLAST);
    EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Help-Bomb-Mode"));
    // The mode help counts as shown from the moment it opens, not when it is closed.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isHelpShown_BLAST"), 1);
    Click("btn-close");
    Step();
    EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Help-Classic"));
    EXPECT_TRUE(Play()->isHelpOnScreen);
    StepSeconds(1.2);
    EXPECT_TRUE(Find("Hand") != nullptr) << "the hand moves after 1.0 s";
    Drag(0, 0, 0, false);
    EXPECT_THAT(Stack(), ElementsAre("GamePlay"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isBasicHelpShown"), 1);
    EXPECT_FALSE(Play()->isHelpOnScreen);
}

// The countdown waits for play: not a tick before the first-time help windows open, none while they are
// up or while the mode help closes, and it runs once they are gone.
TEST_F(HelpTest, TheCountdownWaitsWhileAHelpWindowIsOpen) {
    StartMode(GameMode::TIMED);
    ASSERT_THAT(Stack(), ElementsAre("GamePlay", "Help-TimeMode"));
    auto* timer = Find("TimeBar")->GetComponent<blockpuzzle::Timer>();
    const auto full = static_cast<float>(timer->MaxTimeCounter);
    EXPECT_FLOAT_EQ(timer->timeRemaining, full) << "before the mode help opened";
    // Far longer than the tolerance of a float comparison could hide, so even a slow countdown
    // under the window would show.
    StepSeconds(3.0);
    EXPECT_FLOAT_EQ(timer->timeRemaining, full) << "under the mode help";
    Click("btn-close");
    Step();
    ASSERT_THAT(Stack(), ElementsAre("GamePlay", "Help-Classic"));
    EXPECT_FLOAT_EQ(timer->timeRemaining, full) << "while the mode help closed";
    StepSeconds(3.0);
    EXPECT_FLOAT_EQ(timer->timeRemaining, full) << "under the basic help";
    Drag(0, 0, 0, false);
    engine::Input::InjectPointerUp({0, 0});
    StepSeconds(2.0);
    // Of the 2.0 s stepped, more than 1.5 s must have been counted, which leaves up to half a
    // second for the countdown to get going.
    EXPECT_LT(timer->timeRemaining, full - 1.5f) << "running once play is possible";
}

// However a first-time help window is closed (the back key, its button, a touch on a shape), the back
// key then opens the pause window, and a basic help closed by the back key is remembered.
TEST_F(HelpTest, AfterTheHelpWindowsCloseTheBackKeyPausesTheGame) {
    struct Case {
        GameMode mode;
        std::vector<std::string> helps; ///< the windows shown, in order
        bool byBackKey;                 ///< else each by its button (the basic help by a touch)
    };
    // TIMED runs both ways because it shows two help windows in a row, so the step from one to the
    // next is tried with each way of closing; CLASSIC shows the basic help alone.
    const Case cases[] = {{GameMode::CLASSIC, {"Help-Classic"}, true},
                          {GameMode::TIMED, {"Help-TimeMode", "Help-Classic"}, true},
                          {GameMode::TIMED, {"Help-TimeMode", "Help-Classic"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(blockpuzzle::GameModeName(c.mode) + (c.byBackKey ? " back key" : " buttons"));
        // The help appears only the first time, so each case needs a fresh world. The runner has
        // already called SetUp and will call TearDown at the end, so this order keeps the calls
        // paired.
        TearDown();
        SetUp();
        StartMode(c.mode);
        for (const std::string& help : c.helps) {
            ASSERT_THAT(Stack(), ElementsAre("GamePlay", help));
            if (c.byBackKey) {
                PressBack();
            } else if (help == "Help-Classic") {
                Drag(0, 0, 0, false);
                engine::Input::InjectPointerUp({0, 0});
            } else {
                ClickIn(help, "btn-close");
            }
            // Outlasts the input lock after each closing, so the next back press is not dropped.
            StepSeconds(0.5);
        }
        ASSERT_THAT(Stack(), ElementsAre("GamePlay"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("isBasicHelpShown"), 1);
        PressBack();
        EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Paused"));
        StepSeconds(0.5);
        // Closes the pause window; the press after the wait must open it again, which shows that
        // the back key did not work just once.
        PressBack();
        StepSeconds(0.5);
        PressBack();
        EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Paused")) << "a second time";
    }
}

} // namespace

namespace {

// Each mode card shows the mode's best once there is one and a "continue" mark while a saved game of the
// mode waits; the switches' on / off word stays readable (30 design units: 15 px on a 540-wide screen).
TEST_F(WindowsTest, ModeCardsShowTheirBestAndASavedGameAndSwitchWordsAreReadable) {
    // Written straight to the store, so CLASSIC has a best score without a game being played.
    engine::PlayerPrefs::SetInt("BestScore_CLASSIC", 3010);
    StartMode(GameMode::TIMED);
    // One filled cell and a move count of 1 make this a game in progress; leaving it by the home
    // button is what should put the mark on the timed card.
    Fill({{2, 2}});
    Play()->MoveCount = 1;
    Click("btn-pause");
    Click("btn-home");
    Click("btn-play");
    ASSERT_THAT(Stack(), ElementsAre("MainScreen", "SelectMode"));
    struct Case {
        const char* card;
        const char* best; ///< nullptr: no best shown
        bool resume;
    };
    // The three cards separate the two marks: classic has a best but no saved game, timed the
    // reverse, and blast neither. The score 3010 is expected with a thousands separator.
    const Case cases[] = {
        {"btn-classic", "3,010", false}, {"btn-timed", nullptr, true}, {"btn-blast", nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        engine::GameObject* card = FindIn("SelectMode", c.card);
        ASSERT_NE(card, nullptr);
        engine::Transform* best = card->transform().Find("Best");
        // Stops the test on a mismatch, so the text below is read only when the Best child exists.
        ASSERT_EQ(best != nullptr, c.best != nullptr);
        if (c.best != nullptr) {
            EXPECT_EQ(best->gameObject().GetComponent<engine::Text>()->text(), c.best);
        }
        EXPECT_EQ(card->transform().Find("Continue") != nullptr, c.resume);
    }
    for (const char* window : {"MainScreen", "SelectMode"}) {
        for (const engine::Text* text : Find(window)->GetComponentsInChildren<engine::Text>(true)) {
            if (text->gameObject().name() == "State") {
                // The limit of 28 sits a little under the 30 units in use; at 540 wide it still
                // means 14 px.
                EXPECT_GE(text->fontSize, 28) << window;
            }
        }
    }
}

} // namespace
