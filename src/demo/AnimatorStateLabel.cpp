/*
 * Polls the animator late each frame and rewrites the label only when the state text differs,
 * skipping while either reference is empty.
 */
#include "demo/AnimatorStateLabel.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace demo {

void AnimatorStateLabel::LateUpdate() {
    engine::Animator* a = animator.Get();
    engine::Text* text = label.Get();
    if (a == nullptr || text == nullptr) {
        return;
    }
    std::string line = "状态 State: " + std::string(a->currentState());
    if (line != text->text()) {
        text->SetText(std::move(line));
    }
}

} // namespace demo
