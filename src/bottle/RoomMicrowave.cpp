#include "bottle/RoomMicrowave.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"
#include "engine/render/MeshRenderer.h"

namespace bottle {

namespace {
bool IsBottle(const engine::Collision& collision) {
    return collision.gameObject != nullptr && collision.gameObject->CompareTag("Player");
}
} // namespace

void RoomMicrowave::Show(const engine::Material& look) {
    if (engine::MeshRenderer* mesh = microwaveMesh.Get()) {
        mesh->material = look;
    }
}

void RoomMicrowave::OnCollisionEnter(const engine::Collision& collision) {
    if (IsBottle(collision)) {
        Show(microwaveOnMat);
    }
}

void RoomMicrowave::OnCollisionExit(const engine::Collision& collision) {
    if (IsBottle(collision)) {
        Show(microwaveOffMat);
    }
}

void RoomMicrowave::OnDisable() {
    Show(microwaveOffMat);
}

} // namespace bottle
