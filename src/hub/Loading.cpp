/*
 * Logs the name before the request, so a failed load still leaves it behind.
 */
#include "hub/Loading.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace hub {

void Loading::LoadA(const std::string& scenename) {
    engine::Log::Info("sceneName to load: " + scenename);
    engine::SceneManager::LoadScene(scenename);
}

} // namespace hub
