#pragma once
// WindowStack: windows opened from templates and kept on a stack, newest on top, and the back key.
//
// The stack holds Ref handles: a window destroyed behind the stack's back (by its own close animation,
// a scene load, a test) drops out at the next read, so Peek and Pop never hand out a dead window. By
// default a window is on the stack at most once. What a window does when it is shown, hidden or closed, and
// what the back key means for the window on top, belong to the owner: the stack only routes the back key,
// through the input lock, to the one handler the owner sets.
//
// Owned by a component, which calls Update from its own Update:
//   auto def = engine::DefaultWindowStackDef();
//   def.parent = [this] { return canvas.Get(); };
//   stack = std::make_unique<engine::WindowStack>(def);
//   stack->SetBackHandler([this] { GoBack(); });
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class InputLock;
class Transform;

/// How Pop leaves the window it takes off the stack.
enum class EWindowPop {
    Keep,    // as it is: the caller closes it (an animation, its own hide)
    Hide,    // deactivated, ready to be pushed again
    Destroy, // destroyed at the end of the frame (dead for Ref checks at once)
};

/// Options of a window stack. Every field may stay at its default.
struct WindowStackDef {
    /// The parent of every window Open creates; asked at each Open, so a canvas rebuilt with its scene is
    /// found again. Empty, or returning nullptr: the active scene's root.
    std::function<Transform*()> parent;
    /// The lock a back press must pass, and closes when it passes; nullptr: the back key is never locked.
    InputLock* lock = nullptr;
    /// Seconds an accepted back press keeps the lock closed.
    float lockSeconds = 0.25f;
    /// True: a window is on the stack at most once, and pushing one already there changes nothing.
    /// False: a push always goes on top, so a screen shown again while below is on the stack twice.
    bool uniqueWindows = true;
};

/// The defaults: windows at the scene root, no lock.
WindowStackDef DefaultWindowStackDef();

class WindowStack {
public:
    explicit WindowStack(WindowStackDef def);

    /// Creates the template at path under the def's parent, named like the template (without the
    /// "(Clone)" a copy gets), and does not push it. Returns nullptr, with a warning naming the path, when
    /// there is no such template; a malformed one is reported by Resources.
    GameObject* Open(std::string_view path);

    /// Puts window on top, unless it is nullptr or (with uniqueWindows) already on the stack.
    void Push(GameObject* window);
    /// The live window on top, or nullptr when the stack is empty.
    GameObject* Peek();
    /// Takes the live window on top off the stack, leaves it as `how` says and returns it (nullptr when the
    /// stack is empty; after Destroy the pointer is only good for identity until the frame ends).
    GameObject* Pop(EWindowPop how = EWindowPop::Keep);
    /// Takes the lowest entry of window off the stack, leaving the window as it is; false when it was not
    /// on the stack.
    bool Remove(GameObject* window);
    /// Empties the stack and leaves every window as it is.
    void Clear();
    /// True when the live window on top is named name.
    bool TopIs(std::string_view name);
    /// The live windows, bottom first.
    const std::vector<Ref<GameObject>>& Windows();
    /// The names of the live windows, bottom first.
    std::vector<std::string> Names();

    /// Sets the one handler the back key reaches; an empty function leaves the back key unhandled.
    void SetBackHandler(std::function<void()> handler);
    /// Call once a frame: a back press (Escape or the phone's back key) that passes the lock runs the
    /// back handler. Without a handler the press is left alone and the lock stays as it is.
    void Update();

private:
    /// Drops entries whose window was destroyed behind the stack's back.
    void Prune();
    /// The lowest entry of window, or end().
    std::vector<Ref<GameObject>>::iterator Find(const GameObject* window);

    WindowStackDef def_;
    std::vector<Ref<GameObject>> windows_;
    std::function<void()> backHandler_;
};

} // namespace engine
