/*
 * A back press toggles the window by its own IsOpen, so no open state is kept here.
 */
#include "hub/HubBackKey.h"

#include "engine/input/Input.h"

namespace hub {

void HubBackKey::Update() {
    QuitAppWindow* window = quitWindow.Get();
    if (window == nullptr || !engine::Input::GetBackDown()) {
        return;
    }
    if (window->IsOpen()) {
        window->Close();
    } else {
        window->Open();
    }
}

} // namespace hub
