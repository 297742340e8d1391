// The level flow: which level a stored index loads, a win (banner, sounds, the next index, the next level
// 2 s later), the wrap after the last level, restart, skip by video, the way home, the framing and title.
#include "LevelsWorld.h"

#include "common/AppLanguage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "physicslevels/Level.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace levels_test {
namespace flow_test {

// Carries the single scenarios; the tables further down use fixtures of their own, because a
// parameterised test needs WithParamInterface.
class GameManagerTest : public LevelsWorld {};

// One row of the start table: what storage holds before the boot, the level that must come up, and
// what storage holds afterwards.
struct StartCase {
    const char* name;
    std::optional<int> stored;
    int loaded;
    int storedAfter; // -1: nothing stored
};

class LevelChoice : public LevelsWorld, public ::testing::WithParamInterface<StartCase> {};

// With three levels the valid indexes are 0 to 2. A stored 3, 40 or -1 loads level 0 and is
// overwritten with 0, while a missing index also loads level 0 but leaves storage empty, read here
// as -1.
TEST_P(LevelChoice, TheStoredIndexPicksTheLevelAndAnIndexOutsideThePackStartsAgainAtZero) {
    WritePack(3);
    Boot(GetParam().stored);
    EXPECT_EQ(Manager().currentIndex(), GetParam().loaded);
    // The "(Clone)" suffix shows that the level in the scene is a copy of the pack's template,
    // which stays unchanged for later restarts.
    EXPECT_EQ(LiveName(), fmt::format("L{}(Clone)", GetParam().loaded));
    EXPECT_EQ(Stored(), GetParam().storedAfter);
}

INSTANTIATE_TEST_SUITE_P(GameManager, LevelChoice,
                         ::testing::Values(StartCase{"NothingStored", std::nullopt, 0, -1},
                                           StartCase{"First", 0, 0, 0}, StartCase{"Middle", 1, 1, 1},
                                           StartCase{"Last", 2, 2, 2}, StartCase{"OnePastTheEnd", 3, 0, 0},
                                           StartCase{"FarBeyond", 40, 0, 0}, StartCase{"Negative", -1, 0, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

// storedAtWin and next differ only at the wrap: winning level 2 of three stores 3 at once, and the
// load two seconds later turns that into 0.
struct WinCase {
    const char* name;
    int start;
    int storedAtWin;
    int next;
};

class Winning : public LevelsWorld, public ::testing::WithParamInterface<WinCase> {};

// Follows a win on both sides of its two-second wait: banner, stored index and advertisement come
// first, the change of level only after the wait.
TEST_P(Winning, AWinShowsTheBannerStoresTheNextIndexAndLoadsItTwoSecondsLater) {
    WritePack(3);
    Boot(GetParam().start);
    // Kept only to compare addresses; the object is gone once the next level loads.
    engine::GameObject* before = Manager().CurrLevel.Get();
    Manager().LevelComplete();
    Step();
    EXPECT_TRUE(Manager().UIWinobj->activeSelf());
    // The index is written at the win and not at the load, so a player who leaves under the banner
    // still finds the next level on return.
    EXPECT_EQ(Stored(), GetParam().storedAtWin);
    EXPECT_EQ(HostCalls("ShowYS"), 1);
    // One frame and 1.9 s stay just short of the two seconds; the 0.2 s further down carry the
    // clock past them.
    StepSeconds(1.9);
    EXPECT_EQ(Manager().CurrLevel.Get(), before) << "the won level stays up under the banner for 2 s";
    StepSeconds(0.2);
    EXPECT_EQ(Manager().currentIndex(), GetParam().next);
    EXPECT_EQ(LiveName(), fmt::format("L{}(Clone)", GetParam().next));
    EXPECT_EQ(Stored(), GetParam().next);
    EXPECT_FALSE(Manager().UIWinobj->activeSelf());
    EXPECT_TRUE(HasLog("111")) << "the old copy is logged as it goes";
}

INSTANTIATE_TEST_SUITE_P(GameManager, Winning,
                         ::testing::Values(WinCase{"FirstToSecond", 0, 1, 1},
                                           WinCase{"LastWrapsToFirst", 2, 3, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

// The first win stores 1 and blocks every further win or skip until the next level is up. If one
// of the repeats counted, storage would read 2 and a second advertisement would show.
TEST_F(GameManagerTest, ASecondWinOrSkipBeforeTheNextLevelHasLoadedIsIgnored) {
    WritePack(3);
    Boot(0);
    Manager().LevelComplete();
    Manager().LevelComplete();
    Manager().ShowADLevel();
    // No video was requested, as the zero ShowVideo count below confirms, so this reward must find
    // nothing to grant.
    WatchVideo();
    StepSeconds(0.5);
    Manager().LevelComplete();
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(HostCalls("ShowYS"), 1);
    EXPECT_EQ(HostCalls("ShowVideo"), 0);
    // By now 3.5 s have passed since the first win. A timer wrongly started by the repeat at 0.5 s
    // would have ended at 2.5 s, so a double advance would show here.
    StepSeconds(3.0);
    EXPECT_EQ(Manager().currentIndex(), 1) << "one win advances one level";
    EXPECT_EQ(Stored(), 1);
    // The next level can be won again.
    Manager().LevelComplete();
    EXPECT_EQ(Stored(), 2);
}

// Here the win comes from the goal in the level and not from a direct call. The log line marks the
// contact, and storage changes only when the goal's own one-second delay has run out.
TEST_F(GameManagerTest, AReachedGoalWinsTheLevelOneSecondLaterAndOnlyOnce) {
    WritePack(2);
    Boot(0);
    engine::GameObject* ball = InLevel("Ball");
    ASSERT_NE(ball, nullptr);
    MoveTo(*ball, {3, 0});
    EXPECT_TRUE(HasLog("111"));
    EXPECT_EQ(Stored(), 0);
    StepSeconds(0.9);
    EXPECT_EQ(Stored(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Stored(), 1);
    // The ball leaves and enters again, to see whether the goal can fire twice.
    MoveTo(*ball, {-3, 0});
    MoveTo(*ball, {3, 0});
    // This wait outlasts the one-second delay, so a win from the second entry would have come due
    // by now.
    StepSeconds(1.5);
    EXPECT_EQ(Stored(), 1);
}

// A restart reads the stored index, here 1, and replaces the live copy without advancing.
TEST_F(GameManagerTest, RestartBuildsAFreshCopyOfTheStoredLevelAndKeepsTheIndex) {
    WritePack(3);
    Boot(1);
    engine::GameObject* ball = InLevel("Ball");
    MoveTo(*ball, {3, 0}); // the goal fires: a fresh copy must start unfired
    engine::GameObject* old = Manager().CurrLevel.Get();
    // Calls made during the boot are dropped, so the count below belongs to the restart alone.
    host().ClearCalls();
    engine::Button* restart = Find("btn-restart")->GetComponent<engine::Button>();
    ASSERT_NE(restart, nullptr);
    // Pressing the real button also checks that the scene has it wired to the restart.
    restart->Press();
    Step();
    EXPECT_EQ(HostCalls("ShowYS"), 1);
    EXPECT_NE(Manager().CurrLevel.Get(), old);
    EXPECT_EQ(LiveName(), "L1(Clone)");
    EXPECT_EQ(Stored(), 1);
    // The ball was moved to x = 3; finding it at -3 proves that the level was built anew and not
    // just reset in part.
    EXPECT_EQ(InLevel("Ball")->transform().position().x, -3.0f);
    // Two seconds are more than the fired goal's one-second delay, so a win still pending from the
    // old copy would show in storage.
    StepSeconds(2.0);
    EXPECT_EQ(Stored(), 1) << "the old copy's pending win went with it";
}

// The win has already stored 1, so a restart under the banner builds level 1 and not the level
// just won. It must also cancel the pending load, or level 1 would be built again and the player's
// first moves lost.
TEST_F(GameManagerTest, ARestartUnderTheWinBannerBuildsTheNextLevelOnceAndTakesTheBannerAway) {
    WritePack(3);
    Boot(0);
    Manager().LevelComplete();
    StepSeconds(0.5);
    Manager().Restart();
    Step();
    EXPECT_FALSE(Manager().UIWinobj->activeSelf());
    engine::GameObject* next = Manager().CurrLevel.Get();
    EXPECT_EQ(LiveName(), "L1(Clone)");
    // With the 0.5 s from before this makes 2.5 s since the win, past the moment at which the
    // pending load was due.
    StepSeconds(2.0);
    EXPECT_EQ(Manager().CurrLevel.Get(), next) << "not rebuilt a second time";
    EXPECT_EQ(Stored(), 1);
}

// One row of the skip table: the level the video is watched on and the level that must follow.
struct SkipCase {
    const char* name;
    int start;
    int next;
};

class Skipping : public LevelsWorld, public ::testing::WithParamInterface<SkipCase> {};

// A skip takes the same path as a win, with banner, win sound and a two-second wait, but shows no
// advertisement and plays no water sound.
TEST_P(Skipping, AWatchedVideoLeavesTheLevelLikeAWinWithoutTheAdvertisement) {
    // All levels are water levels, where a real win would play the water source too; on an Eat
    // level its silence would prove nothing.
    WritePack(3, {"Water", "Water", "Water"});
    Boot(GetParam().start);
    Manager().ShowADLevel();
    EXPECT_EQ(HostCalls("ShowVideo"), 1);
    // Asking for the video must change nothing by itself; only the reward may move the index.
    Step(5);
    EXPECT_EQ(Stored(), GetParam().start) << "nothing happens before the video was watched";
    host().ClearCalls();
    WatchVideo();
    EXPECT_TRUE(Manager().UIWinobj->activeSelf());
    EXPECT_TRUE(Manager().winAudio->isPlaying());
    EXPECT_FALSE(Manager().WaterAudio->isPlaying()) << "a skip plays no water sound";
    EXPECT_EQ(HostCalls("ShowYS"), 0);
    StepSeconds(2.1);
    EXPECT_EQ(Manager().currentIndex(), GetParam().next);
    EXPECT_EQ(Stored(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(GameManager, Skipping,
                         ::testing::Values(SkipCase{"Middle", 1, 2}, SkipCase{"LastWrapsToFirst", 2, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

// The order matters: the video is requested while the level is still open, the win comes next, and
// the reward arrives during the banner. Counting both would store 2 and pass over level 1.
TEST_F(GameManagerTest, AVideoClosedBeforeTheEndSkipsNothingAndAWinLaterIsNotDoubled) {
    WritePack(3);
    Boot(0);
    Manager().ShowADLevel();
    Manager().LevelComplete(); // won by play while the video was offered
    WatchVideo();              // the reward arrives late
    StepSeconds(2.1);
    EXPECT_EQ(Manager().currentIndex(), 1);
    EXPECT_EQ(Stored(), 1);
}

// kind is written into the level file; water tells whether the second source must sound as well.
struct SoundCase {
    const char* name;
    const char* kind;
    bool water;
};

class WinSounds : public LevelsWorld, public ::testing::WithParamInterface<SoundCase> {};

// Both sources hold the same clip, so only their playing state can tell a water win from an
// ordinary one.
TEST_P(WinSounds, AWaterLevelPlaysTheWinClipOnBothSourcesAndAnEatLevelOnOne) {
    WritePack(1, {GetParam().kind});
    Boot(0);
    ASSERT_NE(Manager().winAudio->clip, nullptr);
    EXPECT_EQ(Manager().winAudio->clip, Manager().WaterAudio->clip);
    EXPECT_EQ(Manager().winAudio->clip->name(), "LevelClear");
    EXPECT_EQ(Manager().ClickAudio->clip->name(), "DragStart");
    Manager().LevelComplete();
    // No frame is stepped after the win, so the sounds have to start within the call itself.
    EXPECT_TRUE(Manager().winAudio->isPlaying());
    EXPECT_EQ(Manager().WaterAudio->isPlaying(), GetParam().water);
}

INSTANTIATE_TEST_SUITE_P(GameManager, WinSounds,
                         ::testing::Values(SoundCase{"Eat", "Eat", false}, SoundCase{"Water", "Water", true}),
                         [](const auto& c) { return std::string(c.param.name); });

// One row for each way out: false presses the button, true sends the key.
struct HomeCase {
    const char* name;
    bool backKey;
};

class GoingHome : public LevelsWorld, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(GoingHome, TheHomeButtonAndTheBackKeyLeadToTheHub) {
    WritePack(1);
    Boot(0);
    if (GetParam().backKey) {
        engine::Input::InjectKeyDown("Escape");
    } else {
        Find("btn-home")->GetComponent<engine::Button>()->Press();
    }
    // A few frames are given for the key to be read and the scene change to finish.
    Step(3);
    EXPECT_NE(Find("HubMarker"), nullptr);
    // The static instance must be cleared with its scene, or later code would reach a destroyed
    // manager.
    EXPECT_EQ(GameManager::instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(GameManager, GoingHome,
                         ::testing::Values(HomeCase{"Button", false}, HomeCase{"BackKey", true}),
                         [](const auto& c) { return std::string(c.param.name); });

// The level is written with its camera point at (5, -2). The camera takes x and y from it but
// keeps its own z of -10, in front of the level at 0.
TEST_F(GameManagerTest, TheCameraStandsAtTheLevelsCameraPointAndTheTitleFollowsTheLanguage) {
    WriteLevel("00", ReachLevel("Far", "Eat", {5, -2}));
    common::AppLanguage::Set(common::ELanguage::English); // as the puzzle's language window does
    Boot(0);
    const glm::vec3 at = Manager().MainCam->transform().position();
    EXPECT_FLOAT_EQ(at.x, 5.0f);
    EXPECT_FLOAT_EQ(at.y, -2.0f);
    EXPECT_FLOAT_EQ(at.z, -10.0f) << "the camera keeps its depth";
    EXPECT_FLOAT_EQ(Manager().MainCam->orthographicSize(), 8.0f) << "the reference screen sees CameSize";
    EXPECT_EQ(Manager().text->text(), "Far en");
    // The title is read after a restart, so the test asks only that a newly built level uses the
    // new language, not that a title already shown changes by itself.
    common::AppLanguage::Set(common::ELanguage::Chinese);
    Manager().Restart();
    EXPECT_EQ(Manager().text->text(), "Far 中");
}

TEST_F(GameManagerTest, ANarrowerScreenSeesMoreHeightSoTheLevelKeepsItsWidth) {
    WritePack(1);
    Boot(0);
    engine::Renderer::SetHeadlessScreenSize({540, 1170});
    Step();
    // 540 by 1170 is narrower than 9:16, so the size grows to 8 * 0.5625 / 0.4615 = 9.75. Half the
    // visible width is then 9.75 * 0.4615 = 4.5, the same as 8 * 0.5625 on the reference screen.
    EXPECT_NEAR(Manager().MainCam->orthographicSize(), 8.0f * (9.0f / 16.0f) / (540.0f / 1170.0f), 1e-3);
    // 768 by 1024 has a ratio of 0.75, above 0.5625; the formula would shrink the size to 6, so
    // the height is held at 8 instead.
    engine::Renderer::SetHeadlessScreenSize({768, 1024});
    Step();
    EXPECT_FLOAT_EQ(Manager().MainCam->orthographicSize(), 8.0f) << "a wider screen keeps the height";
    // The screen size is static in the renderer and would otherwise carry over into the tests that
    // follow.
    engine::Renderer::SetHeadlessScreenSize({1080, 1920});
}

} // namespace flow_test
} // namespace levels_test
