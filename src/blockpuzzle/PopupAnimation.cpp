/*
 * Plays a window's opening and closing with scale and fade tweens. Awake settles which effects are
 * possible and notes the dimming's alpha, OnWindowAdded schedules the opening, and OnWindowRemove
 * plays the closing and then destroys or hides the window.
 */
#include "blockpuzzle/PopupAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace blockpuzzle {

namespace {
void FadeImage(engine::Image* image, float to, float seconds) {
    // Both callbacks share this Ref and test it, so a fade step after the image is gone writes
    // nothing.
    engine::Ref<engine::Image> ref(image);
    engine::Tweens::Fade(
        image, [ref] { return ref ? ref->color.a : 0.0f; },
        [ref](const float& a) {
            if (ref) {
                ref->color.a = a;
            }
        },
        to, seconds);
}
} // namespace

void PopupAnimation::Awake() {
    if (!BlackLayImage) {
        UseBackgroundFadeEffect = false;
    } else {
        // Kept because the opening sets the alpha to 0 and needs the original value to fade back
        // to.
        dimAlpha_ = BlackLayImage->color.a;
    }
    if (!WindowContent) {
        AnimateOnLoad = false;
        AnimateOnDestroy = false;
    }
}

void PopupAnimation::OnWindowAdded() {
    Invoke("ShowStartAnimation", 0.0f, [this] { ShowStartAnimation(); });
}

void PopupAnimation::ShowStartAnimation() {
    if (!AnimateOnLoad || !WindowContent) {
        return;
    }
    WindowContent->transform().SetLocalScale(glm::vec3(0.85f));
    engine::Tweens::Scale(WindowContent->transform(), 1.0f, 0.18f).SetEase(engine::EEase::OutBack);
    if (UseBackgroundFadeEffect && BlackLayImage) {
        BlackLayImage->color.a = 0.0f;
        FadeImage(BlackLayImage.Get(), dimAlpha_, 0.18f);
    }
}

void PopupAnimation::OnWindowRemove() {
    if (AnimateOnDestroy && WindowContent) {
        engine::Tweens::Scale(WindowContent->transform(), 0.85f, REMOVE_SECONDS);
        if (UseBackgroundFadeEffect && BlackLayImage) {
            FadeImage(BlackLayImage.Get(), 0.0f, REMOVE_SECONDS);
        }
    }
    if (DestroyOnRemove) {
        // The delay equals the length of the closing tweens, so the window lasts until they have
        // run.
        engine::Destroy(&gameObject(), REMOVE_SECONDS);
    } else {
        gameObject().SetActive(false);
    }
}

} // namespace blockpuzzle
