// The shop: block themes bought with coins, chosen, stored, and the colours the blocks take from them.
#include "PuzzWorld.h"

#include "blockpuzzle/BlockSprite.h"
#include "blockpuzzle/BlockTheme.h"
#include "blockpuzzle/CurrencyManager.h"
#include "blockpuzzle/NumberText.h"
#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/Shop.h"
#include "blockpuzzle/ShopItem.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

#include <gmock/gmock.h>

namespace {

using blockpuzzle::BlockSprite;
using blockpuzzle::BlockTheme;
using blockpuzzle::GameMode;
using engine::PlayerPrefs;
using puzz_test::PuzzWorld;

// Drives the shop by its buttons and checks that the coin balance, the stored preferences, the
// card labels and the block colours agree after each press. A typical test sets the balance or the
// stored theme, opens the shop from the main screen, presses a theme's button and then reads the
// results, some of them in a game started afterwards. Ownership is stored as one flag per theme
// and the choice as a single id, and the tests write these keys directly when they need a state
// without buying. Expected colours come from the theme's palette, where colour numbers start at 1
// and are therefore looked up at n - 1.
glm::vec4 Colour(const char* theme, int n) {
    return engine::UIBuilder::Hex(BlockTheme::Find(theme)->palette[static_cast<std::size_t>(n - 1)]);
}

class ShopTest : public PuzzWorld {
protected:
    // The strings are reloaded for each test, since labels and notices are compared word for word.
    void SetUp() override {
        PuzzWorld::SetUp();
        blockpuzzle::PuzzStrings::Reload();
    }

