#pragma once
// SurprizeBox: a gift box; names its lid for the room's author. No behaviour.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace bottle {

class SurprizeBox : public engine::Component {
public:
    engine::Ref<engine::Transform> BoxCover;
};

} // namespace bottle
