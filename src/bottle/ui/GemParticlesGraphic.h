#pragma once
// GemParticlesGraphic: draws the particles of the ParticleSystem on its object as small gems (diamonds) in
// its canvas, so a particle burst can fly over the screens. Particle sizes are canvas units.
#include "engine/ui/Graphic.h"

namespace bottle {

class GemParticlesGraphic : public engine::Graphic {
public:
    GemParticlesGraphic() { raycastTarget = false; }

    void Draw(engine::UIDrawContext& context) override;
    bool HitTest(glm::vec2) const override { return false; }
};

} // namespace bottle
