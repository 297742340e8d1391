#pragma once
// RoomMicrowave: a microwave whose window lights while the bottle touches it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
}

namespace bottle {

class RoomMicrowave : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> microwaveMesh;
    engine::Material microwaveOffMat;
    engine::Material microwaveOnMat;

    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void Show(const engine::Material& look);
};

} // namespace bottle
