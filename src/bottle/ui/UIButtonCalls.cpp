/*
 * Passes each click of the object's Button on to the template's call list.
 */
#include "bottle/ui/UIButtonCalls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace bottle {

void UIButtonCalls::Awake() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (button == nullptr) {
        engine::Log::Warning("[UIButtonCalls] {} has no Button; add one before UIButtonCalls",
                             gameObject().name());
        return;
    }
    // The list is read at click time, so calls put into onClick after Awake run too.
    button->onClick.Subscribe(this, [this] { onClick.Invoke(); });
}

} // namespace bottle
