/*
 * Opens and closes the switch row with tweens. isShow and isTweening hold the state: ChangeSate
 * acts only when isTweening is false and picks Show or Hide by isShow. Show, Hide and ForceHide
 * first kill the running animations, then set both flags, so a direct call may interrupt an
 * animation, while the toggle may not.
 */
#include "bottle/ui/SettingsPanel.h"

#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace bottle {

namespace {
// Buttons shrink to nothing in x and y while z keeps its scale of 1.
constexpr glm::vec3 GONE{0.0f, 0.0f, 1.0f};

void SetScale(const engine::Ref<engine::Transform>& transform, glm::vec3 scale) {
    if (engine::Transform* t = transform.Get()) {
        t->SetLocalScale(scale);
    }
}

/// A scale tween of the transform, or an empty interval of the same length when there is none.
engine::TweenHandle ScaleTo(const engine::Ref<engine::Transform>& transform, glm::vec3 scale,
                            engine::EEase ease) {
    if (engine::Transform* t = transform.Get()) {
        return engine::Tweens::Scale(*t, scale, SettingsPanel::BUTTON_TIME).SetEase(ease);
    }
    return engine::Tweens::Value(0.0f, 1.0f, SettingsPanel::BUTTON_TIME, [](float) {});
}
} // namespace

SettingsPanel::SettingsPanel() {
    AddHandler("ChangeSate", [this] { ChangeSate(); });
}

void SettingsPanel::Start() {
    // Show sets this button's scale to zero and has no tween that brings it back, so switching the
    // object on again would not be enough to make it visible.
    if (engine::Transform* vibro = vibroButtonTransform.Get()) {
        vibro->gameObject().SetActive(false);
    }
}

// Without a background the width counts as 0; SetWidth then does nothing either, so the animations
// still run and still update the flags.
float SettingsPanel::Width() const {
    const engine::RectTransform* bg = settingsBg.Get();
    return bg != nullptr ? bg->sizeDelta().x : 0.0f;
}

void SettingsPanel::SetWidth(float width) {
    if (engine::RectTransform* bg = settingsBg.Get()) {
        bg->SetSizeDelta({width, bg->sizeDelta().y});
    }
}

void SettingsPanel::ChangeSate() {
    if (isTweening) {
        return;
    }
    if (isShow) {
        Hide();
    } else {
        Show();
    }
}

// Two live tweens would write the same width and scales in one frame, so both handles are stopped
// before new values are set.
void SettingsPanel::KillAnimations() {
    buttons_.Kill();
    width_.Kill();
}

void SettingsPanel::Show() {
    KillAnimations();
    isTweening = true;
    // Hide switches the panel's object off when it finishes, so it has to be switched on again
    // before anything can be seen.
    gameObject().SetActive(true);
    SetWidth(COLLAPSED_WIDTH);
    SetScale(soundButtonTransform, glm::vec3(0.0f));
    SetScale(vibroButtonTransform, glm::vec3(0.0f));
    SetScale(thirdButtonTransform, glm::vec3(0.0f));
    // The width tween is kept apart from the button sequence so that both run at once: with the
    // defaults the background is open after 0.14 seconds, while the buttons are still popping in.
    width_ =
        engine::Tweens::Value(COLLAPSED_WIDTH, panelWidth, timeToShowPanel, [this](float w) { SetWidth(w); })
            .SetEase(engine::EEase::InOutBack)
            .SetTarget(this);
    buttons_ = engine::Sequence::Create();
    buttons_.SetTarget(this);
    // The buttons follow one another: 0.03 + 0.15 + 0.05 + 0.15 makes 0.38 seconds. Only then does
    // the callback set isShow and let the toggle work again; until that moment IsShow answers
    // false.
    buttons_.AppendInterval(0.03f)
        .Append(ScaleTo(soundButtonTransform, glm::vec3(1.0f), engine::EEase::InOutBack))
        .AppendInterval(0.05f)
        .Append(ScaleTo(thirdButtonTransform, glm::vec3(1.0f), engine::EEase::InOutBack))
        .AppendCallback([this] {
            isShow = true;
            isTweening = false;
        });
}

void SettingsPanel::Hide() {
    KillAnimations();
    isShow = false;
    isTweening = true;
    auto shrink =
        engine::Tweens::Value(Width(), COLLAPSED_WIDTH, timeToShowPanel, [this](float w) { SetWidth(w); })
            .SetEase(engine::EEase::InBack)
            .OnComplete([this] {
                isShow = false;
                isTweening = false;
                gameObject().SetActive(false);
            });
    buttons_ = engine::Sequence::Create();
    buttons_.SetTarget(this);
    // Here the width tween is part of the sequence, unlike in Show: it waits for the third
    // button's 0.15 seconds and a pause of 0.05.
    buttons_.Append(ScaleTo(thirdButtonTransform, GONE, engine::EEase::InBack))
        .AppendInterval(0.05f)
        .Append(shrink)
        .AppendInterval(0.05f)
        .Append(ScaleTo(soundButtonTransform, GONE, engine::EEase::InBack));
}

// Sets the end state directly, with no callback needed to clear the flags. The object's active
// state is left alone; the next Show switches it on in any case.
void SettingsPanel::ForceHide() {
    KillAnimations();
    isShow = false;
    isTweening = false;
    SetWidth(COLLAPSED_WIDTH);
    SetScale(soundButtonTransform, glm::vec3(0.0f));
    SetScale(vibroButtonTransform, glm::vec3(0.0f));
    SetScale(thirdButtonTransform, glm::vec3(0.0f));
}

} // namespace bottle
