#pragma once
// DynamicBuyGroupListView: one page cell of the shop's list. Given a page, it makes one tile per bottle
// from bottleItemViewPrefab under bottlesRoot (bottlesVipRoot for the premium page) and listens on the
// page's onRefresh so that one bottle's tile can redraw. The list recycles cells: a cell that is given
// another page stops listening on the old one first.
#include "bottle/BottleData.h"
#include "bottle/EBottleType.h"

#include "engine/core/Ref.h"
#include "engine/ui/ScrollerCellView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace bottle {

class DynamicBuyGroupListData;
class ShopBottleItemView;

class DynamicBuyGroupListView : public engine::ScrollerCellView {
public:
    /// Tile parents of a regular page and of the premium page.
    engine::Ref<engine::Transform> bottlesRoot;
    engine::Ref<engine::Transform> bottlesVipRoot;
    /// The template path of a tile (its root carries a ShopBottleItemView).
    std::string bottleItemViewPrefab;
    std::function<void(const BottleData&)> onBottleClick;

    /// The page shown, or null before the first UpdateByData.
    const std::shared_ptr<DynamicBuyGroupListData>& BuyGroupListData() const { return buyGroupListData_; }
    /// The tiles made for the page, in its order.
    const std::vector<engine::Ref<ShopBottleItemView>>& BottleItems() const { return bottleItems_; }

    /// Shows the page: detaches the previous page, picks the root, refreshes.
    void UpdateByData(std::shared_ptr<DynamicBuyGroupListData> data);
    /// Listens on the page again and makes its tiles anew.
    void RefreshCellView() override;
    void OnDestroy() override;

private:
    void OnRefresh(EBottleType type);
    void DestroyTiles();
    void Detach();

    std::shared_ptr<DynamicBuyGroupListData> buyGroupListData_;
    std::vector<engine::Ref<ShopBottleItemView>> bottleItems_;
};

} // namespace bottle
