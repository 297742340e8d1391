/*
 * Switches two camera objects from one flag, turning one off as the other goes on. Start reads the
 * flag once from the game manager; after that, changes arrive through the GameData event
 * subscribed in Awake.
 */
#include "bottle/CameraVipMode.h"

#include "bottle/BottleGameManager.h"
#include "bottle/GameData.h"

#include "engine/core/GameObject.h"

namespace bottle {

void CameraVipMode::Awake() {
    // Tied to this component: the handler goes with it.
    GameData::Instance().OnVipModeChanged.Subscribe(this,
                                                    [this](bool enabled) { OnVipModeChanged(enabled); });
}

void CameraVipMode::Start() {
    const BottleGameManager* manager = BottleGameManager::Instance();
    // Without a manager the flag is false, so the standard camera is chosen.
    UpdateCameraSettings(manager != nullptr && manager->VipModeEnabled());
}

void CameraVipMode::UpdateCameraSettings(bool vipModeEnabled) {
    if (engine::GameObject* standard = standardCamera.Get()) {
        standard->SetActive(!vipModeEnabled);
    }
    if (engine::GameObject* vip = vipCamera.Get()) {
        vip->SetActive(vipModeEnabled);
    }
}

} // namespace bottle
