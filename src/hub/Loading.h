#pragma once
// Loading: a generic scene loader a control can be bound to.
#include "engine/core/Component.h"

#include <string>

namespace hub {

class Loading : public engine::Component {
public:
    /// Logs "sceneName to load: " and the name, then requests that scene (single mode).
    void LoadA(const std::string& scenename);
};

} // namespace hub
