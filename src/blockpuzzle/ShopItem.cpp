/*
 * Works out what a theme's button offers and paints the button to match. State() ranks the cases:
 * ownership is looked at before the price, so the balance matters only for a theme not bought yet.
 * Refresh() takes that answer and sets label, background and text colour together. Nothing is
 * cached, so a purchase, a new selection or a changed balance shows only once Refresh() runs again
 * with the current coins.
 */
#include "blockpuzzle/ShopItem.h"

#include "blockpuzzle/BlockTheme.h"
#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/PuzzWindowKit.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace blockpuzzle {

EShopItemState ShopItem::State(int coinBalance) const {
    const BlockTheme* theme = BlockTheme::Find(themeId);
    // An id with no theme skips the price branch, so theme->price is never read through null; it
    // comes out as Owned.
    if (theme == nullptr || BlockTheme::IsOwned(themeId)) {
        return &BlockTheme::Selected() == theme ? EShopItemState::InUse : EShopItemState::Owned;
    }
    return coinBalance >= theme->price ? EShopItemState::CanBuy : EShopItemState::TooExpensive;
}

void ShopItem::Refresh(int coinBalance) {
    const BlockTheme* theme = BlockTheme::Find(themeId);
    engine::Image* image = buttonImage.Get();
    engine::Text* text = buttonText.Get();
    if (theme == nullptr || image == nullptr || text == nullptr) {
        return;
    }
    const EShopItemState state = State(coinBalance);
    switch (state) {
    case EShopItemState::CanBuy:
    case EShopItemState::TooExpensive: {
        std::string label = PuzzStrings::Tr("shop.price");
        // Puts the price in place of the first "{}": "Buy {}" with a price of 300 reads "Buy 300".
        // A translation without the placeholder is shown as it stands.
        if (const auto at = label.find("{}"); at != std::string::npos) {
            label.replace(at, 2, std::to_string(theme->price));
        }
        text->SetText(label);
        // A price the player cannot pay yet is shown dimmed; pressing it explains why.
        const bool canBuy = state == EShopItemState::CanBuy;
        image->color = canBuy ? kit::Green() : engine::UIBuilder::Hex(0x3A3F66);
        text->color = canBuy ? glm::vec4(1.0f) : engine::UIBuilder::Hex(0xA0A6D0);
        break;
    }
    case EShopItemState::Owned:
        text->SetText(PuzzStrings::Tr("shop.use"));
        image->color = kit::Blue();
        text->color = glm::vec4(1.0f);
        break;
    case EShopItemState::InUse:
        text->SetText(PuzzStrings::Tr("shop.inUse"));
        image->color = kit::Grey();
        text->color = engine::UIBuilder::Hex(0xFFD23F);
        break;
    }
}

} // namespace blockpuzzle
