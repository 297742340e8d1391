/*
 * Plays the hub frame by frame and checks what a player sees, what the host is asked and what is
 * kept in the preferences. HubTest puts the real hub at build index 0 beside scenes that record
 * their start, then presses buttons and keys and steps the loop, because scene loads, replies and
 * injected input are picked up as frames run. The hub reads the preferences while it is being
 * built, so a test stores its values first and calls EnterHub afterwards. ChannelEntries instead
 * attaches one entry's manager to a button in an empty scene and plays the host's replies with
 * SendMessage. The layout test walks the canvas and compares boxes in screen points.
 */
#include "channel/ADManager.h"
#include "channel/ChannelResets.h"
#include "channel/RewardCallBackScripts.h"
#include "common/AppLanguage.h"
#include "hub/BGManager.h"
#include "hub/ComingSoonScene.h"
#include "hub/EmailManager.h"
#include "hub/HubComponents.h"
#include "hub/HubResets.h"
#include "hub/HubScene.h"
#include "hub/HubSounds.h"
#include "hub/Loading.h"
#include "hub/LodingScene.h"
#include "hub/MoreGameManager.h"
#include "hub/PolicyManager.h"
#include "hub/QuitAppWindow.h"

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
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

using engine::GameObject;

/// The hub at index 0 and a scene per game that records what it saw when it started.
class HubTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        hub::HubResets::Register();
        hub::HubSounds::Register();
        hub::RegisterHubComponents();
        TestWorld::SetUp();
        std::vector<engine::SceneEntry> list{{"Hub", hub::HubScene::Build}};
        // Each recorder holds its name as a pointer, which stays good because the names are string
        // literals, and it holds the fixture, so it must not run after the fixture is gone. It
        // reads Level while its scene is being built, which shows whether the value was stored
        // before the load.
        for (const char* name : {"Skyhop", "puzz", "GameScene", "PhysicsLevels"}) {
            list.push_back({name, [this, name](engine::Scene&) {
                                entered.push_back(std::string(name) + " level=" +
                                                  std::to_string(engine::PlayerPrefs::GetInt("Level", -1)));
                            }});
        }
        // Tests load this scene by name, so its place in the list is free; only the hub's index 0
        // is relied on.
        list.push_back({"StandIn", hub::ComingSoonScene::Builder("merge")});
        LoadBuildList(std::move(list), 0);
        Step();
    }
    // The key goes down in one frame and up in the next, so each call is a press of its own and
    // two calls in a row open the quit window and close it again.
    void PressBack() {
        engine::Input::InjectKeyDown("Escape");
        Step();
        engine::Input::InjectKeyUp("Escape");
        Step();
    }
    /// Builds the hub again (as every way back does), so it reads the store and the language anew.
    void EnterHub() {
        engine::SceneManager::LoadScene(0);
        // One step is enough for the load, as the game button test shows; the second gives the
        // rebuilt hub another frame before a test looks at it.
        Step(2);
    }
    static bool QuitWindowOpen() { return GameObject::Find(hub::QuitAppWindow::NAME) != nullptr; }
    /// The text of the label at path, whose first name is an active object's anywhere in the scene; the
    /// label must be shown.
    static std::string TextOf(const std::string& path) {
        // "btn-level-4/Text" splits into the name "btn-level-4" and the child path "Text". Without
        // a slash the whole path is the name and the object itself is the label. The path has to
        // end at an object with a Text component.
        const auto slash = path.find('/');
        GameObject* object = GameObject::Find(path.substr(0, slash));
        engine::Transform* found = object == nullptr ? nullptr
                                   : slash == std::string::npos
                                       ? &object->transform()
                                       : object->transform().Find(path.substr(slash + 1));
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        // A label that is found but hidden fails here and still gives its text.
        EXPECT_TRUE(found != nullptr && found->gameObject().activeInHierarchy()) << path << " is not shown";
        return found != nullptr ? found->gameObject().GetComponent<engine::Text>()->text() : "";
    }
    // Calls the button's Press straight from the test, without the pointer or the event system, so
    // it works even on a button that something else covers. Use Tap where covering matters.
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
        // The world centre serves as the pointer position as it stands, which relies on the
        // canvas's world coordinates being screen points.
        const glm::vec2 at(static_cast<engine::RectTransform&>(object->transform()).WorldCenter());
        engine::Input::InjectPointerDown(at);
        engine::Input::InjectPointerUp(at);
        Step(2);
    }
    // One line for each start of a game scene, such as "PhysicsLevels level=8"; level=-1 means
    // that no level was stored. The hub and StandIn add nothing.
    std::vector<std::string> entered;
};

