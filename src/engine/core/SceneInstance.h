#pragma once
// SceneInstance<T>: the one live T of the game, reached from anywhere (an `Instance()` static). It holds a
// Ref, never a pointer, so a destroyed instance reads as none on the same frame and a reset engine needs
// nothing cleared here: every object is gone, so every Ref is empty.
//
// The policy says what happens when a second T claims the place:
//   FirstWins   the newcomer destroys its own object, with a warning naming both objects;
//   LastWins    the newcomer takes the place (the scene loaded last is the one asked); the old one lives on;
//   Persistent  first wins and the winner survives scene loads (DontDestroyOnLoad). A scene that builds the
//               object on every visit is the expected case, so the newcomer goes without a warning.
//
// Typical use, in T's Awake:   if (!Instances().Claim(*this)) { return; }   // a duplicate being destroyed
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

enum class EInstancePolicy { FirstWins, LastWins, Persistent };

namespace scene_instance_detail {
/// Destroys the newcomer's object; warns under FirstWins.
void Refuse(EInstancePolicy policy, const std::type_info& type, GameObject& kept, GameObject& newcomer);
/// Moves the winner's object to the persistent scene under Persistent.
void Accept(EInstancePolicy policy, GameObject& winner);
} // namespace scene_instance_detail

template <class T> class SceneInstance {
public:
    explicit constexpr SceneInstance(EInstancePolicy policy) : policy_(policy) {}

    /// The live instance, or nullptr when there is none (never created, destroyed, or the engine reset).
    T* Get() const { return instance_.Get(); }
    EInstancePolicy policy() const { return policy_; }

    /// Offers candidate as the instance: true when it is the instance now (or already was), false when the
    /// policy refused it and its object is being destroyed. Call from T's Awake and stop on false.
    bool Claim(T& candidate) {
        T* current = Get();
        if (current == &candidate) {
            return true;
        }
        if (current != nullptr && policy_ != EInstancePolicy::LastWins) {
            scene_instance_detail::Refuse(policy_, typeid(T), current->gameObject(), candidate.gameObject());
            return false;
        }
        instance_ = &candidate;
        scene_instance_detail::Accept(policy_, candidate.gameObject());
        return true;
    }

    /// The instance; when there is none, a new root object of that name carrying a T that claims the
    /// place (whether or not T's Awake claims it too).
    T& GetOrCreate(std::string_view objectName) {
        if (T* current = Get()) {
            return *current;
        }
        T* created = GameObject::Create(std::string(objectName))->template AddComponent<T>();
        Claim(*created);
        return *created;
    }

    /// Lets the place go if candidate holds it (a T that stops being the instance while it lives).
    void Release(const T& candidate) {
        if (Get() == &candidate) {
            instance_.Reset();
        }
    }

private:
    Ref<T> instance_;
    EInstancePolicy policy_;
};

} // namespace engine
