#pragma once
// OrthoFit: sets its orthographic camera's size each frame so a design area of world units stays wholly
// visible on any screen shape: taller screens show more above and below, wider ones more at the sides.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace demo {

class OrthoFit : public engine::Component {
public:
    /// The world width and height that must stay visible, centred on the camera.
    glm::vec2 designSize{9.0f, 16.0f};

    /// Fits before the first frame is drawn.
    void Awake() override { Fit(); }
    /// Follows window resizes.
    void LateUpdate() override { Fit(); }
    /// Applies the size for the current screen.
    void Fit();
};

} // namespace demo
