/*
 * Splits the catalogue into pages, serves them to the recycling scroller as its delegate, and
 * keeps the dots, title and current group in step with the page shown. UpdateList builds
 * curItemsData and reloads the scroller, which then asks back for the count, size and cells. A
 * snap, a VIP jump or a fresh list ends in ShowPage, which notifies onScrolled. Clicks come up
 * from tile to cell to panel, and UpdateBottle sends redraws the other way. Awake must set the
 * delegate before the first reload.
 */
#include "bottle/ui/DynamicBuyItemsListPanel.h"

#include "bottle/BottleStrings.h"
#include "bottle/BottlesSettings.h"
#include "bottle/GameData.h"
#include "bottle/GameSettings.h"
#include "bottle/ui/DynamicBuyGroupListData.h"
#include "bottle/ui/DynamicBuyGroupListView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace bottle {

namespace {

constexpr float VIP_JUMP_OFFSET = 0.5f;
constexpr float VIP_JUMP_SECONDS = 0.5f;

// The page is shared because both this panel and the cell that shows it hold on to it. The bottles
// are taken by value and moved, so a temporary from Slice is not copied again.
std::shared_ptr<DynamicBuyGroupListData> Page(std::vector<BottleData> bottles, EBottleGroupType group) {
    auto page = std::make_shared<DynamicBuyGroupListData>();
    page->BottleDataList = std::move(bottles);
    page->bottleGroupType = group;
    return page;
}

/// Bottles [from, to) of the list, fewer when it is shorter (a catalogue error reported by Validate).
std::vector<BottleData> Slice(const std::vector<BottleData>& list, std::size_t from, std::size_t to) {
    // Both ends are clamped so the iterators stay inside the list. Asking for [9, 18) of 10
    // bottles gives the last one; of 7 bottles it gives [7, 7), an empty page.
    from = std::min(from, list.size());
    to = std::min(to, list.size());
    return {list.begin() + static_cast<std::ptrdiff_t>(from), list.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Without a settings object the premium page is included.
bool PremiumPageWanted() {
    const GameSettings* settings = GameSettings::Instance();
    return settings == nullptr || settings->VipReminderEnabled();
}

} // namespace

// Without a scroller the panel only warns. The other methods check the reference themselves, so
// pages, title and dots still work.
void DynamicBuyItemsListPanel::Awake() {
    engine::RecyclingScroller* list = scroller.Get();
    if (list == nullptr) {
        engine::Log::Warning("[DynamicBuyItemsListPanel] {} has no scroller", gameObject().name());
        return;
    }
    list->Delegate = this;
    list->scrollerSnapped.Subscribe(this,
                                    [this](engine::RecyclingScroller&, int cellIndex, int dataIndex,
                                           engine::ScrollerCellView*) { OnSnapped(cellIndex, dataIndex); });
}

int DynamicBuyItemsListPanel::GetNumberOfCells(engine::RecyclingScroller&) {
    return static_cast<int>(curItemsData.size());
}

float DynamicBuyItemsListPanel::GetCellViewSize(engine::RecyclingScroller&, int) {
    return cellSize;
}

engine::ScrollerCellView* DynamicBuyItemsListPanel::GetCellView(engine::RecyclingScroller& list,
                                                                int dataIndex, int) {
    // The factory below captures this copy of the path and not the panel, so it depends on nothing
    // that the panel owns.
    const std::string path = itemPrefab;
    engine::ScrollerCellView* view = list.GetCellView([path](engine::Transform& container) {
        engine::GameObject* object = engine::Resources::Instantiate(path, &container);
        auto* cell = object != nullptr ? object->GetComponent<DynamicBuyGroupListView>() : nullptr;
        if (cell == nullptr) {
            engine::Log::Error(
                "[DynamicBuyItemsListPanel] no page template with a DynamicBuyGroupListView at {}", path);
            if (object != nullptr) {
                engine::Destroy(object);
            }
        }
        return cell;
    });
    // The cast relies on the factory above returning only DynamicBuyGroupListView cells. A null
    // view stays null and is returned as it is.
    auto* cell = static_cast<DynamicBuyGroupListView*>(view);
    if (cell == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(curItemsData.size())) {
        return cell;
    }
    cell->gameObject().SetName("Cell " + std::to_string(dataIndex));
    const engine::Ref<DynamicBuyItemsListPanel> self = this;
    // Set on every request, because a recycled cell may come back for another page. The Ref lets a
    // click that arrives after the panel is gone do nothing.
    cell->onBottleClick = [self](const BottleData& data) {
        if (DynamicBuyItemsListPanel* panel = self.Get()) {
            panel->OnBottleClick(data);
        }
    };
    cell->UpdateByData(curItemsData[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

// One page is as wide as the scroller. A width of 0, as before layout has run, is ignored and the
// earlier cellSize is kept.
void DynamicBuyItemsListPanel::MeasureCellSize() {
    if (engine::RecyclingScroller* list = scroller.Get()) {
        const float width = static_cast<const engine::RectTransform&>(list->transform()).size().x;
        if (width > 0.0f) {
            cellSize = width;
        }
    }
}

// The page order is fixed: two gem pages, ads, then premium at index 3, which PREMIUM_PAGE_INDEX
// has to match. Both gem pages are added even when empty, so the later indexes do not shift. With
// a page size of 9, gem bottles after the 18th are not listed.
void DynamicBuyItemsListPanel::UpdateList(const std::vector<BottleData>& forCurrency,
                                          const std::vector<BottleData>& forAds,
                                          const std::vector<BottleData>& premium) {
    const auto pageSize = static_cast<std::size_t>(BottlesSettings::GEM_PAGE_SIZE);
    curItemsData.clear();
    curItemsData.push_back(Page(Slice(forCurrency, 0, pageSize), EBottleGroupType::ForCurrency));
    curItemsData.push_back(Page(Slice(forCurrency, pageSize, 2 * pageSize), EBottleGroupType::ForCurrency));
    curItemsData.push_back(Page(forAds, EBottleGroupType::ForAds));
    if (PremiumPageWanted()) {
        curItemsData.push_back(Page(premium, EBottleGroupType::Premium));
    }
    // Measured before the reload, since the scroller takes the cell size from this panel through
    // GetCellViewSize.
    MeasureCellSize();
    if (engine::RecyclingScroller* list = scroller.Get()) {
        list->ReloadData(0.0f);
    }
    GameData& data = GameData::Instance();
    // A one-time request: it is cleared and saved before the jump, so the next opening starts on
    // the first page. It is used up even when there is no premium page.
    if (data.IsNeedShowShopVip) {
        data.IsNeedShowShopVip = false;
        data.Save();
        // VipJump calls ShowPage itself, so returning here keeps onScrolled from announcing the
        // first page just before the premium one.
        if (static_cast<int>(curItemsData.size()) > PREMIUM_PAGE_INDEX) {
            StartCoroutine(VipJump());
            return;
        }
        // Without a premium page there is nothing to jump to: the list opens on its first page.
    }
    ShowPage(0, EBottleGroupType::ForCurrency);
}

// Waits for the end of this frame, the next frame and its end before scrolling, so the jump does
// not run in the same frame as the reload. The title and dots are updated when the jump starts,
// not when it finishes.
engine::Coroutine DynamicBuyItemsListPanel::VipJump() {
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    if (engine::RecyclingScroller* list = scroller.Get()) {
        list->JumpToDataIndex(PREMIUM_PAGE_INDEX, VIP_JUMP_OFFSET, VIP_JUMP_OFFSET, false,
                              engine::EEase::OutSine, VIP_JUMP_SECONDS);
    }
    ShowPage(PREMIUM_PAGE_INDEX, EBottleGroupType::Premium);
}

// The index is stored first because UpdateDots reads it. The callback comes last, so a listener
// that calls CanGetRandomBottleForUnlock is answered for the new page.
void DynamicBuyItemsListPanel::ShowPage(int index, EBottleGroupType group) {
    currentCellIndsex = index;
    UpdateDots();
    SetTitle(group);
    currentBottleGroupType = group;
    if (onScrolled) {
        onScrolled(group);
    }
}

// The bounds check also covers a snap that arrives while the list is empty.
void DynamicBuyItemsListPanel::OnSnapped(int cellIndex, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(curItemsData.size())) {
        return;
    }
    ShowPage(cellIndex, curItemsData[static_cast<std::size_t>(dataIndex)]->bottleGroupType);
}

// With four dots and three pages the fourth dot is hidden. Pages beyond the number of dots simply
// have none.
void DynamicBuyItemsListPanel::UpdateDots() {
    for (std::size_t i = 0; i < scrollPageDots.size(); ++i) {
        engine::Image* dot = scrollPageDots[i].Get();
        if (dot == nullptr) {
            continue;
        }
        dot->gameObject().SetActive(i < curItemsData.size());
        dot->color.a = static_cast<int>(i) == currentCellIndsex ? DOT_ON_ALPHA : DOT_OFF_ALPHA;
    }
}

// A group without a title entry is logged and the previous title stays on screen; ShowPage still
// completes.
void DynamicBuyItemsListPanel::SetTitle(EBottleGroupType group) {
    auto it = std::find_if(titlesData.begin(), titlesData.end(),
                           [group](const ScrollTitleData& t) { return t.bottleGroupType == group; });
    if (it == titlesData.end()) {
        engine::Log::Error("[DynamicBuyItemsListPanel] no title for the group {}",
                           BottleGroupTypeName(group));
        return;
    }
    if (engine::Image* image = listTitleImage.Get()) {
        image->color = it->color;
    }
    if (engine::Text* text = listTitleText.Get()) {
        text->color = it->textColor;
        text->SetText(BottleStrings::Tr(it->titleStr));
    }
}

// The pointer is borrowed from the page list, so it should not be kept across an UpdateList call,
// which empties that list.
const DynamicBuyGroupListData* DynamicBuyItemsListPanel::CurrentPage() const {
    if (currentCellIndsex < 0 || currentCellIndsex >= static_cast<int>(curItemsData.size())) {
        return nullptr;
    }
    return curItemsData[static_cast<std::size_t>(currentCellIndsex)].get();
}

std::vector<EBottleType> DynamicBuyItemsListPanel::CurrentCandidates() const {
    const DynamicBuyGroupListData* page = CurrentPage();
    if (page == nullptr) {
        return {};
    }
    return BottlesSettings::RandomUnlockCandidates(page->BottleDataList, GameData::Instance());
}

// BottleDefault stands for "no candidate" here, so callers should ask CanGetRandomBottleForUnlock
// first. The index relies on Range leaving out its upper bound: three candidates give 0, 1 or 2.
EBottleType DynamicBuyItemsListPanel::GetRandomBottleForUnlock() const {
    const std::vector<EBottleType> candidates = CurrentCandidates();
    if (candidates.empty()) {
        return EBottleType::BottleDefault;
    }
    return candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Random unlocking is offered on the gem pages only. The candidates are worked out last, after the
// cheaper checks have passed.
bool DynamicBuyItemsListPanel::CanGetRandomBottleForUnlock() const {
    const DynamicBuyGroupListData* page = CurrentPage();
    return page != nullptr && page->bottleGroupType == EBottleGroupType::ForCurrency &&
           !CurrentCandidates().empty();
}

void DynamicBuyItemsListPanel::OnBottleClick(const BottleData& data) {
    engine::Log::Info("[DynamicBuyItemsListPanel::OnBottleClick] {} {}", BottleTypeName(data.bottleType),
                      BottleGroupTypeName(data.groupType));
    if (onBottleClick) {
        onBottleClick(data);
    }
}

// Every page is told, as the caller does not know which one holds the bottle. A page that no cell
// listens to ignores the call.
void DynamicBuyItemsListPanel::UpdateBottle(EBottleType type) {
    for (const auto& page : curItemsData) {
        page->Refresh(type);
    }
}

} // namespace bottle
