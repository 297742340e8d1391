#pragma once
// WindowUI: the base of every screen of the bottle game. A screen is a template whose root carries a
// WindowUI; the screen manager creates it on first use and shows it on its stack. Its visible part,
// rootView, is off from creation until Show. Derived screens override OnAwake, OnStart and OnShowBegin.
#include "bottle/ui/EScreenType.h"
#include "bottle/ui/UIEventList.h"
#include "bottle/ui/UIHandlerTable.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace bottle {

class WindowUI : public engine::Component, public UIHandlerTable {
public:
    /// The animator triggers of showing and hiding.
    static constexpr const char* SHOW_TRIGGER = "show";
    static constexpr const char* HIDE_TRIGGER = "hide";

    WindowUI();

    EScreenType screenType = EScreenType::MainMenuScreen;
    /// The visible part; may be none (then nothing is switched).
    engine::Ref<engine::GameObject> rootView;
    /// Run when hiding starts (OnHideBegin) and when showing starts (the base OnShowBegin).
    UIEventList hideBegin;
    UIEventList showBegin;
    /// Receives the show and hide triggers; may be none.
    engine::Ref<engine::Animator> animatorUI;

    EScreenType ScreenType() const { return screenType; }
    /// True while rootView is on.
    bool IsShown() const;

    /// Switches rootView off, then OnAwake.
    void Awake() final;
    /// OnStart.
    void Start() final;

    /// rootView on, OnShowBegin, then the show trigger, with the animator advanced by this frame's step.
    virtual void Show();
    /// OnHideBegin, the hide trigger, then rootView off.
    virtual void Hide();
    /// rootView off, nothing else.
    virtual void ForceHide();
    /// The screen manager's GoBack; the back and close buttons of screens.
    virtual void GoBack();
    /// Logs "Call on hide..." and runs hideBegin.
    virtual void OnHideBegin();
    /// Runs showBegin.
    virtual void OnShowBegin();

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    void SetRootViewActive(bool active);
};

} // namespace bottle
