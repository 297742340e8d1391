#pragma once
// PopupAnimation: a window's opening and closing: the panel pops open and shrinks away, the dimming
// behind it fades in and out; a removed window is destroyed 0.2 s later (or hidden).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace blockpuzzle {

class PopupAnimation : public engine::Component {
public:
    static constexpr float REMOVE_SECONDS = 0.2f;
    bool AnimateOnLoad = true;
    bool AnimateOnDestroy = true;
    bool DestroyOnRemove = true;
    bool UseBackgroundFadeEffect = true;
    /// The dimming image behind the window; may be empty (then no fade).
    engine::Ref<engine::Image> BlackLayImage;
    /// The window's panel; may be empty (then no pop).
    engine::Ref<engine::GameObject> WindowContent;

    void Awake() override;
    void OnWindowAdded();
    void ShowStartAnimation();
    void OnWindowRemove();

private:
    float dimAlpha_ = 0.0f;
};

} // namespace blockpuzzle
