#include "channel/ADManager.h"
#include "channel/ChannelResets.h"
#include "channel/RewardCallBackScripts.h"
#include "hub/BGManager.h"
#include "hub/EmailManager.h"
#include "hub/HubComponents.h"
#include "hub/HubScene.h"
#include "hub/HubSounds.h"
#include "hub/Loading.h"
#include "hub/LodingScene.h"
#include "hub/MoreGameManager.h"
#include "hub/PolicyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

using engine::GameObject;

/// The hub at index 0 and a scene per game that records what it saw when it started.
class HubTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        channel::ChannelResets::Register();
        hub::HubSounds::Register();
        hub::RegisterHubComponents();
        TestWorld::SetUp();
        std::vector<engine::SceneEntry> list{{"Hub", hub::HubScene::Build}};
        for (const char* name : {"Skyhop", "puzz", "GameScene", "PhysicsLevels"}) {
            list.push_back({name, [this, name](engine::Scene&) {
                                entered.push_back(std::string(name) + " level=" +
                                                  std::to_string(engine::PlayerPrefs::GetInt("Level", -1)));
                            }});
        }
        LoadBuildList(std::move(list), 0);
        Step();
    }
    void Click(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->Press();
        Step();
    }
    /// Presses and releases the pointer over the object, through the event system like a player.
    void Tap(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        const glm::vec2 at(static_cast<engine::RectTransform&>(object->transform()).WorldCenter());
        engine::Input::InjectPointerDown(at);
        engine::Input::InjectPointerUp(at);
        Step(2);
    }
    std::vector<std::string> entered;
};

TEST_F(HubTest, EachGameButtonCallsTheHostBeforeItsSceneLoads) {
    struct Case {
        const char* button;
        const char* scene;
    };
    const Case cases[] = {{"btn-skyhop", "Skyhop"},
                          {"btn-puzz", "puzz"},
                          {"btn-merge", "GameScene"},
                          {"btn-level-4", "PhysicsLevels"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        host().ClearCalls();
        Click(c.button);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), c.scene);
        EXPECT_EQ(host().CountOf("ShowYS"), 1u);
        engine::SceneManager::LoadScene(0); // every way back loads build index 0
        Step();
        EXPECT_NE(GameObject::Find(c.button), nullptr); // the hub is rebuilt, with its buttons
    }
}

TEST_F(HubTest, ALevelButtonStoresItsIndexBeforeThePuzzleSceneStarts) {
    engine::PlayerPrefs::SetInt("Level", 7);
    Click("btn-level-8");
    EXPECT_THAT(entered, testing::ElementsAre("PhysicsLevels level=8"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level"), 8);
}

TEST_F(HubTest, AFailingHostCallLoadsNoSceneAndWritesNoLevel) {
    host().FailMethod("ShowYS");
    engine::PlayerPrefs::SetInt("Level", 2);
    Tap("btn-level-4");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Hub");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level"), 2);
    EXPECT_TRUE(entered.empty());
    // The player loop caught the host's error at the click handler and logged it.
    EXPECT_EQ(CountLogsContaining("host method 'ShowYS' failed"), 1);
}

TEST_F(HubTest, LoadALogsAndLoads) {
    GameObject::Create("Loader")->AddComponent<hub::Loading>()->LoadA("puzz");
    Step();
    EXPECT_TRUE(HasLog("sceneName to load: puzz"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "puzz");
}

TEST_F(HubTest, TheBackgroundOffsetGrowsAtAFifthPerSecond) {
    EXPECT_EQ(hub::BGManager::OffsetAt(10.0), glm::vec2(2.0f));
    EXPECT_EQ(hub::BGManager::OffsetAt(12.5), glm::vec2(2.5f));
}

class ChannelEntries : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
    }
    GameObject* MakeButton(const std::string& name) {
        auto* object = GameObject::Create<engine::RectTransform>(name);
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>();
        return object;
    }
};

TEST_F(ChannelEntries, RepliesShowOrHideTheirEntry) {
    struct Case {
        const char* object;
        const char* reply;
        const char* value;
        bool visible;
        const char* log;
    };
    const Case cases[] = {
        {"btn-policy", "setPolicy", "-1", false, "隐藏btn-policy"},
        {"btn-policy", "setPolicy", "1", true, nullptr},
        {"btn-moregame", "setMoreGame", "-1", false, "隐藏btn-moregame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " " + c.value);
        ClearLog();
        auto* object = MakeButton(c.object);
        if (std::string(c.object) == "btn-policy") {
            hub::PolicyManager::Attach(*object);
        } else {
            hub::MoreGameManager::Attach(*object);
        }
        engine::SendMessage(c.object, c.reply, c.value);
        Step();
        EXPECT_EQ(object->activeSelf(), c.visible);
        if (c.log != nullptr) {
            EXPECT_TRUE(HasLog(c.log));
        }
        engine::Destroy(object);
        Step();
    }
}

TEST_F(ChannelEntries, TheEmailEntryShowsTheAddressAndCannotBeClicked) {
    auto* object = MakeButton("btn-email");
    auto* label =
        GameObject::Create<engine::RectTransform>("Text", &object->transform())->AddComponent<engine::Text>();
    auto* manager = hub::EmailManager::Attach(*object);
    EXPECT_EQ(manager->EmailNum.Get(), label);
    EXPECT_TRUE(HasLog("邮箱检测器已就绪"));
    ASSERT_EQ(host().calls().size(), 1u);
    EXPECT_EQ(host().calls()[0].method, "SetEmail");
    EXPECT_THAT(host().calls()[0].args, testing::ElementsAre("btn-email", "setEmail", "-1"));
    EXPECT_FALSE(object->GetComponent<engine::Button>()->enabled());
    engine::SendMessage("btn-email", "setEmail", "help<b>");
    Step();
    EXPECT_EQ(label->text(), "客服邮箱：help<b>@minibox.games"); // shown as text, as it stands
}

TEST_F(ChannelEntries, OneClickHandlerHoweverOftenTheEntryIsEnabled) {
    auto* object = MakeButton("btn-moregame");
    hub::MoreGameManager::Attach(*object);
    for (int i = 0; i < 2; ++i) {
        object->SetActive(false);
        object->SetActive(true);
    }
    EXPECT_EQ(host().CountOf("SetMoreGame"), 3u);
    object->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(host().CountOf("MoreGame"), 1u);
}

} // namespace
