#pragma once
// BGManager: the hub's scrolling background. A repeating pattern whose offset is (t / 5, t / 5) pattern
// widths at t seconds since start-up, so it drifts diagonally and wraps seamlessly.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace hub {

class BGManager : public engine::Component {
public:
    /// One repeat of the pattern, in canvas units.
    float tileSize = 240.0f;

    void Start() override;
    void Update() override;
    /// The texture offset for a time: grows without bound; the drawing wraps it.
    static glm::vec2 OffsetAt(double seconds) { return glm::vec2(static_cast<float>(seconds / 5.0)); }

private:
    void Build();
    engine::Ref<engine::Transform> a; // the pattern layer the offset moves
};

} // namespace hub
