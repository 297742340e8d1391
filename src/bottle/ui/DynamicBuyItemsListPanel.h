#pragma once
// DynamicBuyItemsListPanel: the shop's paged list of bottles on the engine's recycling scroller: two gem
// pages of 9, the video page and, while the VIP reminder is on, the premium page. It supplies the pages
// and their cells, follows the page on screen (snapping), draws the page dots and the title of the page's
// group, and answers which bottle of the page on screen the random unlock may take.
#include "bottle/BottleData.h"
#include "bottle/EBottleGroupType.h"
#include "bottle/EBottleType.h"
#include "bottle/ui/ScrollTitleData.h"

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingScroller.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace bottle {

class DynamicBuyGroupListData;

class DynamicBuyItemsListPanel : public engine::Component, public engine::IScrollerDelegate {
public:
    /// The page of the premium bottles is the fourth.
    static constexpr int PREMIUM_PAGE_INDEX = 3;
    static constexpr float DOT_ON_ALPHA = 1.0f;
    static constexpr float DOT_OFF_ALPHA = 0.35f;

    engine::Ref<engine::Image> listTitleImage;
    engine::Ref<engine::Text> listTitleText;
    engine::Ref<engine::RecyclingScroller> scroller;
    /// The template path of a page cell (its root carries a DynamicBuyGroupListView).
    std::string itemPrefab;
    /// One dot per page; dots beyond the page count are hidden.
    std::vector<engine::Ref<engine::Image>> scrollPageDots;
    std::vector<ScrollTitleData> titlesData;
    std::function<void(const BottleData&)> onBottleClick;
    std::function<void(EBottleGroupType)> onScrolled;
    EBottleGroupType currentBottleGroupType = EBottleGroupType::ForCurrency;
    std::vector<std::shared_ptr<DynamicBuyGroupListData>> curItemsData;
    /// The page width: the scroller's width once measured.
    float cellSize = 500.0f;
    int currentCellIndsex = 0;

    void Awake() override;

    int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
    float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
    engine::ScrollerCellView* GetCellView(engine::RecyclingScroller& scroller, int dataIndex,
                                          int cellIndex) override;

    /// Rebuilds the pages from the gem bottles (the first 18 in order), the video bottles and the premium
    /// bottles, reloads the list at its start and shows the first page, or the premium page when the
    /// player record asks for it.
    void UpdateList(const std::vector<BottleData>& forCurrency, const std::vector<BottleData>& forAds,
                    const std::vector<BottleData>& premium);
    /// Redraws the tile of that bottle on whichever page shows it.
    void UpdateBottle(EBottleType type);
    /// A random candidate of the page on screen, or BottleDefault when there is none.
    EBottleType GetRandomBottleForUnlock() const;
    /// The page on screen is a gem page with at least one locked bottle that is not an Instagram one.
    bool CanGetRandomBottleForUnlock() const;
    /// Logs the bottle and its group, then calls onBottleClick.
    void OnBottleClick(const BottleData& data);

    /// The page on screen, or null while there are no pages.
    const DynamicBuyGroupListData* CurrentPage() const;

private:
    void OnSnapped(int cellIndex, int dataIndex);
    void ShowPage(int index, EBottleGroupType group);
    void UpdateDots();
    void SetTitle(EBottleGroupType group);
    std::vector<EBottleType> CurrentCandidates() const;
    engine::Coroutine VipJump();
    void MeasureCellSize();
};

} // namespace bottle
