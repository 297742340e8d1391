#pragma once
// RoomObject: markers on a piece of furniture for the room's author: where the bottle may get on, where it
// leaves, and its top. No behaviour.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace bottle {

class RoomObject : public engine::Component {
public:
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::Transform> topPoint;
};

} // namespace bottle
