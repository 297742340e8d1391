#pragma once
// BackKeyToHub: on a stand-in scene, the back key leads back to the hub (build index 0), as the scene's
// home button does.
#include "engine/core/Component.h"

namespace hub {

class BackKeyToHub : public engine::Component {
public:
    void Update() override;
};

} // namespace hub
