#pragma once
// Singleton<T>: the single-instance base of the puzzle's managers, a thin layer on engine::SceneInstance
// with the first-wins policy: the instance is claimed when its component awakes, and a second one created
// while the first lives destroys its own object (with a warning naming both).
#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

namespace blockpuzzle {

template <class T> class Singleton : public engine::Component {
public:
    /// The live instance; when there is none, a new object "Controller" carrying a T.
    static T* Instance() { return &Slot().GetOrCreate("Controller"); }
    /// The live instance, or nullptr: for callers that must not create one (a game that is not running).
    static T* Current() { return Slot().Get(); }

    /// Claims the instance, or destroys this object when another instance lives. Subclasses that
    /// override Awake call this first and stop when IsDuplicate() is true.
    void Awake() override { duplicate_ = !Slot().Claim(static_cast<T&>(*this)); }
    /// True on a newcomer that found another instance and is being destroyed.
    bool IsDuplicate() const { return duplicate_; }

private:
    static engine::SceneInstance<T>& Slot() {
        static engine::SceneInstance<T> slot(engine::EInstancePolicy::FirstWins);
        return slot;
    }
    bool duplicate_ = false;
};

} // namespace blockpuzzle
