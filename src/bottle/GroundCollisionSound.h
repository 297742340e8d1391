#pragma once
// GroundCollisionSound: a sound at the object the first time it hits something on the layer "Ground" after
// being enabled; later hits are silent until it is disabled and enabled again.
#include "engine/core/Component.h"

#include <string>

namespace bottle {

class GroundCollisionSound : public engine::Component {
public:
    std::string soundName;
    bool collided = false;

    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace bottle
