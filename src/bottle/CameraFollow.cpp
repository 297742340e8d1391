/*
 * Keeps the camera rig level with the bottle along x. Align puts the rig on the target when it is
 * enabled, Start may scale the offset to the screen, and from then on LateUpdate moves the rig
 * whenever it has fallen too far behind. Without a target the rig stays where it is.
 */
#include "bottle/CameraFollow.h"

#include "bottle/BottleGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace bottle {

void CameraFollow::Awake() {
    instance_.Claim(*this);
}

void CameraFollow::OnEnable() {
    // Claimed here as well as in Awake, so a rig that is enabled again claims the instance anew.
    instance_.Claim(*this);
    Align();
}

void CameraFollow::OnDestroy() {
    instance_.Release(*this);
}

glm::vec3 CameraFollow::OffsetForScreen(glm::vec3 offset, glm::vec2 sourceAspect, glm::ivec2 screen) {
    if (sourceAspect.x <= 0.0f || screen.x <= 0 || screen.y <= 0) {
        return offset;
    }
    // Compares height over width of the two screens. From 1080x1920 to 1080x2400 that is 1.778 /
    // 2.222 = 0.8, so a taller screen gets a smaller offset.
    const float k =
        (sourceAspect.y / sourceAspect.x) / (static_cast<float>(screen.y) / static_cast<float>(screen.x));
    return offset * k;
}

void CameraFollow::Start() {
    if (offsetByAspect) {
        // Overwrites the field with its scaled value, so running this twice would scale it twice.
        offset = OffsetForScreen(offset, sourceAspect, engine::Renderer::ScreenSize());
    }
    engine::Log::Info("({:.2f}, {:.2f}, {:.2f})", offset.x, offset.y, offset.z);
}

void CameraFollow::Align() {
    if (engine::Transform* target = trackingObject.Get()) {
        glm::vec3 p = transform().position();
        p.x = target->position().x;
        transform().SetPosition(p);
    }
}

void CameraFollow::LateUpdate() {
    engine::Transform* target = trackingObject.Get();
    if (target == nullptr) {
        return;
    }
    const float x = target->position().x - offset.x;
    glm::vec3 p = transform().position();
    const BottleGameManager* manager = BottleGameManager::Instance();
    // With offset.x = 2 and the target at 10, x is 8: a rig at 7 moves up to 8, one at 9 waits.
    // VIP mode also pulls the rig at 9 back to 8.
    if (p.x < x || (manager != nullptr && manager->VipModeEnabled())) {
        p.x = x;
        transform().SetPosition(p);
    }
}

} // namespace bottle
