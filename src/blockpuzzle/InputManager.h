#pragma once
// InputManager: the input lock. Every button asks canInput(0.25, true) first: the answer is whether input
// is open, and an accepted press closes it (all UI events off) for the next 0.25 s.
#include "blockpuzzle/Singleton.h"

#include "engine/core/Sink.h"

#include <glm/vec2.hpp>

namespace engine {
class InputLock;
}

namespace blockpuzzle {

class InputManager : public Singleton<InputManager> {
public:
    static constexpr float LOCK_SECONDS = 0.25f;
    static inline bool isTouchAvailable = true;
    /// Raised by the scene's manager each frame the back key goes down.
    static engine::Sink<> OnBackButtonPressedEvent();
    /// Never raised; kept for listeners.
    static engine::Sink<glm::vec2> OnMouseUpEvent();
    /// Drops every subscriber of both events, owned or not (the puzzle's reset).
    static void ClearEvents();

    /// A new scene never starts locked: a lock whose timer died with the previous scene is lifted.
    void Awake() override;
    void Update() override;
    /// Lifts a pending lock: its timer dies with this object, and the next scene (the hub) must not
    /// start with input off.
    void OnDestroy() override;

    /// The puzzle's one input lock: its flag is isTouchAvailable, its timer a delayed call of the manager.
    static engine::InputLock& Lock();
    /// Whether input is open; when it is and disableOnAvailable is set, locks it for delay seconds.
    static bool canInput(float delay = LOCK_SECONDS, bool disableOnAvailable = true);
    /// Locks input and (re)starts the timer that opens it again after delay seconds.
    static void DisableTouchForDelay(float delay);
    static void DisableTouch();
    static void EnableTouch();
};

} // namespace blockpuzzle