    static int Balance() { return blockpuzzle::CurrencyManager::Current()->GetCoinBalance(); }
    // Reaches the wanted balance by adding the difference, which may be negative: from 100, asking
    // for 99 adds -1 and asking for 350 adds 250.
    static void SetBalance(int coins) {
        auto* currency = blockpuzzle::CurrencyManager::Current();
        currency->AddCoinBalance(coins - currency->GetCoinBalance());
    }
    // Needs the main screen to be on top. A failed ASSERT leaves only this helper, so the calling
    // test goes on after it.
    void OpenShop() {
        Click("btn-shop");
        ASSERT_THAT(Stack(), testing::ElementsAre("MainScreen", "Shop"));
    }
    void Press(const std::string& theme) { ClickIn("Shop", "btn-theme-" + theme); }
    static std::string Label(const std::string& theme) {
        engine::GameObject* button = FindIn("Shop", "btn-theme-" + theme);
        EXPECT_NE(button, nullptr) << theme;
        return button->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text();
    }
    static std::string Notice() { return FindIn("Shop", "Notice")->GetComponent<engine::Text>()->text(); }
};

TEST_F(ShopTest, BuyingAThemeTakesItsPriceStoresItAndColoursTheNextBlocks) {
    // The starting balance equals candy's price, so the purchase below must succeed and leave
    // exactly 0.
    ASSERT_EQ(Balance(), 100);
    OpenShop();
    EXPECT_EQ(Label("classic"), "使用中");
    EXPECT_EQ(Label("candy"), "100 金币");
    EXPECT_EQ(BlockSprite::ForColour(1).colour, Colour("classic", 1));

    // One press both buys and selects: the owned flag and the chosen id are stored together, and
    // classic falls back to a theme that can be chosen.
    Press("candy");
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("coinBalance"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("puzzThemeOwned_candy"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("puzzTheme"), "candy");
    EXPECT_EQ(Label("candy"), "使用中");
    EXPECT_EQ(Label("classic"), "选择");
    EXPECT_EQ(Notice(), "购买成功！");
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(BlockSprite::ForColour(n).colour, Colour("candy", n)) << n;
    }
    EXPECT_EQ(BlockSprite::Bomb().colour, engine::UIBuilder::Hex(BlockTheme::Find("candy")->bomb));

    // The shapes and the cells of the next game take the theme's colours.
    Click("btn-close");
    StartMode(GameMode::CLASSIC);
    const blockpuzzle::ShapeInfo* shape = TrayShape(0);
    // The image's name is the colour number as text, which gives the palette entry to compare
    // with.
    const int colour = blockpuzzle::NumberText::ParseLenient(shape->blockImage.name);
    EXPECT_EQ(shape->blockImage.colour, Colour("candy", colour));
    Fill({{3, 3}});
    EXPECT_EQ(Cell(3, 3)->picture->colour,
              BlockSprite::ForColour(std::stoi(Cell(3, 3)->PictureName())).colour);
    // The check above compares two results of the theme in use and would also hold if that were
    // still classic. This one shows that the colour really changed.
    EXPECT_NE(Cell(3, 3)->picture->colour, Colour("classic", std::stoi(Cell(3, 3)->PictureName())));
}

TEST_F(ShopTest, TooFewCoinsChangeNothingAndSaySo) {
    // One coin below candy's price, the closest balance that must still be refused.
    SetBalance(99);
    OpenShop();
    const auto* item = FindIn("Shop", "Card-candy")->GetComponent<blockpuzzle::ShopItem>();
    EXPECT_EQ(item->State(Balance()), blockpuzzle::EShopItemState::TooExpensive);

    Press("candy");
    EXPECT_EQ(Balance(), 99);
    EXPECT_EQ(PlayerPrefs::GetInt("coinBalance"), 99);
    // A refused purchase writes no key at all, not even a 0.
    EXPECT_FALSE(PlayerPrefs::HasKey("puzzThemeOwned_candy"));
    EXPECT_FALSE(BlockTheme::IsOwned("candy"));
    // Addresses are compared, so the selected theme has to be the classic object itself and not an
    // equal copy.
    EXPECT_EQ(&BlockTheme::Selected(), &BlockTheme::Classic());
    EXPECT_EQ(Label("candy"), "100 金币");
    EXPECT_EQ(Notice(), "金币不足");
    StepSeconds(blockpuzzle::Shop::NOTICE_SECONDS);
    EXPECT_EQ(Notice(), blockpuzzle::PuzzStrings::Tr(blockpuzzle::Shop::HINT_KEY)) << "the notice goes away";

    // A coin more makes it affordable, and the card follows the balance while the shop is open.
    SetBalance(100);
    // State judges the balance passed to it, and 100 coins against a price of 100 are enough.
    EXPECT_EQ(item->State(Balance()), blockpuzzle::EShopItemState::CanBuy);
}

TEST_F(ShopTest, AnOwnedThemeIsChosenForFreeAndTheThemeInUseStaysAsItIs) {
    // Ownership is written straight to the store, so the balance is still 100 and any charge for
    // choosing would show.
    PlayerPrefs::SetInt("puzzThemeOwned_ocean", 1);
    PlayerPrefs::SetInt("puzzThemeOwned_neon", 1);
    PlayerPrefs::SetString("puzzTheme", "neon");
    OpenShop();
    EXPECT_EQ(Label("neon"), "使用中");
    EXPECT_EQ(Label("ocean"), "选择");

    struct Case {
        const char* press;
        const char* selected;
    };
    // The second ocean press hits the theme already in use and must change nothing. Classic can be
    // chosen without an owned flag. Neon comes last because the colour check after the loop
    // expects it.
    const Case cases[] = {{"ocean", "ocean"}, {"ocean", "ocean"}, {"classic", "classic"}, {"neon", "neon"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        Press(c.press);
        EXPECT_EQ(BlockTheme::Selected().id, c.selected);
        EXPECT_EQ(Label(c.selected), "使用中");
        EXPECT_EQ(Balance(), 100);
    }
    EXPECT_EQ(BlockSprite::ForColour(3).colour, Colour("neon", 3));
}

TEST_F(ShopTest, AStoredThemeThatCannotBeUsedReadsAsClassic) {
    struct Case {
        const char* name;
        const char* stored;
        bool owned;
    };
    // The unknown id has its owned flag set, so a flag alone does not make a theme usable. Neon is
    // the reverse, a real theme without the flag.
    const Case cases[] = {{"unknown id", "midnight-gold", true},
                          {"known but never bought", "neon", false},
                          {"empty", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetString("puzzTheme", c.stored);
        if (c.owned) {
            PlayerPrefs::SetInt(std::string("puzzThemeOwned_") + c.stored, 1);
        }
        // Asked right after the store was written, with no reload between, so the answer has to
        // follow the stored values.
        EXPECT_EQ(&BlockTheme::Selected(), &BlockTheme::Classic());
        EXPECT_EQ(BlockSprite::ForColour(1).colour, Colour("classic", 1));
        // Select refuses the same ids that are ignored when found in the store.
        EXPECT_FALSE(BlockTheme::Select(c.stored));
    }
    // The shop and a game work as with the classic theme.
    OpenShop();
    EXPECT_EQ(Label("classic"), "使用中");
    Click("btn-close");
    StartMode(GameMode::CLASSIC);
    EXPECT_EQ(TrayShape(0)->blockImage.colour,
              Colour("classic", blockpuzzle::NumberText::ParseLenient(TrayShape(0)->blockImage.name)));
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ShopTest, BoughtThemesSurviveReopeningAndReloadingAndARestoredGameUsesTheThemeInUse) {
    // Pays for candy at 100 and ocean at 200, which leaves 50.
    SetBalance(350);
    OpenShop();
    Press("candy");
    Press("ocean");
    EXPECT_EQ(Balance(), 50);
    Click("btn-close");
    OpenShop();
    EXPECT_EQ(Label("candy"), "选择");
    EXPECT_EQ(Label("ocean"), "使用中");
    Click("btn-close");

    // A game in progress, saved on the way home, comes back in the theme chosen meanwhile.
    StartMode(GameMode::CLASSIC);
    Fill({{0, 0}, {5, 6}});
    Play()->MoveCount = 1; // only a game with a move in it is saved
    Click("btn-pause");
    Click("btn-home");
    Step(2);
    ASSERT_TRUE(PlayerPrefs::HasKey("GameProgressCLASSIC"));
    OpenShop();
    EXPECT_EQ(Label("candy"), "选择") << "still owned after the scene was rebuilt";
    EXPECT_EQ(Balance(), 50);
    // Candy was bought earlier, so this press only selects it and the 50 coins stay.
    Press("candy");
    EXPECT_EQ(Balance(), 50);
    Click("btn-close");
    StartMode(GameMode::CLASSIC);
    ASSERT_TRUE(Cell(5, 6)->isFilled);
    // The game was saved while ocean was in use. Expecting candy here means that the restored cell
    // takes its colour from the current theme and not from the time of the save.
    EXPECT_EQ(Cell(5, 6)->picture->colour, Colour("candy", std::stoi(Cell(5, 6)->PictureName())));
}

TEST_F(ShopTest, ASecondPressWithinTheInputLockBuysNothing) {
    SetBalance(300);
    OpenShop();
    // Both buttons are pressed directly with no step between them, so the second press falls
    // within the lock started by the first.
    FindIn("Shop", "btn-theme-candy")->GetComponent<engine::Button>()->Press();
    FindIn("Shop", "btn-theme-ocean")->GetComponent<engine::Button>()->Press();
    // Lets the lock run out. Only candy's 100 is gone by then, and the later ocean press takes the
    // remaining 200, so the earlier one was dropped and not put off.
    StepSeconds(0.3);
    EXPECT_EQ(Balance(), 200);
    EXPECT_FALSE(BlockTheme::IsOwned("ocean"));
    Press("ocean");
    EXPECT_EQ(Balance(), 0);
}

} // namespace
