/*
 * Answers a touch on the toaster by refilling the bottle's jumps and only then kicking, so the
 * kick draws on the fresh count. With no bottle found, the contact does nothing.
 */
#include "bottle/ToasterKick.h"

#include "bottle/BottleControl.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"

namespace bottle {

void ToasterKick::Awake() {
    if (bottle.Get() == nullptr) {
        bottle = gameObject().GetComponentInParent<BottleControl>();
    }
}

void ToasterKick::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Toaster")) {
        return;
    }
    if (BottleControl* b = bottle.Get()) {
        b->ResetJumps();
        b->Kick();
    }
}

} // namespace bottle
