#pragma once
// LevelWater: a water source. From its first frame it pours one drop every 0.2 s (the first at once): a
// copy of the WaterItem template as its child, pushed once along its left (−2 × its right axis). It never
// stops; the level's drain and the drops' own lifetime keep their number bounded.
#include "engine/core/Component.h"

#include <string>

namespace physicslevels {

class LevelWater : public engine::Component {
public:
    /// Seconds between drops.
    static constexpr float INTERVAL = 0.2f;
    /// The push along the source's right axis given to each new drop.
    static constexpr float PUSH = -2.0f;

    /// The resource path of one drop's template ("physicslevels/WaterDrop").
    std::string WaterItem;

    void Start() override;
    /// Creates one drop now; returns it (nullptr when the template cannot be built).
    engine::GameObject* Pour();
};

} // namespace physicslevels
