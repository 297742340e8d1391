#pragma once
// RoomLamp: a lamp the bottle switches on by touching it while it is off: its light object turns on, its
// shade takes the lit look and a click is heard. Disabling the lamp switches it off again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
}

namespace bottle {

class RoomLamp : public engine::Component {
public:
    static constexpr const char* SOUND = "light_on";

    /// The light's object (a glow, a beam), active while the lamp is on.
    engine::Ref<engine::GameObject> lampLight;
    engine::Ref<engine::MeshRenderer> lampMesh;
    engine::Material lampOffMat;
    engine::Material lampOnMat;

    bool IsOn() const;

    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Switch(bool on);
    /// The lamp's state when it has no light object.
    bool on_ = false;
};

} // namespace bottle
