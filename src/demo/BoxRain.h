#pragma once
// BoxRain: the 3D physics showcase's falling boxes. Every `interval` seconds it drops a box of a random
// size and colour from `height` somewhere over the room's `areaMin`…`areaMax` (x and z), tumbling; once
// there are `maxBoxes` the oldest is retired. The label shows the boxes and the touching pairs of the
// scene's 3D world. Each box takes a tap (KickOnTap).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

#include <deque>
#include <memory>

namespace engine {
class GameObject;
class Mesh;
class Text;
} // namespace engine

namespace demo {

class BoxRain : public engine::Component {
public:
    /// Seconds between two boxes.
    float interval = 0.35f;
    /// Boxes kept at most.
    int maxBoxes = 36;
    /// The drop height, and the ground area (x, z) boxes are dropped over.
    float height = 7.0f;
    glm::vec2 areaMin{-2.1f, -1.3f};
    glm::vec2 areaMax{2.1f, 1.8f}; ///< see areaMin
    /// Shows the counts; may be empty.
    engine::Ref<engine::Text> counter;

    void Awake() override;
    void Update() override;
    /// Drops one box now; returns it.
    engine::GameObject* Drop();
    int count() const { return static_cast<int>(boxes_.size()); }

private:
    void ShowCount();
    std::shared_ptr<engine::Mesh> unitBox_;
    std::deque<engine::Ref<engine::GameObject>> boxes_;
    float timer_ = 0.0f;
    int dropped_ = 0;
};

} // namespace demo
