/*
 * Builds the shop and language windows from code and registers the builders as templates, so that
 * StackManager can open them by name. Each builder makes a popup, adds the window's controller
 * component to its root, then fills the panel from top to bottom and subscribes the buttons to
 * that controller. The controller has to exist before the buttons, because their handlers capture
 * it. Positions are measured from the panel's centre with y growing upwards, so a running y that
 * is lowered after each row lays out the lists.
 */
#include "blockpuzzle/ShopWindows.h"

#include "blockpuzzle/BlockTheme.h"
#include "blockpuzzle/CoinBalance.h"
#include "blockpuzzle/PuzzLook.h"
#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/PuzzWindowKit.h"
#include "blockpuzzle/SelectLanguage.h"
#include "blockpuzzle/Shop.h"
#include "blockpuzzle/ShopItem.h"
#include "blockpuzzle/StackManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace blockpuzzle {

using engine::GameObject;
using engine::Transform;
using engine::UIBuilder;

namespace {

// The shop's panel: the title, the coin line, one card per theme, the notice line and close, top to bottom.
constexpr glm::vec2 SHOP_SIZE{980, 1560};
constexpr glm::vec2 CARD_SIZE{900, 190};
// Distance between the centres of two cards: 210 less the card height of 190 leaves a gap of 20.
constexpr float CARD_STEP = 210.0f;
// Centre of the first card. The coin line sits at 780 - 180 = 600 and is 80 high, so it ends at
// 560; the card's top edge is at 440 + 95 = 535, just below it.
constexpr float FIRST_CARD_Y = 440.0f;

// Fills the first "{}" of a translated pattern with value and returns a new string. A pattern
// without the placeholder comes back unchanged, so the value is then not shown.
std::string Formatted(const std::string& pattern, const std::string& value) {
    std::string out = pattern;
    if (const auto at = out.find("{}"); at != std::string::npos) {
        out.replace(at, 2, value);
    }
    return out;
}

/// The coin line: a coin and the counting balance.
void MakeCoinLine(Transform& panel, float y) {
    GameObject* line = UIBuilder::MakeRect(panel, "CoinLine", {0.5f, 0.5f}, {0, y}, {600, 80});
    MakeCoinIcon(line->transform(), {-130, 0}, 60);
    UIBuilder::MakeText(line->transform(), "CoinsLabel",
                        {.anchor = {0.5f, 0.5f},
                         .position = {-30, 0},
                         .size = {120, 70},
                         .text = Tr("shop.coins"),
                         .fontSize = 40,
                         .colour = UIBuilder::Hex(0xC9CEF5),
                         .alignment = engine::ETextAnchor::MiddleLeft});
    engine::Text* coins = UIBuilder::MakeText(line->transform(), "Coins",
                                              {.anchor = {0.5f, 0.5f},
                                               .position = {160, 0},
                                               .size = {260, 80},
                                               .text = "",
                                               .fontSize = 56,
                                               .colour = UIBuilder::Hex(0xFFD23F),
                                               .alignment = engine::ETextAnchor::MiddleLeft});
    // The label is built empty and handed to the CoinBalance on its own object, which supplies the
    // number.
    coins->gameObject().AddComponent<CoinBalance>()->txtCoinBalance = coins;
}

/// A theme's colours as a row of small blocks.
void MakePreview(Transform& card, const BlockTheme& theme) {
    GameObject* preview = UIBuilder::MakeRect(card, "Preview", {0.0f, 0.5f}, {230, -32}, {400, 56});
    // Subtracting 3 centres a row of seven: with a step of 56 the blocks run from -168 through 0
    // to 168, and each 48-wide block leaves a gap of 8. A palette of another length would sit off
    // centre.
    for (std::size_t i = 0; i < theme.palette.size(); ++i) {
        UIBuilder::MakeImage(preview->transform(), "Colour-" + std::to_string(i + 1),
                             {.anchor = {0.5f, 0.5f},
                              .position = {(static_cast<float>(i) - 3.0f) * 56.0f, 0},
                              .size = {48, 48},
                              .colour = UIBuilder::Hex(theme.palette[i]),
                              .shape = engine::ESpriteShape::RoundedRect,
                              .radius = 10})
            ->raycastTarget = false;
    }
}

// Builds one theme's card at height y and ties three things together: the ShopItem that paints the
// button, the button that reports the theme's id, and the shop that receives the press. The
// background and the colour blocks are not raycast targets, which leaves the button as the part of
// the card meant for presses.
void MakeCard(Transform& panel, Shop& shop, const BlockTheme& theme, float y) {
    engine::Image* card = UIBuilder::MakeImage(panel, "Card-" + theme.id,
                                               {.anchor = {0.5f, 0.5f},
                                                .position = {0, y},
                                                .size = CARD_SIZE,
                                                .colour = PuzzLook::Background(),
                                                .shape = engine::ESpriteShape::RoundedRect,
                                                .radius = 28});
    card->raycastTarget = false;
    Transform& c = card->transform();
    UIBuilder::MakeText(c, "Name",
                        {.anchor = {0.0f, 0.5f},
                         .position = {230, 40},
                         .size = {400, 70},
                         .text = Tr(theme.NameKey()),
                         .fontSize = 50,
                         .colour = PuzzLook::Ink(),
                         .alignment = engine::ETextAnchor::MiddleLeft});
    MakePreview(c, theme);
    engine::Button* button =
        MakeWindowButton(c, "btn-theme-" + theme.id, {250, 0}, {320, 120}, "", kit::Green());
    auto* item = card->gameObject().AddComponent<ShopItem>();
    item->themeId = theme.id;
    // ShopItem::Refresh returns without painting unless both the image and the label are set, so
    // both are assigned here.
    item->buttonImage = button->gameObject().GetComponent<engine::Image>();
    // The label is set by the card from the theme's state (price, use, in use).
    item->buttonText = UIBuilder::MakeLabel(button->transform(), "Text",
                                            {.text = "", .fontSize = 44, .colour = PuzzLook::Ink()});
    // The handler outlives this call, so it keeps its own copy of the id instead of the theme
    // reference. The shop is captured by reference and must still exist when the press arrives.
    const std::string id = theme.id;
    button->onClick.Subscribe(&shop, [&shop, id] { shop.OnThemeButtonPressed(id); });
    // Lets the shop reach the card later. Refresh is not called during building, so the label is
    // blank and the button green until it runs.
    shop.items.emplace_back(item);
}

GameObject* MakeShop(Transform* parent) {
    Window w = MakePopup(parent, "Shop", Tr("shop.title"), SHOP_SIZE);
    Transform& p = w.panel->transform();
    auto* shop = w.root->AddComponent<Shop>();
    const float top = SHOP_SIZE.y * 0.5f;
    MakeCoinLine(p, top - 180);
    float y = FIRST_CARD_Y;
    // Cards follow the order of BlockTheme::All(). After the loop y is one step below the last
    // card, and the notice is placed from it. With five themes y ends at 440 - 5 * 210 = -610 and
    // the notice goes to -570, above the close button at -680. The panel's height is fixed, so
    // another theme needs the layout adjusted.
    for (const BlockTheme& theme : BlockTheme::All()) {
        MakeCard(p, *shop, theme, y);
        y -= CARD_STEP;
    }
    engine::Text* notice = UIBuilder::MakeText(p, "Notice",
                                               {.anchor = {0.5f, 0.5f},
                                                .position = {0, y + 40},
                                                .size = {900, 70},
                                                .text = Tr(Shop::HINT_KEY),
                                                .fontSize = 40,
                                                .colour = Shop::HintColour()});
    shop->notice = notice;
    OnClick(MakeWindowButton(p, "btn-close", {0, -top + 100}, {400, 110}, Tr("shop.close"), kit::Grey()),
            shop, &Shop::OnCloseButtonPressed);
    return w.root;
}

GameObject* MakeSelectLanguage(Transform* parent) {
    const auto& languages = PuzzStrings::Languages();
    // The panel grows by one 150 step per language, and 440 covers the title, the current line and
    // the close button. With four languages the height is 1040: the current line is at 330, the
    // buttons at 210, 60, -90 and -240, and close at -420. The 180 between the last button and
    // close is the same for any number of languages.
    const float height = 440.0f + 150.0f * static_cast<float>(languages.size());
    Window w = MakePopup(parent, "SelectLanguage", Tr("language.title"), {760, height});
    Transform& p = w.panel->transform();
    auto* select = w.root->AddComponent<SelectLanguage>();
    // Read once, so the current line and the highlighted button agree. Neither follows a later
    // language change in a window already built.
    const EPuzzLanguage current = PuzzStrings::Language();
    float y = height * 0.5f - 190.0f;
    UIBuilder::MakeText(
        p, "Current",
        {.anchor = {0.5f, 0.5f},
         .position = {0, y},
         .size = {680, 60},
         .text = Formatted(Tr("language.current"), std::string(PuzzStrings::NativeName(current))),
         .fontSize = 40,
         .colour = UIBuilder::Hex(0xC9CEF5)});
    y -= 120.0f;
    for (EPuzzLanguage language : languages) {
        // The current language is the highlighted one; every name is written in its own language.
        const bool isCurrent = language == current;
        engine::Button* button = MakeWindowButton(
            p, "btn-lang-" + std::string(PuzzStrings::Code(language)), {0, y}, {560, 120},
            std::string(PuzzStrings::NativeName(language)), isCurrent ? kit::Green() : kit::Grey());
        // Captures the language by value, since the loop variable is gone by the time the button
        // is pressed.
        button->onClick.Subscribe(select, [select, language] { select->OnLanguageButtonPressed(language); });
        y -= 150.0f;
    }
    OnClick(MakeWindowButton(p, "btn-close", {0, -height * 0.5f + 100}, {400, 110}, Tr("language.close"),
                             kit::Grey()),
            select, &SelectLanguage::OnCloseButtonPressed);
    return w.root;
}

} // namespace

// Must run before either window is opened. The keys are built from the same WINDOW_PATH that
// StackManager::SpawnUIScreen puts before a name, so "Shop" and "SelectLanguage" have to match the
// names callers pass. The builders are only handed over here, not run.
void ShopWindows::Register() {
    engine::Resources::RegisterTemplate(std::string(StackManager::WINDOW_PATH) + "Shop", MakeShop);
    engine::Resources::RegisterTemplate(std::string(StackManager::WINDOW_PATH) + "SelectLanguage",
                                        MakeSelectLanguage);
}

} // namespace blockpuzzle
