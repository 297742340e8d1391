/*
 * Subscribes the click once, from the hook that runs after each query.
 */
#include "hub/ClickableInfoButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace hub {

void ClickableInfoButton::AfterQuery() {
    if (FirstEnable) {
        return;
    }
    // Set before the lookup, so an object without a Button is not searched again.
    FirstEnable = true;
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        const std::string method = ClickMethod();
        button->onClick.Subscribe(this, [method] { ShowAD(method); });
    }
}

} // namespace hub
