#include "engine/audio/AudioListener.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
Ref<AudioListener>& CurrentRef() {
    static Ref<AudioListener> current;
    return current;
}
// A sound straight to one side still reaches the other ear a little, as in a room.
constexpr float MAX_PAN = 0.8f;
} // namespace

void AudioListener::OnEnable() {
    CurrentRef() = this;
}

void AudioListener::OnDisable() {
    if (CurrentRef().Get() == this) {
        CurrentRef().Reset();
    }
}

AudioListener* AudioListener::Current() {
    return CurrentRef().Get();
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
