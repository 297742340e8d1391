#pragma once
// ScrollerCellView: the base of a recycling scroller's cells. A view is reused for many data indices.
#include "engine/core/Component.h"

namespace engine {

class ScrollerCellView : public Component {
public:
    /// The cell slot the view shows now (its position in the list).
    int cellIndex = -1;
    /// The data index the view shows now.
    int dataIndex = -1;

    /// Redraws the view from its data (the scroller calls it when asked to refresh its cells).
    virtual void RefreshCellView() {}
};

} // namespace engine
