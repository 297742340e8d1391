#include "blockpuzzle/InputManager.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace blockpuzzle {

engine::Event<>& InputManager::OnBackButtonPressedEvent() {
    static engine::Event<> event;
    return event;
}

engine::Event<glm::vec2>& InputManager::OnMouseUpEvent() {
    static engine::Event<glm::vec2> event;
    return event;
}

void InputManager::Awake() {
    Singleton::Awake();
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
        OnBackButtonPressedEvent().Invoke();
    }
}

bool InputManager::canInput(float delay, bool disableOnAvailable) {
    const bool available = isTouchAvailable;
    if (available && disableOnAvailable) {
        DisableTouchForDelay(delay);
    }
    return available;
}

void InputManager::DisableTouchForDelay(float delay) {
    DisableTouch();
    InputManager* manager = Instance();
    manager->CancelInvoke("EnableTouch");
    manager->Invoke("EnableTouch", delay, [] { EnableTouch(); });
}

void InputManager::DisableTouch() {
    isTouchAvailable = false;
    engine::EventSystem::SetEnabled(false);
}

void InputManager::EnableTouch() {
    isTouchAvailable = true;
    engine::EventSystem::SetEnabled(true);
}

} // namespace blockpuzzle
