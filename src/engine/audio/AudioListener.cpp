#include "engine/audio/AudioListener.h"

#include "engine/core/SceneInstance.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
// The listener enabled last hears; disabling it leaves no listener until another is enabled.
SceneInstance<AudioListener>& CurrentListener() {
    static SceneInstance<AudioListener> current(EInstancePolicy::LastWins);
    return current;
}
// A sound straight to one side still reaches the other ear a little, as in a room.
constexpr float MAX_PAN = 0.8f;
} // namespace

void AudioListener::OnEnable() {
    CurrentListener().Claim(*this);
}

void AudioListener::OnDisable() {
    CurrentListener().Release(*this);
}

AudioListener* AudioListener::Current() {
    return CurrentListener().Get();
}

SpatialMix AudioListener::MixAt(const glm::vec3& position, float minDistance, float maxDistance) {
    AudioListener* listener = Current();
    if (listener == nullptr || !listener->isActiveAndEnabled()) {
        return {};
    }
    const Transform& ears = listener->transform();
    const glm::vec3 offset = position - ears.position();
    const float distance = glm::length(offset);
    SpatialMix mix;
    const float near = std::max(0.0f, minDistance);
    const float far = std::max(near + 1e-3f, maxDistance);
    mix.gain = distance <= near ? 1.0f : std::clamp(1.0f - (distance - near) / (far - near), 0.0f, 1.0f);
    if (distance > 1e-4f) {
        mix.pan = std::clamp(glm::dot(offset / distance, ears.right()), -1.0f, 1.0f) * MAX_PAN;
    }
    return mix;
}

} // namespace engine
