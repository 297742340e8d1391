#pragma once
// ColliderAnimator: sets animation triggers on the bottle's touch: one when a contact with it begins, one
// when it ends, one when the object is disabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
}

namespace bottle {

class ColliderAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::string animTrigOnCollide = "onCollide";
    std::string animTrigOnLeave = "onLeave";
    std::string animTrigOnDisable = "onDisable";

    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void Fire(const std::string& trigger);
};

} // namespace bottle
