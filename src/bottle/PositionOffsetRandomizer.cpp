#include "bottle/PositionOffsetRandomizer.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace bottle {

namespace {
/// A value between a and b, whichever is the larger.
float Between(float a, float b) {
    return engine::Random::Range(std::min(a, b), std::max(a, b));
}
} // namespace

void PositionOffsetRandomizer::Awake() {
    const glm::vec3 offset{Between(offsetFrom.x, offsetTo.x), Between(offsetFrom.y, offsetTo.y),
                           Between(offsetFrom.z, offsetTo.z)};
    transform().SetPosition(transform().position() + offset);
}

} // namespace bottle
