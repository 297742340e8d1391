#pragma once
// CameraFollow: moves the camera rig along x with the bottle, forward only (both ways in VIP mode); y and z
// stay as the scene set them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace bottle {

class CameraFollow : public engine::Component {
public:
    static CameraFollow* Instance() { return instance_.Get(); }

    engine::Ref<engine::Transform> trackingObject;
    /// Reference aspect: x the width, y the height.
    glm::vec2 sourceAspect{1080.0f, 1920.0f};
    /// Only x steers: the camera stays offset.x behind the followed object.
    glm::vec3 offset{0.0f};
    /// Scales offset to the screen's aspect on the first frame.
    bool offsetByAspect = false;

    /// Camera x = the followed object's x, without the offset.
    void Align();
    /// The offset scaled from the reference aspect to a screen of that size.
    static glm::vec3 OffsetForScreen(glm::vec3 offset, glm::vec2 sourceAspect, glm::ivec2 screen);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline engine::SceneInstance<CameraFollow> instance_{engine::EInstancePolicy::LastWins};
};

} // namespace bottle
