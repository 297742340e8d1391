#pragma once
// PointerEventData: what a pointer handler learns about the press it is called for.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

/// The object a raycast hit and where (world space; pixels for overlay UI).
struct RaycastHit {
    GameObject* object = nullptr;
    glm::vec3 worldPosition{0.0f};
};

struct PointerEventData {
    /// The pointer now, in screen pixels from the bottom-left corner.
    glm::vec2 position{0.0f};
    /// Where the press began.
    glm::vec2 pressPosition{0.0f};
    /// Movement since the last event of this press.
    glm::vec2 delta{0.0f};
    /// What the pointer is over now; object may be null.
    RaycastHit pointerCurrentRaycast;
    /// What the press began on.
    RaycastHit pointerPressRaycast;
    /// True between begin drag and end drag.
    bool dragging = false;
};

} // namespace engine
