#include "physicslevels/LevelWaterItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace physicslevels {

void LevelWaterItem::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isWater) {
        return;
    }
    if (other.gameObject().CompareTag("CleaWater")) {
        engine::Destroy(&gameObject());
        return;
    }
    if (!doomed_) {
        // The first contact sets the time; later triggers do not postpone it.
        doomed_ = true;
        engine::Destroy(&gameObject(), LIFETIME);
    }
}

} // namespace physicslevels
