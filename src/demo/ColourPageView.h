#pragma once
// ColourPageView: one page of the UI showcase's scroller: a coloured card with its number and name.
// The scroller reuses a view for many pages, so everything shown is rewritten by Show.
#include "engine/core/Ref.h"
#include "engine/ui/ScrollerCellView.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace demo {

class ColourPageView : public engine::ScrollerCellView {
public:
    /// The coloured card, its big page number and its name; set by Create, never empty after it.
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Text> number;  ///< see card
    engine::Ref<engine::Text> caption; ///< see card

    /// A new view under the scroller's container, sized width × height.
    static ColourPageView* Create(engine::Transform& container, float width, float height);
    /// Shows the page of this data index.
    void Show(int page);
};

} // namespace demo
