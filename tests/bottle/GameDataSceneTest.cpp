// The player record outlives the bottle scene while its subscribers are objects of that scene: after the
// scene is left and loaded again, its events reach only the screens that are alive. Also GameSettings,
// which each load of the scene replaces.
#include "bottle/GameData.h"
#include "bottle/GameDataWorld.h"
#include "bottle/GameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bottle_tests {
namespace {

using bottle::GameData;
using ::testing::ElementsAre;

// A screen of the bottle scene: subscribes to the record with itself as the owner when created, the way
// the menus, the HUD and the shop do, and never unsubscribes. Each instance writes its own number.
class RecordWatcher : public engine::Component {
public:
    explicit RecordWatcher(std::vector<std::string>* journal) : journal_(journal) {}

    void Awake() override {
        static int created = 0;
        const int id = ++created;
        auto* journal = journal_; // the handlers capture no pointer to this component
        GameData& data = GameData::Instance();
        data.OnChangeGems.Subscribe(
            this, [journal, id](int gems) { journal->push_back(fmt::format("{}:gems:{}", id, gems)); });
        data.OnChangeVip.Subscribe(
            this, [journal, id](bool vip) { journal->push_back(fmt::format("{}:vip:{}", id, vip)); });
        data.OnSoundStateChanged.Subscribe(
            this, [journal, id] { journal->push_back(fmt::format("{}:sound", id)); });
        journal->push_back(fmt::format("{}:created", id));
    }

private:
    std::vector<std::string>* journal_;
};

class GameDataSceneTest : public GameDataWorld {
protected:
    std::vector<std::string> journal;

    void LoadBottleAndHub() {
        LoadBuildList({{"Hub", [](engine::Scene&) { engine::GameObject::Create("HubCanvas"); }},
                       {"Skyhop",
                        [this](engine::Scene&) {
                            engine::GameObject::Create("MainMenu")->AddComponent<RecordWatcher>(&journal);
                        }}},
                      1);
        Step();
    }
    void Load(const char* scene) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        Step(2);
    }
};

TEST_F(GameDataSceneTest, AfterTheBottleSceneIsLoadedAgainEventsReachOnlyItsLiveScreens) {
    LoadBottleAndHub();
    Load("Hub");
    Load("Skyhop");
    ASSERT_EQ(journal.size(), 2u);
    const std::string second = journal[1].substr(0, journal[1].find(':')); // the live screen's number
    journal.clear();

    GameData& data = GameData::Instance();
    data.AddGems(5);
    data.EnableVip();
    data.SetSoundIsOn(false);

    EXPECT_THAT(journal, ElementsAre(second + ":gems:5", second + ":vip:true", second + ":sound"));
    EXPECT_EQ(data.OnChangeGems.SubscriberCount(), 1u);
}

TEST_F(GameDataSceneTest, WhileTheBottleSceneIsAwayNoScreenHearsTheRecord) {
    LoadBottleAndHub();
    Load("Hub");
    journal.clear();

    GameData::Instance().AddGems(3);
    GameData::Instance().SetSoundIsOn(true);

    EXPECT_THAT(journal, ::testing::IsEmpty());
    EXPECT_EQ(GameData::Instance().Gems, 3) << "the record itself lives on";
}

TEST_F(GameDataSceneTest, GameSettingsSwitchesAreOnUnlessTheSceneSetsThemAndEachLoadReplacesThem) {
    LoadBuildList({{"Hub", [](engine::Scene&) { engine::GameObject::Create("HubCanvas"); }},
                   {"Skyhop",
                    [](engine::Scene&) {
                        engine::GameObject::Create("Settings")->AddComponent<bottle::GameSettings>();
                    }},
                   {"SkyhopNoVip",
                    [](engine::Scene&) {
                        auto* settings =
                            engine::GameObject::Create("Settings")->AddComponent<bottle::GameSettings>();
                        settings->vipReminderEnabled = false;
                        settings->noAdsEnabled = false;
                    }}},
                  1);
    Step();
    bottle::GameSettings* first = bottle::GameSettings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ReviveEnabled());
    EXPECT_TRUE(first->VipReminderEnabled());
    EXPECT_TRUE(first->NoAdsEnabled());
    EXPECT_TRUE(first->VipModeEnabled());

    Load("SkyhopNoVip");
    bottle::GameSettings* second = bottle::GameSettings::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->ReviveEnabled());
    EXPECT_FALSE(second->VipReminderEnabled());
    EXPECT_FALSE(second->NoAdsEnabled());
    EXPECT_TRUE(second->VipModeEnabled());

    Load("Hub");
    EXPECT_EQ(bottle::GameSettings::Instance(), nullptr) << "no settings outlive their scene";
}

} // namespace
} // namespace bottle_tests
