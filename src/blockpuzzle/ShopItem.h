#pragma once
// ShopItem: one card of the shop: a block theme's colours, its name and its button, which shows the price
// (a theme not bought yet), "use" (bought) or "in use" (the theme the blocks use now).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace blockpuzzle {

enum class EShopItemState { CanBuy, TooExpensive, Owned, InUse };

class ShopItem : public engine::Component {
public:
    /// The theme the card sells (a BlockTheme id).
    std::string themeId;
    /// The button's background and label.
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> buttonText;

    /// What the card offers with this coin balance.
    EShopItemState State(int coinBalance) const;
    /// Shows the state on the button.
    void Refresh(int coinBalance);
};

} // namespace blockpuzzle
