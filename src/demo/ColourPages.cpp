/*
 * Feeds a recycling scroller with pages and keeps a row of dots in step with it. Start makes this
 * component the scroller's delegate and listener, and from then on the scroller calls back for the
 * count, widths and views. Snaps arrive through the subscribed lambda, which ends in Highlight,
 * the one place that writes current_.
 */
#include "demo/ColourPages.h"

#include "demo/ColourPageView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace demo {

void ColourPages::Start() {
    auto* scroller = gameObject().GetComponent<engine::RecyclingScroller>();
    if (scroller == nullptr) {
        engine::Log::Warning("[DemoUI] ColourPages needs a RecyclingScroller on its object");
        return;
    }
    scroller->Delegate = this;
    scroller->scrollerSnapped.Subscribe(
        this, [this](engine::RecyclingScroller&, int, int dataIndex, engine::ScrollerCellView*) {
            // Compared before Highlight overwrites current_, so a snap back to the same page logs
            // nothing.
            if (dataIndex != current_) {
                engine::Log::Info("[DemoUI] page {}", dataIndex + 1);
            }
            Highlight(dataIndex);
        });
    scroller->ReloadData(0.0f);
    Highlight(0);
}

int ColourPages::GetNumberOfCells(engine::RecyclingScroller&) {
    return pageCount;
}

float ColourPages::GetCellViewSize(engine::RecyclingScroller&, int) {
    return pageWidth;
}

engine::ScrollerCellView* ColourPages::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
    // The cast holds only while every view in this scroller comes from this factory.
    auto* view = static_cast<ColourPageView*>(scroller.GetCellView([this](engine::Transform& container) {
        return ColourPageView::Create(container, pageWidth, pageHeight);
    }));
    view->gameObject().SetName("Page " + std::to_string(dataIndex + 1));
    view->Show(dataIndex);
    return view;
}

// A page with no matching dot leaves all dots dim, yet current_ still takes it.
void ColourPages::Highlight(int page) {
    current_ = page;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        engine::Image* dot = dots[i].Get();
        if (dot == nullptr) {
            continue;
        }
        const bool on = static_cast<int>(i) == page;
        dot->color = on ? glm::vec4(1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.35f);
        auto& rt = static_cast<engine::RectTransform&>(dot->transform());
        rt.SetSizeDelta(on ? glm::vec2(44, 44) : glm::vec2(26, 26));
    }
}

} // namespace demo
