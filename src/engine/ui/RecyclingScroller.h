#pragma once
// RecyclingScroller: a horizontal list that creates views only for the cells on screen and reuses views
// that scrolled out. A delegate gives the number of cells, each cell's size and the view for a data index.
// Dragging scrolls; on release the list snaps the cell nearest to the viewport's watch point onto it.
//
// Positions are in the scroller's canvas units: scroll position 0 shows the start of the first cell at the
// viewport's left edge; ScrollSize() is the largest position.
#include "engine/anim/Easing.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/ScrollerCellView.h"

#include <functional>
#include <vector>

namespace engine {

class RecyclingScroller;
class RectTransform;

class IScrollerDelegate {
public:
    virtual ~IScrollerDelegate() = default;
    virtual int GetNumberOfCells(RecyclingScroller& scroller) = 0;
    virtual float GetCellViewSize(RecyclingScroller& scroller, int dataIndex) = 0;
    /// A view for the data index, normally from scroller.GetCellView(factory).
    virtual ScrollerCellView* GetCellView(RecyclingScroller& scroller, int dataIndex, int cellIndex) = 0;
};

class RecyclingScroller : public Component,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
    Event<RecyclingScroller&, int, int, ScrollerCellView*> snapped_; // raised only by the scroller itself

public:
    using CellFactory = std::function<ScrollerCellView*(Transform& container)>;

    /// The data source; must outlive its use (it is normally a component of the same screen).
    IScrollerDelegate* Delegate = nullptr;
    float spacing = 0.0f;
    bool snapping = true;
    /// Where in the viewport (0 left, 1 right) the cell to snap to is looked for, and where it is put.
    float snapWatchOffset = 0.5f;
    float snapJumpToOffset = 0.5f;
    /// Which point of the cell (0 its left edge, 1 its right edge) is put on the jump point.
    float snapCellCenterOffset = 0.5f;
    float snapTweenTime = 0.3f;
    EEase snapTweenType = EEase::OutSine;
    /// A release that moved the list by more than this share of a cell goes on to the next cell.
    float pageSwipeFraction = 0.15f;

    /// Raised when a snap or a jump ends, with the cell index, data index and the cell's view (may be null).
    Sink<RecyclingScroller&, int, int, ScrollerCellView*> scrollerSnapped{snapped_};

    void Awake() override;
    void Update() override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    /// A recycled view if one is free, else a new one from the factory, active and under the container.
    ScrollerCellView* GetCellView(const CellFactory& factory);
    /// Asks the delegate again for everything and scrolls to factor × ScrollSize().
    void ReloadData(float scrollPositionFactor = 0.0f);
    /// Calls RefreshCellView on every view on screen.
    void RefreshActiveCellViews();
    /// Scrolls so the cell's point cellOffset lies on the viewport's point scrollerOffset (both 0..1), over
    /// duration seconds (0: at once), then raises scrollerSnapped. useSpacing counts the spacing into the
    /// cell.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f,
                         bool useSpacing = true, EEase ease = EEase::Linear, float duration = 0.0f);

    float ScrollPosition() const { return scrollPosition_; }
    void SetScrollPosition(float position);
    float ScrollSize() const;
    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    /// The views on screen, by cell index.
    const std::vector<Ref<ScrollerCellView>>& ActiveCellViews() const { return active_; }
    RectTransform& Container() const;
    bool IsTweening() const { return tween_.active; }

private:
    float ViewportWidth() const;
    float CellStart(int cellIndex) const;
    int NearestCell(float viewportPoint) const;
    void SnapTo(int cellIndex);
    void RefreshVisible();
    void Recycle(ScrollerCellView& view);
    void StartTween(float target, float duration, EEase ease, int cellIndex);

    struct TweenState {
        bool active = false;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        EEase ease = EEase::Linear;
        int cellIndex = -1;
    };
    Ref<RectTransform> container_;
    std::vector<float> sizes_;
    std::vector<Ref<ScrollerCellView>> active_;
    std::vector<Ref<ScrollerCellView>> recycled_;
    float scrollPosition_ = 0.0f;
    float dragStartPosition_ = 0.0f;
    int dragStartCell_ = 0;
    bool dragging_ = false;
    TweenState tween_;
};

} // namespace engine
