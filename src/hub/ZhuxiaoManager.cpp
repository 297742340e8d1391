/*
 * Logs a ready line, then adds the component to the given object and returns it.
 */
#include "hub/ZhuxiaoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hub {

ZhuxiaoManager* ZhuxiaoManager::Attach(engine::GameObject& object) {
    engine::Log::Info("注销账号检测器已就绪");
    return object.AddComponent<ZhuxiaoManager>();
}

} // namespace hub
