#pragma once
// BoxView: sizes its orthographic camera so that the box and the space above it (the spawn point, the
// score) stay wholly visible on every portrait screen: taller screens show more sky and floor, wider ones
// more wall.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace merge {

class BoxView : public engine::Component {
public:
    /// World width and height that must stay visible, centred on the camera.
    glm::vec2 designSize{7.0f, 12.6f};
    /// An object kept at a fixed distance below the top of the view (the next-piece preview beside the
    /// score, which is anchored to the top of the screen); may be empty.
    engine::Ref<engine::Transform> topAnchored;
    /// World units from the top of the view to topAnchored.
    float topOffset = 1.0f;

    void Awake() override { Fit(); }
    /// Follows window resizes.
    void LateUpdate() override { Fit(); }
    void Fit();
};

} // namespace merge
