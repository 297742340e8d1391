#pragma once
// BoardFit: grows the board on screens taller than 9:16. The content area keeps its 1080 × 1920 design,
// while the header and the tray move out with the screen's edges (half layers), so the extra height opens
// a gap above and below the board; the board takes part of it and grows toward the full width. On 9:16
// and on wider screens it keeps scale 1.
#include "engine/core/Component.h"

namespace blockpuzzle {

class BoardFit : public engine::Component {
public:
    /// The board's width on the design (canvas units) and the widest it may grow to.
    float designWidth = 900.0f;
    float widest = 1060.0f;
    /// The part of the extra height (design units) the board takes.
    float share = 0.6f;

    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
    /// The scale for that much height beyond the design (design units).
    float ScaleFor(float extraHeight) const;
};

} // namespace blockpuzzle
