#pragma once
// Light: the scene's directional light. It shines along its transform's forward (+z) axis. The first
// enabled Light is the one lit materials use.
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace engine {

class Light : public Component {
public:
    /// The light's colour before intensity.
    glm::vec3 colour{1.0f};
    /// Multiplies the colour.
    float intensity = 0.8f;

    /// Registers with the renderer (the first enabled light is used).
    void OnEnable() override;
    /// Unregisters from the renderer.
    void OnDisable() override;
};

} // namespace engine
