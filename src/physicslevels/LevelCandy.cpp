/*
 * Counts passes through objects tagged Tong: touching one arms isTong, and leaving a Tong trigger
 * while armed counts one pass and shrinks the object. Reaching PASSES reports the win 1 s later.
 */
#include "physicslevels/LevelCandy.h"

#include "physicslevels/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"

namespace physicslevels {

void LevelCandy::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Tong")) {
        isTong = true;
    }
}

void LevelCandy::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject != nullptr && collision.gameObject->CompareTag("Tong")) {
        isTong = true;
    }
}

void LevelCandy::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Tong") || !isTong) {
        return;
    }
    // Disarmed here, so another exit counts only after a new contact.
    isTong = false;
    ++TongNum;
    glm::vec3 scale = transform().localScale();
    scale.x -= SHRINK;
    scale.y -= SHRINK;
    transform().SetLocalScale(scale);
    if (TongNum == PASSES) {
        // The next pass gives -99, so a second win would need PASSES + 100 more.
        TongNum = -100;
        Invoke("LevelComplete", 1.0f, [] {
            if (GameManager* manager = GameManager::instance()) {
                manager->LevelComplete();
            }
        });
    }
}

} // namespace physicslevels
