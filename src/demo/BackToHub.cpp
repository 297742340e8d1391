/*
 * Subscribes to the click once, on waking, so the Button must already be on the object; if it is
 * missing, an error is logged and the lookup is not repeated.
 */
#include "demo/BackToHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace demo {

void BackToHub::Awake() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (button == nullptr) {
        engine::Log::Error("BackToHub on '{}' needs a Button on the same object; add one before it",
                           gameObject().name());
        return;
    }
    button->onClick.Subscribe(this, [] {
        engine::Log::Info("[DemoChrome] back to hub");
        engine::SceneManager::LoadScene(0);
    });
}

} // namespace demo
