/*
 * Logs the ready message, then adds the component to object and returns it.
 */
#include "hub/MoreGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hub {

MoreGameManager* MoreGameManager::Attach(engine::GameObject& object) {
    engine::Log::Info("更多精彩检测器已就绪");
    return object.AddComponent<MoreGameManager>();
}

} // namespace hub
