#pragma once
// FaillingChair: a chair that tips when the bottle lands on it. It turns to (0, 0, rotation) degrees over
// `time` seconds and then falls under physics; disabling it stops the turn and holds it kinematic again.
#include "engine/anim/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace bottle {

class FaillingChair : public engine::Component {
public:
    float rotation = 45.0f;
    float time = 1.0f;
    /// Taken from the object when created.
    engine::Ref<engine::Rigidbody> rBody;
    bool inRotate = false;
    engine::TweenHandle tweener;

    void Awake() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace bottle
