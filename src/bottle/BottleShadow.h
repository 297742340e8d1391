#pragma once
// BottleShadow: a soft dark disc on the surface under the bottle, smaller and fainter the higher it flies.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class Transform;
} // namespace engine

namespace bottle {

class BottleShadow : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::MeshRenderer> disc;
    /// Diameter when the bottle stands on the surface.
    float size = 0.55f;

    void LateUpdate() override;
};

} // namespace bottle
