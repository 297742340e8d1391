/*
 * Turns one page of bottles into tiles and passes two kinds of message through them. UpdateByData
 * stores the page and picks the root, then RefreshCellView subscribes to the page and replaces the
 * tiles. A refresh goes from the page to the tile of that bottle, and a click goes from the tile
 * to onBottleClick. Both callbacks hold a Ref to the cell and check it, because the page is shared
 * and can outlive the cell.
 */
#include "bottle/ui/DynamicBuyGroupListView.h"

#include "bottle/ui/DynamicBuyGroupListData.h"
#include "bottle/ui/ShopBottleItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"

namespace bottle {

void DynamicBuyGroupListView::UpdateByData(std::shared_ptr<DynamicBuyGroupListData> data) {
    if (buyGroupListData_ != data) {
        Detach();
    }
    buyGroupListData_ = std::move(data);
    // A null page counts as a regular one. Exactly one of the two roots is meant to be active, so
    // both are switched from this one flag.
    const bool premium = buyGroupListData_ && buyGroupListData_->bottleGroupType == EBottleGroupType::Premium;
    if (engine::Transform* vip = bottlesVipRoot.Get()) {
        vip->gameObject().SetActive(premium);
    }
    if (engine::Transform* regular = bottlesRoot.Get()) {
        regular->gameObject().SetActive(!premium);
    }
    RefreshCellView();
}

void DynamicBuyGroupListView::RefreshCellView() {
    if (!buyGroupListData_) {
        return;
    }
    const engine::Ref<DynamicBuyGroupListView> self = this;
    buyGroupListData_->onRefresh = [self](EBottleType type) {
        if (DynamicBuyGroupListView* view = self.Get()) {
            view->OnRefresh(type);
        }
    };
    // The old tiles go before new ones are made, so bottleItems_ holds only the current page's
    // tiles.
    DestroyTiles();
    const bool premium = buyGroupListData_->bottleGroupType == EBottleGroupType::Premium;
    engine::Transform* root = premium ? bottlesVipRoot.Get() : bottlesRoot.Get();
    if (root == nullptr) {
        return;
    }
    for (const BottleData& bottle : buyGroupListData_->BottleDataList) {
        engine::GameObject* object = engine::Resources::Instantiate(bottleItemViewPrefab, root);
        auto* tile = object != nullptr ? object->GetComponent<ShopBottleItemView>() : nullptr;
        if (tile == nullptr) {
            // Every tile uses the same template, so the loop stops at the first failure instead of
            // logging once per bottle.
            engine::Log::Error("[DynamicBuyGroupListView] no tile template with a ShopBottleItemView at {}",
                               bottleItemViewPrefab);
            if (object != nullptr) {
                engine::Destroy(object);
            }
            return;
        }
        tile->Init(bottle);
        tile->onClick = [self](const BottleData& data) {
            DynamicBuyGroupListView* view = self.Get();
            if (view != nullptr && view->onBottleClick) {
                view->onBottleClick(data);
            }
        };
        bottleItems_.push_back(tile);
    }
}

// The type is compared on each tile, so a bottle that is not on this page changes nothing.
void DynamicBuyGroupListView::OnRefresh(EBottleType type) {
    for (const auto& ref : bottleItems_) {
        ShopBottleItemView* tile = ref.Get();
        if (tile != nullptr && tile->BottleData() && tile->BottleData()->bottleType == type) {
            tile->UpdateView(false);
        }
    }
}

void DynamicBuyGroupListView::DestroyTiles() {
    for (const auto& ref : bottleItems_) {
        if (ShopBottleItemView* tile = ref.Get()) {
            // Off at once, so the grid lays out only the new tiles on this frame; gone at the frame's end.
            tile->gameObject().SetActive(false);
            engine::Destroy(&tile->gameObject());
        }
    }
    bottleItems_.clear();
}

void DynamicBuyGroupListView::Detach() {
    if (buyGroupListData_) {
        buyGroupListData_->onRefresh = nullptr;
    }
}

void DynamicBuyGroupListView::OnDestroy() {
    Detach();
}

} // namespace bottle
