#pragma once
// DynamicBuyGroupListData: one page of the shop's list: its bottles in order and their group. The page
// cell that shows the page now listens on onRefresh; Refresh tells it that one bottle's tile must redraw.
#include "bottle/BottleData.h"
#include "bottle/EBottleGroupType.h"
#include "bottle/EBottleType.h"

#include <functional>
#include <vector>

namespace bottle {

class DynamicBuyGroupListData {
public:
    std::vector<BottleData> BottleDataList;
    EBottleGroupType bottleGroupType = EBottleGroupType::Unknown;
    /// Set by the cell view that shows the page; empty while no cell shows it.
    std::function<void(EBottleType)> onRefresh;

    /// Calls onRefresh when a cell listens.
    void Refresh(EBottleType type) const {
        if (onRefresh) {
            onRefresh(type);
        }
    }
};

} // namespace bottle
