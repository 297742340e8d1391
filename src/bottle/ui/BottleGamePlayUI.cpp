/*
 * Keeps the gem label in step with the player data by redrawing it on each gain or deduction,
 * lowers or raises the level bar to its narrow-screen height once, and starts the bar when the
 * window begins to show.
 */
#include "bottle/ui/BottleGamePlayUI.h"

#include "bottle/GameData.h"
#include "bottle/ui/LevelProgressUI.h"
#include "bottle/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bottle {

void BottleGamePlayUI::OnAwake() {
    GameData& data = GameData::Instance();
    data.OnAddGems.Subscribe(this, [this](int) { RefreshGems(); });
    data.OnDeductGems.Subscribe(this, [this](int) { RefreshGems(); });
    // The subscriptions cover later changes; this call fills in the balance held now.
    RefreshGems();
    const UIManager* manager = UIManager::Instance();
    LevelProgressUI* bar = levelProgress.Get();
    if (bar != nullptr && manager != nullptr && manager->IsNarrowScreen()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&bar->transform())) {
            // Only y is replaced, so the bar keeps its own x.
            rect->SetAnchoredPosition({rect->anchoredPosition().x, NARROW_PROGRESS_Y});
        }
    }
}

void BottleGamePlayUI::OnShowBegin() {
    WindowUI::OnShowBegin();
    if (LevelProgressUI* bar = levelProgress.Get()) {
        bar->LevelStart();
    }
}

void BottleGamePlayUI::RefreshGems() {
    if (engine::Text* label = gemsLabel.Get()) {
        label->SetText(std::to_string(GameData::Instance().Gems));
    }
}

} // namespace bottle
