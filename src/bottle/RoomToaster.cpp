/*
 * Throws two toasts when the bottle enters the trigger and readies them again on disable. Between
 * the two, each toast switches from kinematic to dynamic, then changes layer a frame later.
 */
#include "bottle/RoomToaster.h"

#include "bottle/BottleTag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"

#include <array>

namespace bottle {

void RoomToaster::Awake() {
    engine::Physics3D::IgnoreLayerCollision("IgnoreCollision", "Default", true);
}

void RoomToaster::OnTriggerEnter(engine::Collider& other) {
    if (BottleTag::Is(other.gameObject())) {
        StartCoroutine(PopUp());
    }
}

engine::Coroutine RoomToaster::PopUp() {
    const std::array<engine::Ref<engine::Rigidbody>, 2> toasts{firstToast, secondToast};
    for (const auto& toast : toasts) {
        // The body must stop being kinematic first, because a kinematic body ignores forces. The
        // impulse is divided by mass: at 1 kg a toast leaves at 5 units per second.
        if (engine::Rigidbody* rb = toast.Get()) {
            rb->SetIsKinematic(false);
            rb->AddForce(TOAST_IMPULSE, engine::EForceMode::Impulse);
            rb->AddTorque(TOAST_SPIN, engine::EForceMode::Impulse);
        }
    }
    co_await engine::NextFrame();
    const int layer = engine::Layers::NameToLayer("Default");
    for (const auto& toast : toasts) {
        // Resolved again after the wait, since a toast may have been destroyed during that frame.
        if (engine::Rigidbody* rb = toast.Get()) {
            rb->gameObject().SetLayer(layer);
        }
    }
}

void RoomToaster::OnDisable() {
    const int layer = engine::Layers::NameToLayer("IgnoreCollision");
    for (const auto& toast : {firstToast, secondToast}) {
        if (engine::Rigidbody* rb = toast.Get()) {
            rb->SetIsKinematic(true);
            // An unknown layer name gives a negative index, which is no valid layer.
            if (layer >= 0) {
                rb->gameObject().SetLayer(layer);
            }
        }
    }
}

} // namespace bottle