// The counts show one host call for each press. That the call comes before the load is shown by
// the failing host test, where a failed call leaves the hub active.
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
        // Cleared in each round, so the expected count of 1 belongs to this button alone.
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
    // An old value that differs from the button's index: if the level were stored only after the
    // scene had started, the recorder would have noted level=7.
    engine::PlayerPrefs::SetInt("Level", 7);
    Click("btn-level-8");
    EXPECT_THAT(entered, testing::ElementsAre("PhysicsLevels level=8"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level"), 8);
}

TEST_F(HubTest, AFailingHostCallLoadsNoSceneAndWritesNoLevel) {
    host().FailMethod("ShowYS");
    engine::PlayerPrefs::SetInt("Level", 2);
    // Tap makes the handler run inside a frame, where the player loop can catch the host's error.
    // Click would run the handler from the test itself, outside the loop.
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

// The offset is the time times 0.2, the same on both axes: 10 s gives 2.0 and 12.5 s gives 2.5. It
// is not wrapped at whole units.
TEST_F(HubTest, TheBackgroundOffsetGrowsAtAFifthPerSecond) {
    EXPECT_EQ(hub::BGManager::OffsetAt(10.0), glm::vec2(2.0f));
    EXPECT_EQ(hub::BGManager::OffsetAt(12.5), glm::vec2(2.5f));
}

TEST_F(HubTest, TheBackKeyAsksBeforeLeavingAndOnlyLeaveCallsTheHostsExit) {
    EXPECT_FALSE(QuitWindowOpen());
    PressBack();
    ASSERT_TRUE(QuitWindowOpen());
    PressBack(); // the back key again closes it
    EXPECT_FALSE(QuitWindowOpen());
    Click("btn-exit"); // the exit entry asks as well
    ASSERT_TRUE(QuitWindowOpen());
    Click("btn-quit-no");
    EXPECT_FALSE(QuitWindowOpen());
    // The window has been closed twice by now, once with the key and once with the "no" button,
    // and neither way may reach the host.
    EXPECT_EQ(host().CountOf("Exit"), 0u);

    PressBack();
    // This has to be Tap: Click would call the covered button's Press directly and pass the
    // dimming layer by.
    Tap("btn-puzz"); // the dimming layer takes the press: nothing of the hub beneath is pressed
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Hub");
    EXPECT_EQ(host().CountOf("ShowYS"), 0u);
    Tap("btn-quit-yes");
    EXPECT_EQ(host().CountOf("Exit"), 1u);
    EXPECT_TRUE(HasLog("退出游戏调用成功"));
}

TEST_F(HubTest, TheBackKeyOnAStandInLeadsBackToTheHubLikeItsHomeButton) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "back key" : "home button");
        engine::SceneManager::LoadScene("StandIn");
        Step(2);
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "StandIn");
        if (byKey) {
            PressBack();
        } else {
            Click("btn-hub");
        }
        // The key path has already run two frames and the button path one; this step gives both
        // time to finish the load.
        Step();
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Hub");
        // The hub listens to the same key, so a press that both scenes saw would open the quit
        // window at once.
        EXPECT_FALSE(QuitWindowOpen()) << "the press that left the stand-in does not reach the hub";
    }
}

