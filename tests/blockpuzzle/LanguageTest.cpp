// The language window: choosing a language stores it and rebuilds the puzzle in it; the current one and
// close only close the window.
#include "PuzzWorld.h"

#include "blockpuzzle/CurrencyManager.h"
#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/PuzzWindowKit.h"

#include "engine/core/Ref.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using blockpuzzle::EPuzzLanguage;
using blockpuzzle::GameMode;
using blockpuzzle::PuzzStrings;
using engine::PlayerPrefs;
using puzz_test::PuzzWorld;
using testing::ElementsAre;

class LanguageTest : public PuzzWorld {
protected:
    void SetUp() override {
        PuzzWorld::SetUp();
        PuzzStrings::Reload();
    }
    static std::string TextIn(const std::string& object) {
        engine::GameObject* found = FindIn("SelectLanguage", object);
        EXPECT_NE(found, nullptr) << object;
        return found != nullptr ? found->GetComponent<engine::Text>()->text() : "";
    }
    static glm::vec4 ColourOf(const std::string& button) {
        return FindIn("SelectLanguage", button)->GetComponent<engine::Image>()->color;
    }
    static bool MainWindowShows(const std::string& text) {
        const auto texts = Find("MainScreen")->GetComponentsInChildren<engine::Text>();
        return std::ranges::any_of(texts, [&](const engine::Text* t) { return t->text() == text; });
    }
    /// Presses a language window button in this frame, without waiting for the input lock.
    static void PressNow(const std::string& button) {
        FindIn("SelectLanguage", button)->GetComponent<engine::Button>()->Press();
    }
};

TEST_F(LanguageTest, ChoosingEnglishRebuildsThePuzzleInEnglishAndChineseBringsItBack) {
    // A game in progress of the classic mode, saved on the way home.
    StartMode(GameMode::CLASSIC);
    Fill({{4, 4}});
    Play()->MoveCount = 1; // only a game with a move in it is saved
    Click("btn-pause");
    Click("btn-home");
    Step(2);
    ASSERT_TRUE(PlayerPrefs::HasKey("GameProgressCLASSIC"));

    struct Case {
        const char* openFrom; // the main window's button, or the settings' language button
        const char* choose;
        EPuzzLanguage language;
        const char* code;
        const char* title;
        const char* current;
        const char* shopLabel; // the main window's shop button
    };
    const Case cases[] = {
        {"main", "btn-lang-en", EPuzzLanguage::English, "en", "Language", "Current: English", "Shop"},
        {"settings", "btn-lang-zh", EPuzzLanguage::Chinese, "zh", "选择语言", "当前：简体中文", "商店"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        if (std::string(c.openFrom) == "settings") {
            Click("btn-settings");
            ClickIn("Settings", "btn-language");
        } else {
            Click("btn-language");
        }
        ASSERT_THAT(Stack(), ElementsAre("MainScreen", "SelectLanguage"));
        const engine::Ref<engine::GameObject> oldMain(Find("MainScreen"));
        ClickIn("SelectLanguage", c.choose);
        Step(2);

        EXPECT_FALSE(oldMain) << "the scene was built again";
        EXPECT_THAT(Stack(), ElementsAre("MainScreen"));
        EXPECT_EQ(PlayerPrefs::GetString("puzzLanguage"), c.code);
        EXPECT_EQ(PuzzStrings::Language(), c.language);
        EXPECT_EQ(PuzzStrings::Tr("language.title"), c.title);
        EXPECT_TRUE(MainWindowShows(c.shopLabel)) << c.shopLabel;
        // Input works in the rebuilt scene, and its windows are built in the new language.
        EXPECT_TRUE(blockpuzzle::InputManager::isTouchAvailable);
        Click("btn-language");
        ASSERT_THAT(Stack(), ElementsAre("MainScreen", "SelectLanguage"));
        EXPECT_EQ(TextIn("Title"), c.title);
        EXPECT_EQ(TextIn("Current"), c.current);
        EXPECT_EQ(ColourOf(c.choose), blockpuzzle::kit::Green()) << "the current language is marked";
        ClickIn("SelectLanguage", "btn-close");
        EXPECT_THAT(Stack(), ElementsAre("MainScreen"));
    }
    // Nothing stored was lost on the way: the saved game comes back.
    StartMode(GameMode::CLASSIC);
    EXPECT_TRUE(Cell(4, 4)->isFilled);
    EXPECT_EQ(blockpuzzle::CurrencyManager::Current()->GetCoinBalance(), 100);
}

TEST_F(LanguageTest, TheCurrentLanguageAndCloseOnlyCloseTheWindow) {
    for (const char* button : {"btn-lang-zh", "btn-close"}) {
        SCOPED_TRACE(button);
        Click("btn-language");
        const engine::Ref<engine::GameObject> main(Find("MainScreen"));
        EXPECT_EQ(ColourOf("btn-lang-zh"), blockpuzzle::kit::Green());
        EXPECT_NE(ColourOf("btn-lang-en"), blockpuzzle::kit::Green());
        ClickIn("SelectLanguage", button);
        Step(2);
        EXPECT_THAT(Stack(), ElementsAre("MainScreen"));
        EXPECT_TRUE(main) << "no reload";
        EXPECT_FALSE(PlayerPrefs::HasKey("puzzLanguage"));
    }
}

TEST_F(LanguageTest, ALanguagePressWithinTheInputLockDoesNothing) {
    Click("btn-language");
    PressNow("btn-close");
    PressNow("btn-lang-en");
    Step(2);
    EXPECT_THAT(Stack(), ElementsAre("MainScreen"));
    EXPECT_EQ(PuzzStrings::Language(), EPuzzLanguage::Chinese);
    EXPECT_FALSE(PlayerPrefs::HasKey("puzzLanguage"));
}

} // namespace
