/*
 * Passes the back key on to listeners and guards the puzzle's buttons with one shared input lock.
 * The events and the lock are static and outlive a scene's manager, which opens the lock when it
 * wakes and when it is destroyed.
 */
#include "blockpuzzle/InputManager.h"

#include "engine/input/Input.h"
#include "engine/ui/InputLock.h"

namespace blockpuzzle {

namespace {

// Static so that a window may listen before the scene's manager exists; only the manager raises them.
engine::Event<>& BackButtonPressed() {
    static engine::Event<> event;
    return event;
}

engine::Event<glm::vec2>& MouseUp() {
    static engine::Event<glm::vec2> event;
    return event;
}

} // namespace

engine::Sink<> InputManager::OnBackButtonPressedEvent() {
    return BackButtonPressed();
}

engine::Sink<glm::vec2> InputManager::OnMouseUpEvent() {
    return MouseUp();
}

void InputManager::ClearEvents() {
    BackButtonPressed().Clear();
    MouseUp().Clear();
}

void InputManager::Awake() {
    Singleton::Awake();
    // A duplicate manager must not open a lock that the real one is still timing, neither here nor
    // in OnDestroy.
    if (!IsDuplicate()) {
        EnableTouch();
    }
}

void InputManager::OnDestroy() {
    if (!IsDuplicate()) {
        EnableTouch();
    }
}

void InputManager::Update() {
    if (engine::Input::GetBackDown()) {
        BackButtonPressed().Invoke();
    }
}

engine::InputLock& InputManager::Lock() {
    // The manager is looked up through the lambda instead of being stored, because the lock is
    // built once while managers change with the scenes.
    static engine::InputLock lock(isTouchAvailable, [] { return Instance(); });
    return lock;
}

bool InputManager::canInput(float delay, bool disableOnAvailable) {
    return Lock().TryPress(delay, disableOnAvailable);
}

void InputManager::DisableTouchForDelay(float delay) {
    Lock().CloseFor(delay);
}

void InputManager::DisableTouch() {
    Lock().Close();
}

void InputManager::EnableTouch() {
    Lock().Open();
}

} // namespace blockpuzzle