TEST_F(HubTest, EachCardShowsTheProgressStoredByItsGameOnceThereIsSome) {
    struct Case {
        const char* what;
        // Runs after the store has been emptied, once for each language, so it must write all that
        // its case needs.
        std::function<void()> store;
        const char* card;
        const char* zh; // nullptr: the card shows no progress
        const char* en;
    };
    using engine::PlayerPrefs;
    // Stored levels count from 0 and shown ones from 1: Level 4 gives "level 5" and CurrentLevel
    // 11 gives "Level 12". The puzzle card shows the highest of its modes, here 3010 over 980,
    // with a comma between thousands. A value that is missing, zero, negative, of the wrong type
    // or unreadable gives no progress at all, rather than a zero or an error.
    const Case cases[] = {
        {"nothing stored", [] {}, "btn-puzz", nullptr, nullptr},
        {"the best of the puzzle's modes",
         [] {
             PlayerPrefs::SetInt("BestScore_CLASSIC", 980);
             PlayerPrefs::SetInt("BestScore_TIMED", 3010);
         },
         "btn-puzz", "最高分 3,010", "Best 3,010"},
        {"a best score of 0", [] { PlayerPrefs::SetInt("BestScore_BLAST", 0); }, "btn-puzz", nullptr,
         nullptr},
        {"the merge game's MaxScore", [] { PlayerPrefs::SetInt("MaxScore", 1250); }, "btn-merge",
         "最高分 1,250", "Best 1,250"},
        {"MaxScore created at 0", [] { PlayerPrefs::SetInt("MaxScore", 0); }, "btn-merge", nullptr, nullptr},
        {"MaxScore of another type", [] { PlayerPrefs::SetString("MaxScore", "lots"); }, "btn-merge", nullptr,
         nullptr},
        {"the next physics level", [] { PlayerPrefs::SetInt("Level", 4); }, "card-physics", "下一关 第5关",
         "Next: level 5"},
        {"the first physics level", [] { PlayerPrefs::SetInt("Level", 0); }, "card-physics", nullptr,
         nullptr},
        {"a negative level", [] { PlayerPrefs::SetInt("Level", -3); }, "card-physics", nullptr, nullptr},
        {"the bottle game's level",
         [] { PlayerPrefs::SetString("GameData_save_v001", R"({"Gems":5,"CurrentLevel":11})"); },
         "btn-skyhop", "第12关", "Level 12"},
        {"a damaged bottle record",
         [] { PlayerPrefs::SetString("GameData_save_v001", R"({"Gems":5,"CurrentLev)"); }, "btn-skyhop",
         nullptr, nullptr},
        {"a bottle record without a whole level",
         [] { PlayerPrefs::SetString("GameData_save_v001", R"({"CurrentLevel":"11"})"); }, "btn-skyhop",
         nullptr, nullptr},
    };
    for (const auto& c : cases) {
        for (const auto language : {common::ELanguage::Chinese, common::ELanguage::English}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::string(common::AppLanguage::Code(language)));
            // The order matters: the hub takes its language from the preferences too, so emptying
            // them after Set could undo the choice.
            PlayerPrefs::DeleteAll();
            common::AppLanguage::Set(language);
            c.store();
            // The default "none" tells a missing record from an empty one, so the comparison below
            // also fails if the hub creates the key.
            const std::string before = PlayerPrefs::GetString("GameData_save_v001", "none");
            EnterHub();
            const char* expected = language == common::ELanguage::English ? c.en : c.zh;
            GameObject* progress =
                GameObject::Find(std::string("Canvas/Cards/Content/") + c.card + "/Progress");
            if (expected == nullptr) {
                EXPECT_EQ(progress, nullptr);
            } else {
                ASSERT_NE(progress, nullptr);
                EXPECT_EQ(
                    progress->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text(),
                    expected);
            }
            EXPECT_EQ(PlayerPrefs::GetString("GameData_save_v001", "none"), before) << "read, never written";
        }
    }
}

