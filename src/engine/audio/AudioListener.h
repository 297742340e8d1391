#pragma once
// AudioListener: the ears of the scene, usually on the camera. Positioned sounds are panned and faded
// by their place relative to the most recently enabled listener; without one they play unpanned.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

/// How a positioned sound is heard: its gain factor (0 to 1) and its stereo pan (-1 left to 1 right).
struct SpatialMix {
    float gain = 1.0f;
    float pan = 0.0f;
};

class AudioListener : public Component {
public:
    /// Becomes the listener in use.
    void OnEnable() override;
    /// Stops being the listener; the previously enabled one, if still enabled, is not restored.
    void OnDisable() override;

    /// The listener in use, or nullptr.
    static AudioListener* Current();

    /// How a sound at position is heard by the current listener: full gain up to minDistance, fading
    /// linearly to silence at maxDistance; panned by its side of the listener (never fully to one ear).
    static SpatialMix MixAt(const glm::vec3& position, float minDistance, float maxDistance);
};

} // namespace engine
