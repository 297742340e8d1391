#pragma once
// Singleton<T>: the single-instance base of the puzzle's managers. The instance is stored when its
// component awakes; a second instance created while one lives destroys its own object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace blockpuzzle {

template <class T> class Singleton : public engine::Component {
public:
    /// The stored instance; when there is none, a new object "Controller" carrying a T.
    static T* Instance() {
        if (T* t = Current()) {
            return t;
        }
        auto* object = engine::GameObject::Create("Controller");
        return object->AddComponent<T>();
    }
    /// The stored instance, or nullptr: for callers that must not create one (a game that is not running).
    static T* Current() { return stored().Get(); }

    /// Stores this instance, or destroys this object when another instance lives. Subclasses that
    /// override Awake call this first and stop when IsDuplicate() is true.
    void Awake() override {
        T* current = Current();
        if (current != nullptr && current != static_cast<T*>(this)) {
            duplicate_ = true;
            engine::Destroy(&gameObject());
            return;
        }
        stored() = static_cast<T*>(this);
    }
    /// True on a newcomer that found another instance and is being destroyed.
    bool IsDuplicate() const { return duplicate_; }

private:
    static engine::Ref<T>& stored() {
        static engine::Ref<T> instance;
        return instance;
    }
    bool duplicate_ = false;
};

} // namespace blockpuzzle
