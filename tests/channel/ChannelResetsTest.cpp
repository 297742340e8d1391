/*
 * Checks that an engine reset clears the state the channel code keeps between scenes: a reward
 * action still waiting for its callback, and the current timer. The test fills both, resets, then
 * loads a new scene and sends a reward message to show that the old action stays silent.
 */
#include "channel/ChannelResets.h"

#include "channel/ADManager.h"
#include "channel/RewardCallBackScripts.h"
#include "channel/TimeGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageQueue.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using channel::RewardCallBackScripts;

class ChannelResetsTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        channel::ChannelResets::Register();
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
    }
};

TEST_F(ChannelResetsTest, AResetOwesNoRewardAndLeavesNoBridgeOrTimer) {
    int ran = 0;
    channel::ADManager::Instance().SetAction([&ran] { ++ran; }); // no owner: only a reset drops it
    engine::GameObject::Create("Timer")->AddComponent<channel::TimeGame>();
    ASSERT_EQ(RewardCallBackScripts::PendingCount(), 1u);
    ASSERT_NE(channel::TimeGame::Instance(), nullptr);

    ResetEngine();
    EXPECT_EQ(RewardCallBackScripts::PendingCount(), 0u);
    EXPECT_EQ(channel::TimeGame::Instance(), nullptr);

    LoadScene([](engine::Scene&) {});
    channel::ADManager::Instance(); // a fresh bridge receives the next reward
    // A pending count of zero would not show what a real message does, so one is sent. It goes
    // through the queue, hence the Step before ran is read.
    engine::SendMessage(channel::ADManager::OBJECT_NAME, "RewardCallBack", "");
    Step();
    EXPECT_EQ(ran, 0) << "the callback of before the reset never runs";
}

} // namespace
