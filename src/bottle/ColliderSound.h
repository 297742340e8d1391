#pragma once
// ColliderSound: a sound each time the bottle hits the object.
#include "engine/core/Component.h"

#include <string>

namespace bottle {

class ColliderSound : public engine::Component {
public:
    std::string soundOnCollide;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace bottle
