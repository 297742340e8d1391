#pragma once
// RoomToaster: a toaster whose two toasts pop up when the bottle enters its trigger. The toasts wait
// kinematic on the layer "IgnoreCollision" (which does not collide with "Default", so they may rest inside
// the toaster's body); they are thrown up and, one frame later, put on "Default" so that they now collide.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Rigidbody;
}

namespace bottle {

class RoomToaster : public engine::Component {
public:
    static constexpr glm::vec3 TOAST_IMPULSE{0.0f, 5.0f, 0.0f};
    static constexpr glm::vec3 TOAST_SPIN{-0.01f, 0.0f, 0.0f};

    engine::Ref<engine::Rigidbody> firstToast;
    engine::Ref<engine::Rigidbody> secondToast;

    /// Makes sure the layer the toasts wait on ignores "Default".
    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Coroutine PopUp();
};

} // namespace bottle
