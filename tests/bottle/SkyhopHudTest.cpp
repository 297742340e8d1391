// The stand-in play screen: the end cards after a win and a loss, and a revive paid by a watched video.
#include "SkyhopWorld.h"

#include "bottle/SkyhopHud.h"
#include "channel/ADManager.h"
#include "engine/physics3d/Collision.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bottle_tests {
namespace {

class SkyhopHudTest : public SkyhopWorld {
protected:
    void SetUp() override {
        SkyhopWorld::SetUp();
        LoadSkyhop(0);
        // Looked up after the scene is loaded, because the object exists only from then on.
        hud = engine::GameObject::Find("SkyhopHud")->GetComponent<bottle::SkyhopHud>();
    }
    // Landings are reported straight to the bottle's collision handler with a contact normal
    // pointing up, so no real jump is needed. Three frames pass before each one.
    void Land(int n) {
        for (int i = 0; i < n; ++i) {
            Step(3);
            engine::Collision c;
            c.gameObject = engine::GameObject::Find("Table1");
            c.contacts.push_back({.normal = {0, 1, 0}});
            bottle->OnCollisionEnter(c);
        }
    }
    // Puts the bottle well below the room and runs one frame so the game can react to it.
    void Crash() {
        bottle->transform().SetPosition({0.0f, -5.0f, 0.0f});
        Step(1);
    }
    bottle::SkyhopHud* hud = nullptr;
};

TEST_F(SkyhopHudTest, ALossOffersARevivalPaidByAVideo) {
    manager->StartGame();
    Land(5);
    Crash();
    ASSERT_EQ(manager->CurrentState(), bottle::BottleGameManager::State::GameFinish);
    EXPECT_TRUE(hud->lostCard->activeSelf());
    EXPECT_FALSE(hud->wonCard->activeSelf());
    EXPECT_TRUE(hud->reviveButton->activeSelf());
    // The click only asks for the video. The revival waits for the reward callback, which the test
    // calls itself further down.
    hud->OnReviveClick();
    const auto& calls = host().calls();
    EXPECT_TRUE(
        std::any_of(calls.begin(), calls.end(), [](const auto& c) { return c.method == "ShowVideo"; }));
    EXPECT_EQ(manager->CurrentState(), bottle::BottleGameManager::State::GameFinish); // not before the reward
    channel::ADManager::Instance().RewardCallBack();
    EXPECT_EQ(manager->CurrentState(), bottle::BottleGameManager::State::GamePlay);
    EXPECT_TRUE(manager->ReviveUsed());
    EXPECT_EQ(bottle->CurrentState(), bottle::BottleControl::State::Grounded);
    EXPECT_FALSE(hud->lostCard->activeSelf());
    // A second loss in the same attempt offers no revival.
    Land(5);
    Crash();
    EXPECT_TRUE(hud->lostCard->activeSelf());
    EXPECT_FALSE(hud->reviveButton->activeSelf());
    // The progress is set by hand so the bar has a known value to lose; the following frame copies
    // it to the fill.
    play->progressControl->CurrentProgressNormalized = 0.6f; // where the lost attempt got to
    Step(1);
    EXPECT_FLOAT_EQ(hud->progressFill->fillAmount, 0.6f);
    hud->OnRestartClick();
    EXPECT_EQ(manager->CurrentState(), bottle::BottleGameManager::State::MainMenu);
    EXPECT_FALSE(manager->ReviveUsed());
    Step(1);
    EXPECT_FLOAT_EQ(hud->progressFill->fillAmount, 0.0f) << "the new attempt's bar starts empty";
}

TEST_F(SkyhopHudTest, AWinShowsTheRewardHalfASecondLaterAndAddsIt) {
    // The reward is checked against this starting amount, so the test does not depend on how many
    // gems the record holds.
    const int gems = bottle::GameData::Instance().Gems;
    manager->StartGame();
    play->FinishLevel();
    Step(1);
    EXPECT_FALSE(hud->wonCard->activeSelf());
    // One frame after the finish the card is still hidden; 0.6 seconds more takes the clock past
    // the half second. The gems are already added by then, before the click on next.
    StepSeconds(0.6);
    EXPECT_TRUE(hud->wonCard->activeSelf());
    EXPECT_EQ(bottle::GameData::Instance().Gems, gems + 25);
    hud->OnNextClick();
    EXPECT_EQ(bottle::GameData::Instance().CurrentLevel, 1);
    EXPECT_EQ(manager->CurrentState(), bottle::BottleGameManager::State::MainMenu);
}

} // namespace
} // namespace bottle_tests
