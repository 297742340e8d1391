#pragma once
// Ref<T>: the only way to keep a reference to a scene object across frames.
#include "engine/core/Object.h"

#include <cassert>
#include <type_traits>

namespace engine {

/// A handle to an object that resolves to nullptr once the object is destroyed.
/// Holds an id, never a pointer, so a stale Ref can never reach freed memory.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : id_(object ? object->GetInstanceId() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or nullptr when none was set or it has been destroyed.
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from engine::Object");
        return static_cast<T*>(Object::Resolve(id_));
    }
    T* operator->() const {
        T* object = Get();
        assert(object && "Ref is empty or its object was destroyed; test it before use");
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

private:
    ObjectId id_;
};

} // namespace engine
