#pragma once
// ColourPages: the data behind the UI showcase's paged scroller, and its page dots. It lives on the
// scroller's object (so it outlives the scroller's use of it), hands out ColourPageViews, and moves the
// highlighted dot and logs "[DemoUI] page N" (N from 1) each time the scroller snaps to a new page.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingScroller.h"

#include <vector>

namespace engine {
class Image;
}

namespace demo {

class ColourPages : public engine::Component, public engine::IScrollerDelegate {
public:
    /// Pages in the list.
    int pageCount = 5;
    /// Width of one page (the scroller's viewport width, so a snapped page fills it) and its height.
    float pageWidth = 900.0f;
    float pageHeight = 380.0f; ///< see pageWidth
    /// One dot per page, in page order; empty entries are skipped.
    std::vector<engine::Ref<engine::Image>> dots;

    /// Connects to the scroller on this object and loads the pages.
    void Start() override;

    /// pageCount.
    int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
    /// pageWidth for every page.
    float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
    /// A (possibly reused) ColourPageView showing the page.
    engine::ScrollerCellView* GetCellView(engine::RecyclingScroller& scroller, int dataIndex,
                                          int cellIndex) override;

    /// The page the dots show (0-based).
    int currentPage() const { return current_; }

private:
    void Highlight(int page);
    int current_ = 0;
};

} // namespace demo
