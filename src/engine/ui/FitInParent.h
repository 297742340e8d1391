#pragma once
// FitInParent: scales its object uniformly so a design-sized area fits inside the parent's rectangle, so a
// screen laid out for one aspect keeps its proportions on taller and wider screens.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace engine {

class FitInParent : public Component {
public:
    /// The size the content is laid out for, in canvas units.
    glm::vec2 designSize{1080.0f, 1920.0f};
    /// Never grow beyond the design size when true.
    bool shrinkOnly = true;

    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    /// Applies the scale for the parent's current size.
    void Fit();
};

} // namespace engine
