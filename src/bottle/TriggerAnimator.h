#pragma once
// TriggerAnimator: sets animation triggers when anything enters or leaves the object's trigger (no tag
// test), and one when the object is disabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
}

namespace bottle {

class TriggerAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::string animTrigOnCollide = "onCollide";
    std::string animTrigOnLeave = "onLeave";
    std::string animTrigOnDisable = "onDisable";

    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Fire(const std::string& trigger);
};

} // namespace bottle
