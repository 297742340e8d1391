#pragma once
// AnimatorStateLabel: shows an animator's current state in a UI text, so the showcase can be read at a
// glance (and its state checked in a tree dump).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace demo {

class AnimatorStateLabel : public engine::Component {
public:
    /// The animator watched; may be empty.
    engine::Ref<engine::Animator> animator;
    /// The text written; may be empty.
    engine::Ref<engine::Text> label;

    /// Writes the state after the animators have run this frame.
    void LateUpdate() override;
};

} // namespace demo
