#pragma once
// PillFit: sizes a pill (a rounded button or badge) to its one-line label, on every screen: the width is
// the label's laid-out width plus the padding on each side, within minWidth and maxWidth; a label that
// would still not fit is set smaller, down to minFontSize. Runs after every frame's updates, so a label
// changed by a host reply is fitted before it is drawn.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <utility>

namespace engine {
class Text;
}

namespace hub {

class PillFit : public engine::Component {
public:
    /// The label; none: the first Text on this object or its children.
    engine::Ref<engine::Text> label;
    /// Canvas units on each side of the text.
    float padding = 36;
    float minWidth = 120;
    float maxWidth = 1000;
    /// The smallest size the label is set to; the size set in the scene is the largest.
    int minFontSize = 18;

    void Start() override;
    void LateUpdate() override;

private:
    int designFontSize_ = 0;
    /// The text and canvas scale the pill was last fitted to.
    std::optional<std::pair<std::string, float>> fitted_;
};

} // namespace hub
