#pragma once
// Shop: the shop window's controls: one card per block theme (buy it with coins, or use a bought one), a
// short notice line and close.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace blockpuzzle {

class ShopItem;

class Shop : public engine::Component {
public:
    /// How long a notice ("not enough coins", "bought") stays, in seconds.
    static constexpr float NOTICE_SECONDS = 1.5f;

    /// The cards, one per theme.
    std::vector<engine::Ref<ShopItem>> items;
    /// The key of the line under the cards while no notice shows.
    static constexpr const char* HINT_KEY = "shop.hint";
    /// The colour of that line.
    static glm::vec4 HintColour();

    /// The line under the cards (the hint, or a notice for a moment); may be empty.
    engine::Ref<engine::Text> notice;

    void OnEnable() override;
    void OnDisable() override;

    void OnCloseButtonPressed();
    /// A card's button: buys the theme when it is not owned (and uses it), uses it when it is owned.
    /// Too few coins change nothing and show the notice.
    void OnThemeButtonPressed(const std::string& themeId);
    /// Shows every card's state for the current balance.
    void Refresh();

private:
    void ShowNotice(const std::string& key, glm::vec4 colour);
    engine::ScopedConnection subscription_;
};

} // namespace blockpuzzle
