#pragma once
// PositionOffsetRandomizer: when created, moves its object by a random offset whose x, y and z are each
// drawn uniformly between the matching components of offsetFrom and offsetTo.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace bottle {

class PositionOffsetRandomizer : public engine::Component {
public:
    glm::vec3 offsetFrom{0.0f};
    glm::vec3 offsetTo{0.0f};

    void Awake() override;
};

} // namespace bottle
