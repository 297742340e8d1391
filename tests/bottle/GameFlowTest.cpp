// BottleGameManager and GamePlayControl on the built scene: the announcements of both machines, the ends of
// an attempt, level bounds, the revive condition, the gem table, the loudspeaker lock, the taps.
#include "SkyhopWorld.h"

#include "bottle/GameSettings.h"
#include "bottle/LevelProgressControl.h"
#include "bottle/SkyhopInstaller.h"
#include "engine/physics3d/Collision.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bottle_tests {
namespace {

using bottle::BottleGameManager;
using bottle::GamePlayControl;
using PlayState = GamePlayControl::State;
using GameState = BottleGameManager::State;

// Loads level 0 before every case and records what both state machines announce, in order of
// arrival, so a case can compare the whole sequence of transitions and not just the state it ends
// in.
class GameFlowTest : public SkyhopWorld {
protected:
    void SetUp() override {
        SkyhopWorld::SetUp();
        LoadSkyhop(0);
        // Subscribing comes after the base setup and the scene load because play and manager are
        // dereferenced here. Transitions announced during the load are therefore not in the lists.
        play->StateChangeAsObservable()
            .Subscribe([this](const GamePlayControl::StateChange& c) { playChanges.push_back(c); })
            .AddTo(play);
        manager->StateChangeAsObservable()
            .Subscribe([this](const BottleGameManager::StateChange& c) { gameChanges.push_back(c); })
            .AddTo(manager);
    }

    /// Lands the bottle n times on the table under it, a few frames apart (clear of the kick's frames).
    void Land(int n) {
        engine::GameObject* table = engine::GameObject::Find("Table1");
        for (int i = 0; i < n; ++i) {
            Step(3);
            // The landing is a hand-made collision passed straight to the bottle, so the physics
            // need not bring it down. The contact normal points straight up, as it does for a
            // bottle standing on top of the table.
            engine::Collision c;
            c.gameObject = table;
            c.contacts.push_back({.normal = {0, 1, 0}});
            bottle->OnCollisionEnter(c);
        }
    }

    std::vector<GamePlayControl::StateChange> playChanges;
    std::vector<BottleGameManager::StateChange> gameChanges;
};

TEST_F(GameFlowTest, TheInstallerSharesOneProgressObjectAndThePlayControllerThroughTheContainer) {
    const bottle::SkyhopInstaller* installer = bottle::SkyhopInstaller::Instance();
    ASSERT_NE(installer, nullptr);
    const common::DiContainer& container = installer->container();
    // Addresses are compared, not values: the container has to hand out the very objects of the
    // scene, not equal copies.
    EXPECT_EQ(&container.Resolve<GamePlayControl>(), play);
    EXPECT_EQ(&container.Resolve<BottleGameManager>(), manager);
    EXPECT_EQ(manager->gamePlay.Get(), play);
    // Checked first because two null pointers would pass the equality below.
    ASSERT_NE(play->progressControl, nullptr);
    EXPECT_EQ(play->progressControl, container.ResolveShared<bottle::LevelProgressControl>());
}

TEST_F(GameFlowTest, StartingAnnouncesStartToRunTwiceAndKicksOnce) {
    EXPECT_EQ(play->CurrentState(), PlayState::Undefined);
    manager->StartGame();
    // The whole list is compared, so the repeated Start to Run pair is part of the contract:
    // dropping the second announcement fails here just as a third one would.
    EXPECT_EQ(playChanges, (std::vector<GamePlayControl::StateChange>{{PlayState::Start, PlayState::Run},
                                                                      {PlayState::Start, PlayState::Run}}));
    EXPECT_EQ(gameChanges,
              (std::vector<BottleGameManager::StateChange>{{GameState::MainMenu, GameState::GamePlay}}));
    EXPECT_EQ(bottle->jumps, 1);
    EXPECT_TRUE(HasLog("GamePlay_Enter..."));
    EXPECT_TRUE(HasLog("[GPC] Eneering run state..."));
    EXPECT_TRUE(HasLog("[GameManagerFSM] OnChange: GamePlay"));
    const auto& calls = host().calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& c) { return c.method == "ShowYS"; }));
}

TEST_F(GameFlowTest, TapsCountOnlyInTheirState) {
    play->Backdrop_PointerDown(); // not running yet
    EXPECT_EQ(bottle->jumps, 0);
    manager->BackDropClick(); // the menu: starts and kicks
    EXPECT_EQ(manager->CurrentState(), GameState::GamePlay);
    EXPECT_EQ(bottle->jumps, 1);
    manager->BackDropClick(); // in game play: nothing
    EXPECT_EQ(bottle->jumps, 1);
    play->Backdrop_PointerDown(); // running: the second kick
    EXPECT_EQ(bottle->jumps, 2);
}

TEST_F(GameFlowTest, AWinThenACrashInFinishReadsLostWithoutANewTransition) {
    manager->StartGame();
    play->FinishLevel();
    EXPECT_TRUE(play->IsWon());
    EXPECT_EQ(manager->CurrentState(), GameState::GameFinish);
    EXPECT_TRUE(HasLog("[GPC] FInish... isWon:True"));
    // Taken after the win, so an unchanged size later means neither the crash nor the second
    // finish announced anything.
    const std::size_t announced = playChanges.size();
    // The bottle falls after the finish: counted, lost, but no transition and no second sound.
    bottle->transform().SetPosition({0.0f, -5.0f, 0.0f});
    Step(1);
    EXPECT_EQ(manager->SessionCrashed, 1);
    EXPECT_FALSE(play->IsWon());
    EXPECT_EQ(playChanges.size(), announced);
    // Still one line after the crash: the result flips to lost without the finish state being
    // entered again.
    EXPECT_EQ(CountLogsContaining("[GPC] FInish"), 1);
    // A dead bottle rolling into the finish: won again, still no transition.
    play->FinishLevel();
    EXPECT_TRUE(play->IsWon());
    EXPECT_EQ(playChanges.size(), announced);
}

