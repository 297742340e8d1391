/*
 * Applies the sound switch to all sound groups: Awake subscribes to later changes, and Start
 * applies the state that was already set, for which no event need come.
 */
#include "bottle/ui/MuteController.h"

#include "bottle/GameData.h"

#include "engine/audio/SoundGroupManager.h"

namespace bottle {

void MuteController::Awake() {
    GameData::Instance().OnSoundStateChanged.Subscribe(this, [] { Apply(); });
}

void MuteController::Start() {
    Apply();
}

void MuteController::Apply() {
    if (GameData::Instance().SoundIsOn()) {
        engine::SoundGroupManager::UnmuteAll();
    } else {
        engine::SoundGroupManager::MuteAll();
    }
}

} // namespace bottle
