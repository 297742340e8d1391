#pragma once
// SettingsPanel: the main menu's collapsible row of switches. Opening widens the background from 45 units
// to panelWidth and pops the buttons in; closing runs it backwards and switches the panel off. A toggle
// pressed while either animation runs is ignored.
#include "bottle/ui/UIHandlerTable.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace bottle {

class SettingsPanel : public engine::Component, public UIHandlerTable {
public:
    /// The background's width when collapsed.
    static constexpr float COLLAPSED_WIDTH = 45.0f;
    /// Seconds each button takes to pop in or out.
    static constexpr float BUTTON_TIME = 0.15f;

    SettingsPanel();

    engine::Ref<engine::RectTransform> settingsBg;
    engine::Ref<engine::Transform> soundButtonTransform;
    /// Switched off on the panel's first frame: vibration is not reachable from the panel.
    engine::Ref<engine::Transform> vibroButtonTransform;
    engine::Ref<engine::Transform> thirdButtonTransform;
    float timeToShowPanel = 0.14f;
    float panelWidth = 282.0f;
    bool isShow = false;
    bool isTweening = false;

    bool IsShow() const { return isShow; }

    /// The toggle: ignored while animating; otherwise Hide when shown, Show when hidden.
    void ChangeSate();
    void Show();
    void Hide();
    /// Collapsed at once: running animations stopped, width 45, buttons at zero scale.
    void ForceHide();

    void Start() override;

private:
    void SetWidth(float width);
    float Width() const;
    void KillAnimations();

    engine::Sequence buttons_;
    engine::TweenHandle width_;
};

} // namespace bottle