TEST_F(GameFlowTest, ACrashEndsTheAttemptAsLost) {
    manager->StartGame();
    bottle->transform().SetPosition({0.0f, -5.0f, 0.0f});
    Step(1);
    EXPECT_EQ(play->CurrentState(), PlayState::Finish);
    EXPECT_EQ(manager->CurrentState(), GameState::GameFinish);
    EXPECT_TRUE(HasLog("[GPC] FInish... isWon:False"));
    EXPECT_TRUE(HasLog("[GameManager] Game finished enter - TIME SCALE == 0"));
    // Restart: the menu again, the bottle back on the start.
    manager->LevelRestart();
    EXPECT_EQ(manager->CurrentState(), GameState::MainMenu);
    EXPECT_EQ(bottle->CurrentState(), bottle::BottleControl::State::Grounded);
    EXPECT_NEAR(bottle->transform().position().x, world->Rooms()[1]->SpawnPointPos().x, 1e-4f);
}

TEST_F(GameFlowTest, TheLevelNumberStaysInItsBoundsAndIsSavedOnlyWhenItMoves) {
    auto& data = bottle::GameData::Instance();
    // Levels count from zero, so the highest valid number is one below the count.
    const int last = world->RandomLevelsCount() - 1;
    struct Case {
        int from;
        bool increase;
        int to;
    };
    for (const Case c : {Case{0, true, 1}, Case{last, true, last}, Case{0, false, 0}, Case{5, false, 4}}) {
        SCOPED_TRACE(testing::Message() << c.from << (c.increase ? " up" : " down"));
        data.CurrentLevel = c.from;
        // Saving the starting level first makes the stored text a baseline: it can differ
        // afterwards only if the call under test wrote to the store.
        data.Save();
        const std::string before = StoredText();
        data.CurrentLevel = c.from;
        c.increase ? manager->IncreaseLevel() : manager->DecreaseLevel();
        EXPECT_EQ(data.CurrentLevel, c.to);
        // Compares two yes/no answers. Going down from 5 to 4 must change the text; going up from
        // the last level, or down from 0, must leave it exactly as it was.
        EXPECT_EQ(StoredText() != before, c.to != c.from);
    }
}

TEST_F(GameFlowTest, ARevivalIsOfferedAfterFiveLandingsOnceAndOnlyWhenEnabled) {
    manager->StartGame();
    // Four landings stay just under the threshold and the single one after them reaches five,
    // which pins the exact count.
    Land(4);
    EXPECT_FALSE(manager->NeedRevive());
    Land(1);
    EXPECT_TRUE(manager->NeedRevive());
    bottle::GameSettings::Instance()->reviveEnabled = false;
    EXPECT_FALSE(manager->NeedRevive());
    // Switched back on so that the refusal at the end can only come from the revival already used,
    // not from the setting.
    bottle::GameSettings::Instance()->reviveEnabled = true;
    bottle->transform().SetPosition({0.0f, -5.0f, 0.0f});
    Step(1);
    manager->LevelRevive();
    EXPECT_TRUE(manager->ReviveUsed());
    EXPECT_EQ(manager->CurrentState(), GameState::GamePlay);
    // StartGame leaves this count at 1 through its kick; a revival returns to game play with none.
    EXPECT_EQ(bottle->jumps, 0); // not kicked
    // Six landings pass the threshold of five again, so too few landings cannot explain the
    // refusal.
    Land(6);
    EXPECT_FALSE(manager->NeedRevive());
}

TEST_F(GameFlowTest, GemsGrowWithTheLevelAndTripleForVip) {
    auto& data = bottle::GameData::Instance();
    struct Case {
        int level;
        int gems;
    };
    for (const bool vip : {false, true}) {
        // The levels sit on both sides of each step: 4 and 5, 29 and 30, 59 and 60. Level 400
        // shows that the reward stops growing at 100. For a VIP, level 30 gives 75 * 3 = 225.
        for (const Case c : {Case{0, 25}, Case{4, 25}, Case{5, 50}, Case{29, 50}, Case{30, 75}, Case{59, 75},
                             Case{60, 100}, Case{400, 100}}) {
            data.IsVip = vip;
            data.CurrentLevel = c.level;
            EXPECT_EQ(manager->GemsReward(), vip ? c.gems * 3 : c.gems) << c.level << (vip ? " vip" : "");
        }
    }
}

TEST_F(GameFlowTest, ALoudspeakerPlaysAtMostOncePerTenSeconds) {
    manager->PlayLoudspeaker();
    EXPECT_FALSE(manager->loudspeakersEnabled);
    // 9.5 seconds is still inside the lock; the 0.6 that follow bring the total to 10.1, just past
    // the ten.
    StepSeconds(9.5);
    EXPECT_FALSE(manager->loudspeakersEnabled);
    StepSeconds(0.6);
    EXPECT_TRUE(manager->loudspeakersEnabled);
}

TEST_F(GameFlowTest, EveryEndedGameCountsInThePlayerData) {
    auto& data = bottle::GameData::Instance();
    const int before = data.GamesPlayed;
    // Setting the session count is what raises the lifetime count in the player data. The case
    // never calls Save, so the stored value checked below was written by the setter.
    manager->SetSessionGamesPlayed(manager->SessionGamesPlayed() + 1);
    EXPECT_EQ(data.GamesPlayed, before + 1);
    EXPECT_EQ(StoredJson().at("GamesPlayed").get<int>(), before + 1);
    EXPECT_TRUE(manager->FirstBoot());
}

} // namespace
} // namespace bottle_tests
