#pragma once
// ParticleRenderer: draws a particle system's particles as camera-facing shapes. The particle system
// writes `particles` every frame (after simulating); this component only draws what it finds there.
#include "engine/render/BatchedRenderer.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/Texture.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {

/// One particle as drawn.
struct ParticleDraw {
    /// Centre of the particle.
    glm::vec3 position{0.0f};
    /// Diameter in world units.
    float size = 0.1f;
    /// Straight RGBA, 0..1.
    glm::vec4 colour{1.0f};
    /// Rotation about the view axis, in radians.
    float rotation = 0.0f;
};

class ParticleRenderer : public BatchedRenderer {
public:
    /// This frame's particles.
    std::vector<ParticleDraw> particles;
    /// Positions are in world space, or (false) in the object's local space.
    bool worldSpace = true;
    /// The shape every particle shows.
    ESpriteShape shape = ESpriteShape::Circle;
    /// Optional picture each particle shows; may be null.
    std::shared_ptr<Texture> texture;

    /// Appends one camera-facing quad per particle.
    void Submit(SpriteBatch& batch, const Camera& camera) override;
};

} // namespace engine
