/*
 * Keeps a lamp's light object, shade material and on_ flag in step through Switch. A light
 * object's active state outranks on_, so a lamp whose light begins active counts as on.
 */
#include "bottle/RoomLamp.h"

#include "bottle/BottleTag.h"
#include "bottle/RoomSound.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"
#include "engine/render/MeshRenderer.h"

namespace bottle {

bool RoomLamp::IsOn() const {
    const engine::GameObject* light = lampLight.Get();
    return light != nullptr ? light->activeSelf() : on_;
}

void RoomLamp::Switch(bool on) {
    on_ = on;
    if (engine::GameObject* light = lampLight.Get()) {
        light->SetActive(on);
    }
    if (engine::MeshRenderer* mesh = lampMesh.Get()) {
        mesh->material = on ? lampOnMat : lampOffMat;
    }
}

void RoomLamp::OnCollisionEnter(const engine::Collision& collision) {
    // A lit lamp ignores further hits, so the click is not repeated.
    if (!BottleTag::Is(collision) || IsOn()) {
        return;
    }
    Switch(true);
    RoomSound::Play(SOUND);
}

void RoomLamp::OnDisable() {
    Switch(false);
}

} // namespace bottle
