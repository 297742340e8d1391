#pragma once
// Input: keys by name and one pointer (mouse or the first finger), read by game code each frame.
//
// Everything that produces input — the SDL event pump, the script player, the monkey — injects events;
// they are queued and applied by the "input" system at the start of the player loop's Input phase.
// Producers that must act inside the frame (the script player, the monkey) are input sources: the input
// system runs them first, so what they inject is applied in the same frame, whatever else the Input phase
// holds (the EventSystem runs after the input system). From
// then until the next frame's Input phase the frame's edges hold: GetKeyDown, GetKeyUp, GetPointerDown and
// GetPointerUp are each true in exactly one frame. FixedUpdate, which runs before the Input phase, still
// sees the previous frame's edges.
//
// Invariant: a key or the pointer changes state at most once per frame. When the queue holds a press and
// its release (a tap injected in one go), the release waits for the next frame, so a down edge and its up
// edge are never seen in the same frame and no press is ever lost.
//
// Screen points are pixels from the bottom-left corner, y up (the cameras' convention).
#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input {
public:
    /// Adds the "input" system to the player loop's Input phase. Installing twice is harmless.
    static void Install();
    /// Forgets every queued event, held key and the pointer (new run or test); sources stay.
    static void Reset();
    /// The Input phase system: runs the sources, clears last frame's edges, then applies queued events.
    static void BeginFrame();

    /// Adds (or, under a name already present, replaces) a source run at the start of each BeginFrame;
    /// sources run in the order added.
    static void SetSource(std::string name, std::function<void()> source);
    static void RemoveSource(const std::string& name);

    /// True while the named key is held ("Space", "LeftShift", "A", "Alpha1"...).
    static bool GetKey(std::string_view key);
    /// True in the frame the named key went down.
    static bool GetKeyDown(std::string_view key);
    /// True in the frame the named key went up.
    static bool GetKeyUp(std::string_view key);
    /// True in the frame "back" went down: Escape on a keyboard, the back key on a phone.
    static bool GetBackDown();
    /// True while Escape or the back key is held.
    static bool GetBack();

    /// The primary pointer's position in screen pixels; kept after the pointer is lifted.
    static glm::vec2 pointerPosition();
    /// How far the pointer moved during the last applied frame, in screen pixels.
    static glm::vec2 pointerDelta();
    /// True while the primary pointer is pressed (mouse button or finger down).
    static bool GetPointer();
    /// True in the frame the primary pointer was pressed.
    static bool GetPointerDown();
    /// True in the frame the primary pointer was released.
    static bool GetPointerUp();
    /// Fingers (or the mouse button) currently down: 0 or 1 in this first version.
    static int touchCount();

    /// Queue a key press or release by name; unknown names are logged as a warning and dropped.
    static void InjectKeyDown(std::string_view key);
    static void InjectKeyUp(std::string_view key);
    /// Queue a press, a move or a release of the primary pointer at a screen point.
    static void InjectPointerDown(glm::vec2 position);
    static void InjectPointerMove(glm::vec2 position);
    static void InjectPointerUp(glm::vec2 position);

    /// Events queued and not yet applied (tests, and the runner's end-of-run check).
    static std::size_t QueuedCount();

    /// True when the name is in the key table.
    static bool IsKnownKey(std::string_view key);
    /// Every key name, in table order (for messages that list them).
    static const std::vector<std::string>& KeyNames();
};

} // namespace engine
