/*
 * Creates and stacks windows in two separate steps: Open instantiates a template and returns the
 * window, and the caller hands it to Push. Every read or change of the stack except Clear prunes
 * first, so the searches and the top entry work on live windows. Update never touches the stack
 * itself; it passes an accepted back press to the handler, which decides what happens to the
 * windows.
 */
#include "engine/ui/WindowStack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/InputLock.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

} // namespace

WindowStackDef DefaultWindowStackDef() {
    return {};
}

WindowStack::WindowStack(WindowStackDef def) : def_(std::move(def)) {}

GameObject* WindowStack::Open(std::string_view path) {
    // Tested before instantiating so that a missing template gets a warning naming its path; a
    // null result from Instantiate is passed on without one here.
    if (!Resources::HasTemplate(path)) {
        Log::Warning("WindowStack: no window template at \"{}\"; register a factory under that path or add "
                     "{}{} under the assets root",
                     path, path, Resources::PREFAB_EXTENSION);
        return nullptr;
    }
    Transform* parent = def_.parent ? def_.parent() : nullptr;
    GameObject* window = Resources::Instantiate(path, parent);
    if (window != nullptr) {
        // Cuts the first suffix only, so "Shop(Clone)" becomes "Shop", the name TopIs compares and
        // Names reports.
        std::string name = window->name();
        if (const auto at = name.find(CLONE_SUFFIX); at != std::string::npos) {
            name.erase(at, CLONE_SUFFIX.size());
        }
        window->SetName(std::move(name));
    }
    return window;
}

// Searches from the bottom: a window stacked at positions 0 and 2 is found at 0.
std::vector<Ref<GameObject>>::iterator WindowStack::Find(const GameObject* window) {
    return std::ranges::find_if(windows_,
                                [window](const Ref<GameObject>& ref) { return ref.Get() == window; });
}

void WindowStack::Prune() {
    std::erase_if(windows_, [](const Ref<GameObject>& ref) { return !ref; });
}

void WindowStack::Push(GameObject* window) {
    Prune();
    if (window == nullptr || (def_.uniqueWindows && Find(window) != windows_.end())) {
        return;
    }
    windows_.emplace_back(window);
}

GameObject* WindowStack::Peek() {
    Prune();
    return windows_.empty() ? nullptr : windows_.back().Get();
}

GameObject* WindowStack::Pop(EWindowPop how) {
    GameObject* top = Peek();
    if (top == nullptr) {
        return nullptr;
    }
    // Taken off before it is hidden or destroyed, so code run by either step already finds the
    // window below on top.
    windows_.pop_back();
    switch (how) {
    case EWindowPop::Keep:
        break;
    case EWindowPop::Hide:
        top->SetActive(false);
        break;
    case EWindowPop::Destroy:
        Destroy(top);
        break;
    }
    return top;
}

// Prune has to run before Find, because erasing entries invalidates iterators.
bool WindowStack::Remove(GameObject* window) {
    Prune();
    const auto at = Find(window);
    if (window == nullptr || at == windows_.end()) {
        return false;
    }
    windows_.erase(at);
    return true;
}

void WindowStack::Clear() {
    windows_.clear();
}

bool WindowStack::TopIs(std::string_view name) {
    const GameObject* top = Peek();
    return top != nullptr && top->name() == name;
}

// The reference is to the stack's own vector, so pushing, popping or pruning during a loop over it
// can invalidate the loop's iterators; copy it first.
const std::vector<Ref<GameObject>>& WindowStack::Windows() {
    Prune();
    return windows_;
}

std::vector<std::string> WindowStack::Names() {
    std::vector<std::string> names;
    for (const auto& ref : Windows()) {
        names.push_back(ref->name());
    }
    return names;
}

void WindowStack::SetBackHandler(std::function<void()> handler) {
    backHandler_ = std::move(handler);
}

void WindowStack::Update() {
    // Tested before the lock because a successful TryPress closes it, and a frame without a press
    // must not do that.
    if (!backHandler_ || !Input::GetBackDown()) {
        return;
    }
    if (def_.lock != nullptr && !def_.lock->TryPress(def_.lockSeconds)) {
        return;
    }
    const auto handler = backHandler_; // the handler may replace itself
    handler();
}

} // namespace engine
