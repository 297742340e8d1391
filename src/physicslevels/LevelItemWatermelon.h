#pragma once
// LevelItemWatermelon: a watermelon a "Knife" cuts. The knife entering its trigger hides the whole melon,
// bursts the juice effect "effects/BloodExplosion" where it stood, and shows the cut form.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace physicslevels {

class LevelItemWatermelon : public engine::Component {
public:
    /// The juice effect's template.
    static constexpr const char* EFFECT = "effects/BloodExplosion";

    /// The cut form, hidden until the cut.
    engine::Ref<engine::GameObject> Watermelon;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace physicslevels
