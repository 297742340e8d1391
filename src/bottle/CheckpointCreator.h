#pragma once
// CheckpointCreator: on a room template that wants a checkpoint marker; makes it when the room is created.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bottle {

class RoomDef;

class CheckpointCreator : public engine::Component {
public:
    engine::Ref<RoomDef> room;
    void Awake() override;
};

} // namespace bottle
