/*
 * Draws one shop tile from a stored copy of its bottle and the player record. Init stores the
 * bottle, names the object and calls UpdateView, which rebuilds the model when asked and then sets
 * the icons, border, counter and tint. The tile does not listen for changes, so its owner must
 * call UpdateView after the player record changes. Clicks are passed on to onClick.
 */
#include "bottle/ui/ShopBottleItemView.h"

#include "bottle/BottlesSettings.h"
#include "bottle/Constants.h"
#include "bottle/GameData.h"
#include "bottle/ui/ShopModels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace bottle {

namespace {
void SetShown(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->gameObject().SetActive(shown);
    }
}
} // namespace

const BottlesSettings& ShopBottleItemView::Catalogue() const {
    return bottlesSettings != nullptr ? *bottlesSettings : BottlesSettings::Default();
}

void ShopBottleItemView::Init(const bottle::BottleData& data) {
    // Compared before the stored copy is overwritten, otherwise the types would always match and
    // the model would never be rebuilt. Data with the same type still replaces the copy, so a
    // changed group or flag shows.
    const bool newModel = !bottleData_ || bottleData_->bottleType != data.bottleType;
    bottleData_ = data;
    gameObject().SetName("tile-" + BottleTypeName(data.bottleType));
    UpdateView(newModel);
}

// Needs bottleData_ to be set, which UpdateView checks before calling.
void ShopBottleItemView::CreateModel() {
    if (engine::GameObject* old = modelObj_.Get()) {
        engine::Destroy(old);
    }
    // Both references are cleared before the early returns below, so a tile that gets no new model
    // does not keep pointing at the destroyed one.
    modelObj_ = nullptr;
    modelMat_ = nullptr;
    // The model comes from the catalogue's entry for the type, not from the data given to Init; a
    // type the catalogue lacks leaves the tile empty.
    const bottle::BottleData* entry = Catalogue().GetBottleData(bottleData_->bottleType);
    engine::Transform* root = modelRoot.Get();
    if (entry == nullptr || root == nullptr) {
        return;
    }
    BottleIcon* icon = ShopModels::Create(*entry, *root);
    if (icon == nullptr) {
        return; // a bottle without a model shows an empty tile
    }
    modelObj_ = &icon->gameObject();
    // Leaving modelMat_ empty for the default bottle is what makes UpdateView skip its tint.
    if (entry->bottleType != EBottleType::BottleDefault) {
        modelMat_ = icon;
    }
}

void ShopBottleItemView::UpdateView(bool createModel) {
    if (!bottleData_) {
        return;
    }
    if (createModel) {
        CreateModel();
    }
    const GameData& data = GameData::Instance();
    const EBottleType type = bottleData_->bottleType;
    const bool unlocked = data.IsBottleUnlocked(type);
    const bool premium = bottleData_->groupType == EBottleGroupType::Premium;
    SetShown(vipIconImage.Get(), premium);
    const bool video = bottleData_->groupType == EBottleGroupType::ForAds;
    if (engine::GameObject* counter = adsCountRoot.Get()) {
        // The counter is switched in both directions, so it disappears when the last video unlocks
        // the bottle or the tile is given another one.
        counter->SetActive(video && !unlocked);
    }
    if (video && !unlocked) {
        if (engine::Text* text = adsCountText.Get()) {
            const BottleStateData* state = data.GetBottleStateData(type);
            // A bottle with no saved state counts as 0 videos watched and shows the full number
            // needed; each watched video lowers it by one.
            const int watched = state != nullptr ? state->adsShowed : 0;
            text->SetText(fmt::format("x{}", Constants::SHP_ADS_COUNT_FOR_UNLOCK - watched));
        }
    }
    SetShown(borderImage.Get(), data.CurrentBottle() == type);
    SetShown(instaIconImage.Get(), bottleData_->isInstagram && !unlocked);
    if (BottleIcon* material = modelMat_.Get()) {
        // Black turns a locked model into a silhouette. Premium bottles keep the white tint even
        // while locked, so only the VIP icon marks them.
        material->tint = (unlocked || premium) ? glm::vec4(1.0f) : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

void ShopBottleItemView::OnPointerClick(const engine::PointerEventData&) {
    // A click before Init, or with no callback set, does nothing. The tile changes nothing itself;
    // what a click means is left to the callback.
    if (bottleData_ && onClick) {
        onClick(*bottleData_);
    }
}

} // namespace bottle
