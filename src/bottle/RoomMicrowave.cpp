/*
 * Swaps the window's material through Show: the on look when contact with the bottle begins, the
 * off look when it ends. OnDisable also sets the off look, so a microwave disabled during contact
 * does not stay lit.
 */
#include "bottle/RoomMicrowave.h"

#include "bottle/BottleTag.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"
#include "engine/render/MeshRenderer.h"

namespace bottle {

void RoomMicrowave::Show(const engine::Material& look) {
    if (engine::MeshRenderer* mesh = microwaveMesh.Get()) {
        mesh->material = look;
    }
}

void RoomMicrowave::OnCollisionEnter(const engine::Collision& collision) {
    if (BottleTag::Is(collision)) {
        Show(microwaveOnMat);
    }
}

void RoomMicrowave::OnCollisionExit(const engine::Collision& collision) {
    if (BottleTag::Is(collision)) {
        Show(microwaveOffMat);
    }
}

void RoomMicrowave::OnDisable() {
    Show(microwaveOffMat);
}

} // namespace bottle
