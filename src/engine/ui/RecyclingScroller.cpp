/*
 * Keeps a list of cell widths and derives the rest from it: where a cell starts, how far the list
 * scrolls and which cells overlap the viewport. ReloadData fills those widths from the delegate,
 * so nothing shows until it has run. Drags, jumps and tween steps all end in SetScrollPosition,
 * which shifts the container and exchanges views between the active list and the recycled pool.
 * They share one scroll position, so a drag cancels the running tween, and its release may start
 * another.
 */
#include "engine/ui/RecyclingScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RecyclingScroller::Awake() {
    auto* object = GameObject::Create<RectTransform>("Container", &transform());
    auto& rt = static_cast<RectTransform&>(object->transform());
    // A zero-width strip on the left edge at full height: a cell's anchored x is then its distance
    // from the start of the list, and moving the strip moves all cells together.
    rt.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    rt.SetPivot({0.0f, 0.5f});
    rt.SetSizeDelta({0.0f, 0.0f});
    container_ = &rt;
}

RectTransform& RecyclingScroller::Container() const {
    return *container_;
}

float RecyclingScroller::ViewportWidth() const {
    return static_cast<const RectTransform&>(transform()).size().x;
}

// Adds up the widths and gaps before the cell, so the cost grows with the index. With widths 100,
// 50, 80 and spacing 10, cell 2 starts at 100 + 10 + 50 + 10 = 170.
float RecyclingScroller::CellStart(int cellIndex) const {
    float x = 0.0f;
    for (int i = 0; i < cellIndex && i < NumberOfCells(); ++i) {
        x += sizes_[static_cast<std::size_t>(i)] + spacing;
    }
    return x;
}

float RecyclingScroller::ScrollSize() const {
    if (sizes_.empty()) {
        return 0.0f;
    }
    // No gap follows the last cell: the widths 100, 50, 80 with spacing 10 end at 170 + 80 = 250,
    // so a viewport of 200 scrolls by 50 and one of 300 by 0.
    const float content = CellStart(NumberOfCells() - 1) + sizes_.back();
    return std::max(0.0f, content - ViewportWidth());
}

// Does not clamp, which lets a drag or a snap go past the ends; a caller that wants the range
// clamps first.
void RecyclingScroller::SetScrollPosition(float position) {
    scrollPosition_ = position;
    RefreshVisible();
}

ScrollerCellView* RecyclingScroller::GetCellView(const CellFactory& factory) {
    while (!recycled_.empty()) {
        Ref<ScrollerCellView> ref = recycled_.back();
        recycled_.pop_back();
        // Pooled references that have gone null are dropped, and the search goes on with the next
        // one.
        if (ScrollerCellView* view = ref.Get()) {
            view->gameObject().SetActive(true);
            return view;
        }
    }
    ScrollerCellView* view = factory ? factory(*container_) : nullptr;
    if (view != nullptr && view->transform().parent() != container_.Get()) {
        view->transform().SetParent(container_.Get(), false);
    }
    return view;
}

// Does not touch active_, so a caller must clear or rebuild that list afterwards, or the view
// would be in both lists.
void RecyclingScroller::Recycle(ScrollerCellView& view) {
    view.gameObject().SetActive(false);
    view.cellIndex = -1;
    view.dataIndex = -1;
    recycled_.emplace_back(&view);
}

void RecyclingScroller::ReloadData(float scrollPositionFactor) {
    for (auto& ref : active_) {
        if (ScrollerCellView* view = ref.Get()) {
            Recycle(*view);
        }
    }
    active_.clear();
    sizes_.clear();
    // The tween's target was computed from the old widths.
    tween_.active = false;
    if (Delegate != nullptr) {
        const int count = Delegate->GetNumberOfCells(*this);
        for (int i = 0; i < count; ++i) {
            // A negative width counts as 0, so it cannot pull the following cells backwards.
            sizes_.push_back(std::max(0.0f, Delegate->GetCellViewSize(*this, i)));
        }
    }
    SetScrollPosition(std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize());
}

// Works in two passes. The first parks views that are still visible in keep, by cell index, and
// recycles the others; the second walks the cells in order and asks the delegate only for those
// without a view. Recycling first lets a view that scrolls out serve a cell that scrolls in during
// the same call.
void RecyclingScroller::RefreshVisible() {
    if (!container_) {
        return;
    }
    container_->SetAnchoredPosition({-scrollPosition_, 0.0f});
    const float left = scrollPosition_;
    const float right = scrollPosition_ + ViewportWidth();
    std::vector<Ref<ScrollerCellView>> keep(sizes_.size());
    for (auto& ref : active_) {
        ScrollerCellView* view = ref.Get();
        if (view == nullptr) {
            continue;
        }
        const int i = view->cellIndex;
        // A cell that only touches a viewport edge is not visible. The second pass tests the exact
        // opposite; if the two disagreed, a kept view could end up neither active nor recycled.
        const bool visible = i >= 0 && i < NumberOfCells() &&
                             CellStart(i) + sizes_[static_cast<std::size_t>(i)] > left &&
                             CellStart(i) < right;
        if (visible) {
            keep[static_cast<std::size_t>(i)] = ref;
        } else {
            Recycle(*view);
        }
    }
    active_.clear();
    for (int i = 0; i < NumberOfCells(); ++i) {
        const float start = CellStart(i);
        const float size = sizes_[static_cast<std::size_t>(i)];
        if (start + size <= left || start >= right) {
            continue;
        }
        ScrollerCellView* view = keep[static_cast<std::size_t>(i)].Get();
        if (view == nullptr && Delegate != nullptr) {
            // Cell and data index are the same here. If the delegate returns null the slot stays
            // blank and is asked for again on the next refresh.
            view = Delegate->GetCellView(*this, i, i);
            if (view != nullptr) {
                view->cellIndex = i;
                view->dataIndex = i;
            }
        }
        if (view == nullptr) {
            continue;
        }
        auto& rt = static_cast<RectTransform&>(view->transform());
        rt.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        rt.SetPivot({0.0f, 0.5f});
        // Set on every refresh, because a recycled view may still have the width of another cell.
        rt.SetSizeDelta({size, 0.0f});
        rt.SetAnchoredPosition({start, 0.0f});
        active_.emplace_back(view);
    }
}

