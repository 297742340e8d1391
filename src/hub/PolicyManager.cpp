/*
 * Logs a ready line, then adds the component to the given object and returns it.
 */
#include "hub/PolicyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hub {

PolicyManager* PolicyManager::Attach(engine::GameObject& object) {
    engine::Log::Info("隐私政策检测器已就绪");
    return object.AddComponent<PolicyManager>();
}

} // namespace hub
