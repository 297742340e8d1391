#pragma once
// CameraVipMode: keeps exactly one of the standard and the VIP camera objects active, following the
// player's VIP mode.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace bottle {

class CameraVipMode : public engine::Component {
public:
    engine::Ref<engine::GameObject> standardCamera;
    engine::Ref<engine::GameObject> vipCamera;

    void OnVipModeChanged(bool enabled) { UpdateCameraSettings(enabled); }
    void UpdateCameraSettings(bool vipModeEnabled);

    void Awake() override;
    void Start() override;
};

} // namespace bottle