void RecyclingScroller::RefreshActiveCellViews() {
    for (auto& ref : active_) {
        if (ScrollerCellView* view = ref.Get()) {
            view->RefreshCellView();
        }
    }
}

// On a tie the lower index wins. An empty list gives 0, which is not a valid index, so callers
// check the count before using it.
int RecyclingScroller::NearestCell(float viewportPoint) const {
    int best = 0;
    float bestDistance = INFINITY;
    const float watch = scrollPosition_ + viewportPoint * ViewportWidth();
    for (int i = 0; i < NumberOfCells(); ++i) {
        const float point = CellStart(i) + sizes_[static_cast<std::size_t>(i)] * snapCellCenterOffset;
        const float distance = std::abs(point - watch);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void RecyclingScroller::StartTween(float target, float duration, EEase ease, int cellIndex) {
    if (duration <= 0.0f) {
        SetScrollPosition(target);
        // Cleared before listeners run, so a jump started from the event is not cancelled here.
        // Update keeps the same order.
        tween_.active = false;
        snapped_.Invoke(*this, cellIndex, cellIndex, nullptr);
        return;
    }
    tween_ = {true, scrollPosition_, target, duration, 0.0f, ease, cellIndex};
}

void RecyclingScroller::SnapTo(int cellIndex) {
    if (NumberOfCells() == 0) {
        return;
    }
    cellIndex = std::clamp(cellIndex, 0, NumberOfCells() - 1);
    const float size = sizes_[static_cast<std::size_t>(cellIndex)];
    // Not clamped to the scroll range: with the default offsets, a first cell 100 wide in a
    // viewport of 200 gives 0 + 50 - 100 = -50, which centres it.
    const float target =
        CellStart(cellIndex) + size * snapCellCenterOffset - snapJumpToOffset * ViewportWidth();
    StartTween(target, snapTweenTime, snapTweenType, cellIndex);
}

void RecyclingScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                        bool useSpacing, EEase ease, float duration) {
    if (NumberOfCells() == 0) {
        return;
    }
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    float start = CellStart(dataIndex);
    float size = sizes_[static_cast<std::size_t>(dataIndex)];
    // Widens the cell by half a gap on each side: start 110, size 50 and spacing 10 become 105 and
    // 60.
    if (useSpacing) {
        start -= spacing * 0.5f;
        size += spacing;
    }
    const float target = start + size * cellOffset - scrollerOffset * ViewportWidth();
    StartTween(target, duration, ease, dataIndex);
}

void RecyclingScroller::Update() {
    if (!tween_.active) {
        return;
    }
    tween_.elapsed += Time::deltaTime();
    const float t = std::min(1.0f, tween_.elapsed / tween_.duration);
    SetScrollPosition(tween_.from + (tween_.to - tween_.from) * Easing::Evaluate(tween_.ease, t));
    if (t >= 1.0f) {
        tween_.active = false;
        ScrollerCellView* view = nullptr;
        // Searched after the final scroll step, so the target's view is already active if the cell
        // is on screen.
        for (auto& ref : active_) {
            if (ref && ref->cellIndex == tween_.cellIndex) {
                view = ref.Get();
            }
        }
        snapped_.Invoke(*this, tween_.cellIndex, tween_.cellIndex, view);
    }
}

void RecyclingScroller::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    tween_.active = false;
    dragStartPosition_ = scrollPosition_;
    dragStartCell_ = NearestCell(snapWatchOffset);
}

void RecyclingScroller::OnDrag(const PointerEventData& data) {
    const Canvas* canvas = Canvas::Of(gameObject());
    const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    // Past either end the list follows the finger at a third of the speed.
    float next = scrollPosition_ - data.delta.x / scale;
    // From position 0, a drag of 30 units to the right would give -30, so the list moves to -10
    // instead.
    if (next < 0.0f || next > ScrollSize()) {
        next = scrollPosition_ - data.delta.x / scale / 3.0f;
    }
    SetScrollPosition(next);
}

void RecyclingScroller::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!snapping) {
        SetScrollPosition(std::clamp(scrollPosition_, 0.0f, ScrollSize()));
        return;
    }
    int cell = NearestCell(snapWatchOffset);
    // Only a swipe too short to change the nearest cell gets here. With a cell 100 wide and a
    // fraction of 0.15, moving more than 15 turns one cell; SnapTo clamps the result at both ends.
    if (cell == dragStartCell_ && NumberOfCells() > 0) {
        const float moved = scrollPosition_ - dragStartPosition_;
        const float page = sizes_[static_cast<std::size_t>(cell)] * pageSwipeFraction;
        if (moved > page) {
            ++cell;
        } else if (moved < -page) {
            --cell;
        }
    }
    SnapTo(cell);
}

} // namespace engine
