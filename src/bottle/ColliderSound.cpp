#include "bottle/ColliderSound.h"

#include "bottle/RoomSound.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"

namespace bottle {

void ColliderSound::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject != nullptr && collision.gameObject->CompareTag("Player")) {
        RoomSound::Play(soundOnCollide);
    }
}

} // namespace bottle
