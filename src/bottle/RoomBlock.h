#pragma once
// RoomBlock: a room's wall-and-floor block; takes the level's colours on its first frame and on each later
// enable.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace bottle {

class BottleGameManager;

class RoomBlock : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> wallRender;
    engine::Ref<engine::MeshRenderer> floorRender;
    /// Taken on the first frame.
    engine::Ref<BottleGameManager> manager;

    void Start() override;
    void OnEnable() override;

private:
    void Apply();
};

} // namespace bottle
