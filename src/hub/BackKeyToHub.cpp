/*
 * Polls the back key every frame and loads scene 0 on a press.
 */
#include "hub/BackKeyToHub.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace hub {

void BackKeyToHub::Update() {
    if (engine::Input::GetBackDown()) {
        engine::SceneManager::LoadScene(0);
    }
}

} // namespace hub
