/*
 * Checks DesktopHost, which handles the game's host calls itself: it shows a timed video, answers
 * queries from its settings and quits the application. Answers travel back as messages to a
 * GameObject found by name, so the tests create an object with that name and let a component
 * record what arrives. Time passes only through Frames, which updates the host and then steps the
 * world.
 */
#include "engine/host/DesktopHost.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

namespace {

// Counts the reward messages. The handler is registered in Awake, before a test makes its first
// call.
struct RewardProbe : engine::Component {
    int rewards = 0;
    void Awake() override {
        RegisterMessage("OnReward", [this](const std::string&) { ++rewards; });
    }
};

class DesktopHostTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
        probe = engine::GameObject::Create("Rewards")->AddComponent<RewardProbe>();
        engine::DesktopHostSettings settings;
        // One second has to fall between the 30 and the 70 frames at which the first test looks at
        // the counter.
        settings.videoSeconds = 1.0f;
        settings.policy = "-1";
        // The object name must match the probe's GameObject above, and the message name the one
        // registered in its Awake.
        desktop = std::make_unique<engine::DesktopHost>(settings.WithReward("Rewards", "OnReward"));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            desktop->Update();
            Step();
        }
    }
    RewardProbe* probe = nullptr;
    std::unique_ptr<engine::DesktopHost> desktop;
};

TEST_F(DesktopHostTest, AWatchedVideoRewardsOnceAndAClosedOneNever) {
    desktop->Call("ShowVideo");
    EXPECT_TRUE(desktop->VideoShowing());
    Frames(30);
    EXPECT_EQ(probe->rewards, 0); // still counting down
    Frames(40);
    EXPECT_FALSE(desktop->VideoShowing());
    EXPECT_EQ(probe->rewards, 1);
    EXPECT_TRUE(HasLog("[DesktopHost] video watched: OnReward"));

    desktop->Call("ShowVideo");
    auto* close = engine::GameObject::Find("btn-video-close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Press();
    // Runs well past the length of the video, so a countdown still going after the close would
    // raise the count to 2.
    Frames(120);
    EXPECT_EQ(probe->rewards, 1);
}

TEST_F(DesktopHostTest, WithoutARewardMessageAWatchedVideoSendsNothingAndSaysWhatToSet) {
    // Replaces the fixture's host with one that has a short video and no reward target.
    desktop = std::make_unique<engine::DesktopHost>(engine::DesktopHostSettings{.videoSeconds = 0.1f});
    desktop->Call("ShowVideo");
    Frames(20);
    EXPECT_FALSE(desktop->VideoShowing());
    EXPECT_EQ(probe->rewards, 0);
    EXPECT_EQ(CountLogsContaining("no reward message is set: give DesktopHostSettings a rewardObject"), 1);
}

TEST_F(DesktopHostTest, QueriesAreAnsweredFromSettings) {
    struct Receiver : engine::Component {
        std::string got;
        void Awake() override {
            RegisterMessage("setPolicy", [this](const std::string& v) { got = v; });
        }
    };
    auto* receiver = engine::GameObject::Create("btn-policy")->AddComponent<Receiver>();
    // The first two arguments name the object and the message that receive the answer.
    desktop->Call("SetPolicy", "btn-policy", "setPolicy", "-1");
    Frames(1);
    EXPECT_EQ(receiver->got, "-1");
    EXPECT_THROW(desktop->Call("SetPolicy"), engine::HostError);
}

TEST_F(DesktopHostTest, ExitQuitsAndEveryCallIsLogged) {
    desktop->Call("Exit");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(HasLog("[DesktopHost] Exit"));
}

TEST_F(DesktopHostTest, SettingsTextOverridesKnownKeysAndWarnsOnOthers) {
    engine::DesktopHostSettings s;
    // The first three pairs are applied. The unknown key colour and the entry without an equals
    // sign cause one warning each, hence 2 below.
    s.Apply("email=help;policy=-1;video=1.5;colour=red;broken");
    EXPECT_EQ(s.email, "help");
    EXPECT_EQ(s.policy, "-1");
    EXPECT_FLOAT_EQ(s.videoSeconds, 1.5f);
    EXPECT_EQ(CountLogsContaining("MINIBOX_DESKTOP_HOST"), 2);
    // A length beyond an hour (its countdown is shown in whole seconds) is refused and the last one stays.
    EXPECT_FALSE(s.Apply("video=1e30;nativead=-1;video=inf"));
    // The values 1e30, -1 and inf are refused one by one, which makes three messages. The video
    // keeps the 1.5 from the first Apply and the native ad its default of 2.
    EXPECT_FLOAT_EQ(s.videoSeconds, 1.5f);
    EXPECT_FLOAT_EQ(s.nativeAdSeconds, 2.0f);
    EXPECT_EQ(CountLogsContaining("must be seconds from 0 to 3600"), 3);
}

} // namespace
