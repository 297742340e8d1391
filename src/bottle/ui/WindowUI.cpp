/*
 * Switches a screen's view on and off and passes each change to its event lists and animator. The
 * screen manager calls Show and Hide as its stack changes, and template buttons reach the same
 * methods by name. GoBack only forwards to the manager, which then hides this screen if it is on
 * top.
 */
#include "bottle/ui/WindowUI.h"

#include "bottle/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace bottle {

WindowUI::WindowUI() {
    // The lambdas make virtual calls when run, so overrides in derived screens are used although
    // the base constructor registers them.
    AddHandler("GoBack", [this] { GoBack(); });
    AddHandler("Show", [this] { Show(); });
    AddHandler("Hide", [this] { Hide(); });
}

bool WindowUI::IsShown() const {
    const engine::GameObject* view = rootView.Get();
    return view != nullptr && view->activeSelf();
}

void WindowUI::Awake() {
    SetRootViewActive(false);
    OnAwake();
}

void WindowUI::Start() {
    OnStart();
}

void WindowUI::SetRootViewActive(bool active) {
    if (engine::GameObject* view = rootView.Get()) {
        view->SetActive(active);
    }
}

void WindowUI::Show() {
    SetRootViewActive(true);
    OnShowBegin();
    if (engine::Animator* animator = animatorUI.Get()) {
        animator->SetTrigger(SHOW_TRIGGER);
        // The first pose of the show animation in this very frame, not a frame of the full-size screen.
        animator->Update(engine::Time::deltaTime());
    }
}

// Hide handlers run while the view is still on, so they can still see it active.
void WindowUI::Hide() {
    OnHideBegin();
    if (engine::Animator* animator = animatorUI.Get()) {
        animator->SetTrigger(HIDE_TRIGGER);
    }
    SetRootViewActive(false);
}

void WindowUI::ForceHide() {
    SetRootViewActive(false);
}

void WindowUI::GoBack() {
    UIManager::GoBack();
}

void WindowUI::OnHideBegin() {
    engine::Log::Info("Call on hide...");
    hideBegin.Invoke();
}

void WindowUI::OnShowBegin() {
    showBegin.Invoke();
}

} // namespace bottle