TEST_F(HubTest, TheHubAndTheStandInsFollowTheAppsLanguage) {
    struct Case {
        // nullptr writes nothing. That case has to come first, because the store is not emptied
        // between rounds.
        const char* stored; // "puzzLanguage", the key the puzzle's language window writes
        const char* tagline;
        // The second line of the card is in the other language: English words in the Chinese hub,
        // Chinese words in the English one.
        const char* physicsSubtitle;
        const char* levelButton;
        const char* exitEntry;
        const char* quitTitle;
        const char* standInTitle;
        const char* standInBack;
    };
    // With nothing stored the texts are the Chinese ones. The last row goes back from English to
    // Chinese, so a language that stuck after the first change would fail there.
    const Case cases[] = {
        {nullptr, "四款小游戏 · 随时开玩", "Physics Puzzles", "第5关", "退出游戏", "退出游戏", "合成球球",
         "返回大厅"},
        {"en", "Four little games · play any time", "物理谜题", "Level 5", "Exit", "Leave the game",
         "Merge Balls", "Back to the hub"},
        {"zh", "四款小游戏 · 随时开玩", "Physics Puzzles", "第5关", "退出游戏", "退出游戏", "合成球球",
         "返回大厅"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        if (c.stored) {
            engine::PlayerPrefs::SetString("puzzLanguage", c.stored);
        }
        EnterHub();
        EXPECT_EQ(TextOf("Header/Content/Subtitle"), c.tagline);
        EXPECT_EQ(TextOf("card-physics/Subtitle"), c.physicsSubtitle);
        EXPECT_EQ(TextOf("btn-level-4/Text"), c.levelButton);
        EXPECT_EQ(TextOf("btn-exit/Text"), c.exitEntry);
        PressBack();
        EXPECT_EQ(TextOf("QuitApp/Content/Panel/Title"), c.quitTitle);
        // The e-mail reply keeps its own Chinese words in every language.
        engine::SendMessage("btn-email", "setEmail", "help");
        Step();
        EXPECT_EQ(TextOf("btn-email/Text"), "客服邮箱：help@minibox.games");
        // The quit window is still open and has to go with the hub. If it lasted into the next
        // round, PressBack would close it and the title would not be found.
        engine::SceneManager::LoadScene("StandIn");
        Step(2);
        EXPECT_EQ(TextOf("Card/Title"), c.standInTitle);
        EXPECT_EQ(TextOf("btn-hub/Text"), c.standInBack);
    }
    // Checked after the loop, so it covers the hub, the quit window and the other scene in all
    // three rounds.
    EXPECT_EQ(CountLogsContaining("[HubStrings] no text"), 0);
}

/// A rectangle on the screen, in screen points.
struct ScreenBox {
    // min holds the smaller value on both axes; Inside and Overlaps rely on that, and OnScreen
    // sorts the corners to keep it so.
    glm::vec2 min, max;
    // Allows half a point on each side for rounding: an edge at -0.4 against a screen that starts
    // at 0 passes, one at -0.6 does not.
    bool Inside(const ScreenBox& o) const {
        return min.x >= o.min.x - 0.5f && min.y >= o.min.y - 0.5f && max.x <= o.max.x + 0.5f &&
               max.y <= o.max.y + 0.5f;
    }
    // The comparisons are strict, so boxes that merely share an edge, such as 0 to 10 and 10 to
    // 20, do not overlap.
    bool Overlaps(const ScreenBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// Carries two opposite corners from the object's own space to the screen and sorts them, so a
// mirrored scale still gives a proper box. Two corners are enough for a shifted or scaled
// rectangle, but not for a turned one.
ScreenBox OnScreen(const engine::RectTransform& t, glm::vec2 min, glm::vec2 max) {
    const glm::vec3 a = t.LocalToWorld() * glm::vec4(min, 0.0f, 1.0f);
    const glm::vec3 b = t.LocalToWorld() * glm::vec4(max, 0.0f, 1.0f);
    return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
}

ScreenBox BoxOf(GameObject& object) {
    const auto& t = engine::UIBuilder::Rect(object);
    return OnScreen(t, t.rect().min, t.rect().max());
}

/// Where a centred label's laid-out lines land.
ScreenBox DrawnText(const engine::Text& text) {
    // The text block is taken to lie around the middle of its rectangle: a size of 80 by 20
    // reaches 40 to each side and 10 up and down, even where that goes beyond the rectangle.
    const engine::UIRect r = text.rectTransform().rect();
    const glm::vec2 size = text.PreferredSize();
    const glm::vec2 c = r.center();
    return OnScreen(text.rectTransform(), c - size * 0.5f, c + size * 0.5f);
}

// Visits a parent before its children and skips everything below an inactive object. Looking at
// activeSelf alone is therefore enough, as long as the walk starts at an object that is active in
// the scene.
void VisitActive(engine::Transform& t, const std::function<void(GameObject&)>& visit) {
    if (!t.gameObject().activeSelf()) {
        return;
    }
    visit(t.gameObject());
    for (engine::Transform* child : t.children()) {
        VisitActive(*child, visit);
    }
}

TEST_F(HubTest, EveryLabelFitsItsPillOrBoxOnEachScreenInEachLanguage) {
    // Large values make the progress labels long: 123456 is shown with its comma, and the levels
    // become 42 and 121. They stay stored for all six rounds of two languages and three screens.
    engine::PlayerPrefs::SetInt("BestScore_CLASSIC", 123456);
    engine::PlayerPrefs::SetInt("MaxScore", 98765);
    engine::PlayerPrefs::SetInt("Level", 41);
    engine::PlayerPrefs::SetString("GameData_save_v001", R"({"CurrentLevel":120})");
    // Three shapes of screen, with width to height of about 0.56, 0.46 and 0.75.
    const glm::ivec2 screens[] = {{540, 960}, {540, 1170}, {768, 1024}};
    for (const auto language : {common::ELanguage::Chinese, common::ELanguage::English}) {
        for (const glm::ivec2 size : screens) {
            SCOPED_TRACE(testing::Message()
                         << common::AppLanguage::Code(language) << " " << size.x << "x" << size.y);
            common::AppLanguage::Set(language);
            // Set before the hub is built, so that the hub is laid out for this size from the
            // start.
            engine::Renderer::SetHeadlessScreenSize(size);
            EnterHub();
            // A long mailbox name from the host: the pill grows to it, the screen still holds it.
            engine::SendMessage("btn-email", "setEmail", "customer.service.department");
            // Lets the reply arrive and the pill take its new width before anything is measured.
            Step(2);
            const ScreenBox screen{{0, 0}, glm::vec2(size)};
            // The buttons met so far in this round. They are looked up again by name below, so two
            // buttons must not share a name.
            std::vector<std::pair<std::string, ScreenBox>> buttons;
            VisitActive(GameObject::Find("Canvas")->transform(), [&](GameObject& object) {
                if (object.GetComponent<engine::Button>() != nullptr) {
                    const ScreenBox box = BoxOf(object);
                    EXPECT_TRUE(box.Inside(screen)) << object.name() << " is off the screen";
                    // Each pair is compared once, when the later button is met. As parents are
                    // visited first, only the new button can lie inside an earlier one, so nesting
                    // is checked in one direction; a button within a button may overlap it.
                    for (const auto& [other, otherBox] : buttons) {
                        const bool nested =
                            object.transform().IsChildOf(&GameObject::Find(other)->transform());
                        EXPECT_TRUE(nested || !box.Overlaps(otherBox))
                            << object.name() << " overlaps " << other;
                    }
                    buttons.emplace_back(object.name(), box);
                }
                const auto* text = object.GetComponent<engine::Text>();
                if (text == nullptr || text->text().empty()) {
                    return;
                }
                // Many labels are simply called "Text", so the parent's name and the words are
                // needed to tell which one failed.
                const std::string what = object.transform().parent()->gameObject().name() + "/" +
                                         object.name() + " \"" + text->text() + "\"";
                const glm::vec2 laidOut = text->PreferredSize();
                const glm::vec2 room = text->rectTransform().rect().size;
                EXPECT_LE(laidOut.x, room.x + 0.5f) << what << " is wider than its box";
                EXPECT_LE(laidOut.y, room.y + 0.5f) << what << " has more lines than its box holds";
                EXPECT_TRUE(DrawnText(*text).Inside(screen)) << what << " runs off the screen";
            });
        }
    }
    // Shows that the long address really was in the label, so the last round measured it and not a
    // shorter text.
    EXPECT_EQ(TextOf("btn-email/Text"), "客服邮箱：customer.service.department@minibox.games");
}

class ChannelEntries : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // An empty scene, so the host calls a test counts come from the manager it attaches and
        // not from a whole hub.
        LoadScene([](engine::Scene&) {});
    }
    // Gives a button without a label or a manager. The name matters, because SendMessage addresses
    // the object by it.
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
        // nullptr means that the log is not checked for this case.
        const char* log;
    };
    const Case cases[] = {
        {"btn-policy", "setPolicy", "-1", false, "隐藏btn-policy"},
        {"btn-policy", "setPolicy", "1", true, nullptr},
        {"btn-moregame", "setMoreGame", "-1", false, "隐藏btn-moregame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " " + c.value);
        // A line logged in an earlier round must not satisfy this round's check.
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
        // The next round may make an object of the same name, as both "btn-policy" cases do, and
        // its reply must not reach this one. The step completes the removal.
        engine::Destroy(object);
        Step();
    }
}

TEST_F(ChannelEntries, TheEmailEntryShowsTheAddressAndCannotBeClicked) {
    auto* object = MakeButton("btn-email");
    // The label has to exist before Attach, which picks it up as EmailNum.
    auto* label =
        GameObject::Create<engine::RectTransform>("Text", &object->transform())->AddComponent<engine::Text>();
    auto* manager = hub::EmailManager::Attach(*object);
    EXPECT_EQ(manager->EmailNum.Get(), label);
    EXPECT_TRUE(HasLog("邮箱检测器已就绪"));
    // ASSERT, because the next lines read the first call and would go past the end of an empty
    // list.
    ASSERT_EQ(host().calls().size(), 1u);
    EXPECT_EQ(host().calls()[0].method, "SetEmail");
    // The first two arguments tell the host which object to answer and by which method; the
    // SendMessage below plays that answer.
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
    // One request from Attach and one from each of the two times the entry is enabled again. The
    // calls are made at once, so no step is needed.
    EXPECT_EQ(host().CountOf("SetMoreGame"), 3u);
    // If each enabling added another click handler, this one press would call MoreGame three
    // times.
    object->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(host().CountOf("MoreGame"), 1u);
}

} // namespace
