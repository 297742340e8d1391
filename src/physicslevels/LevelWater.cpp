/*
 * Feeds a level with drops: Start schedules a repeating call to Pour, which instantiates the
 * template under this object and gives the new body a single push.
 */
#include "physicslevels/LevelWater.h"

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace physicslevels {

void LevelWater::Start() {
    InvokeRepeating("Pour", 0.0f, INTERVAL, [this] { Pour(); });
}

engine::GameObject* LevelWater::Pour() {
    engine::GameObject* drop = engine::Resources::Instantiate(WaterItem, &transform());
    if (drop == nullptr) {
        return nullptr;
    }
    if (auto* body = drop->GetComponent<engine::Rigidbody2D>()) {
        // Turning the source turns the stream: with right at (1, 0) the force is (−2, 0).
        const glm::vec3 right = transform().right();
        body->AddForce(PUSH * glm::vec2(right.x, right.y), engine::EForceMode2D::Force);
    }
    return drop;
}

} // namespace physicslevels
