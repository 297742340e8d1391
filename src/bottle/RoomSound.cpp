/*
 * Forwards sound requests to the scene's sound-group manager and keeps no state of its own. The
 * manager is looked up on each call instead of being cached, so no pointer to an old scene's
 * manager is ever used.
 */
#include "bottle/RoomSound.h"

#include "engine/audio/SoundGroupManager.h"

namespace bottle {

void RoomSound::Play(std::string_view name) {
    if (auto* sounds = engine::SoundGroupManager::Instance()) {
        sounds->Play(name, 1.0f);
    }
}

void RoomSound::PlayAt(std::string_view name, engine::GameObject& object) {
    if (auto* sounds = engine::SoundGroupManager::Instance()) {
        sounds->PlayAtObject(name, object, 1.0f);
    }
}

void RoomSound::Stop(std::string_view name) {
    if (auto* sounds = engine::SoundGroupManager::Instance()) {
        sounds->Stop(name);
    }
}

void RoomSound::StopAllAt(const engine::GameObject& object) {
    if (auto* sounds = engine::SoundGroupManager::Instance()) {
        sounds->StopAllAt(object);
    }
}

} // namespace bottle
