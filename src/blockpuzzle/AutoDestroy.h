#pragma once
// AutoDestroy: removes its own object 2.0 s after it starts (the explosion effects end this way).
#include "engine/core/Component.h"

namespace blockpuzzle {

class AutoDestroy : public engine::Component {
public:
    static constexpr float LIFETIME = 2.0f;
    void Start() override;
};

} // namespace blockpuzzle
