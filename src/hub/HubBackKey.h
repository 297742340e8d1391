#pragma once
// HubBackKey: the back key on the hub opens the quit window, or closes it when it is open.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hub/QuitAppWindow.h"

namespace hub {

class HubBackKey : public engine::Component {
public:
    /// The window the back key opens; none: the back key does nothing.
    engine::Ref<QuitAppWindow> quitWindow;

    void Update() override;
};

} // namespace hub
