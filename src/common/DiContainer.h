#pragma once
// DiContainer: a scene's registry of single shared instances, and the injection of references to them.
// A scene's installer binds each shared instance once — a component of the scene (held through a
// SceneInstance, so one destroyed reads as gone, never as freed memory) or a plain object held shared —
// then calls InjectInto on the scene's objects: every IInjectable component takes its references from the
// container before it wakes.
//
// Errors are a scene's wiring mistakes and throw BindingError naming the type and the container: binding
// a type twice (the first binding stays), resolving a type never bound, or one whose object was destroyed.
#include "common/IInjectable.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/TypeName.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {
class Scene;
}

namespace common {

class BindingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class DiContainer {
public:
    /// name: how error messages call the container (the scene's name).
    explicit DiContainer(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    /// Binds a component of the scene as the single T.
    template <class T> void BindInstance(T& component) {
        static_assert(std::is_base_of_v<engine::Component, T>,
                      "BindInstance takes a component; use BindShared");
        auto binding = std::make_unique<ComponentBinding<T>>();
        binding->instance.Claim(component);
        Add(typeid(T), std::move(binding));
    }
    /// Binds a plain object as the single T, shared by everything injected with it.
    template <class T> void BindShared(std::shared_ptr<T> object) {
        if (object == nullptr) {
            throw BindingError(Message(typeid(T), "is bound to nothing: bind a made object"));
        }
        auto binding = std::make_unique<SharedBinding<T>>();
        binding->object = std::move(object);
        Add(typeid(T), std::move(binding));
    }

    template <class T> bool IsBound() const { return bindings_.contains(typeid(T)); }

    /// The single T; throws BindingError when T is not bound, or its component was destroyed.
    template <class T> T& Resolve() const {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            T* component = FindAs<ComponentBinding<T>>(typeid(T)).instance.Get();
            if (component == nullptr) {
                throw BindingError(Message(typeid(T), "was bound, but its object has been destroyed"));
            }
            return *component;
        } else {
            return *FindAs<SharedBinding<T>>(typeid(T)).object;
        }
    }
    /// The shared plain object bound as T (a component cannot be shared: use Resolve).
    template <class T> std::shared_ptr<T> ResolveShared() const {
        return FindAs<SharedBinding<T>>(typeid(T)).object;
    }

    /// Injects every IInjectable component of the object and its descendants, inactive ones included, in
    /// hierarchy order.
    void InjectInto(engine::GameObject& object) const;
    /// The same for every root object of the scene.
    void InjectInto(engine::Scene& scene) const;

private:
    struct Binding {
        virtual ~Binding() = default;
    };
    template <class T> struct ComponentBinding final : Binding {
        engine::SceneInstance<T> instance{engine::EInstancePolicy::LastWins};
    };
    template <class T> struct SharedBinding final : Binding { std::shared_ptr<T> object; };

    void Add(const std::type_info& type, std::unique_ptr<Binding> binding);
    std::string Message(const std::type_info& type, const std::string& what) const;
    const Binding* FindBinding(const std::type_info& type) const;

    template <class B> const B& FindAs(const std::type_info& type) const {
        const Binding* binding = FindBinding(type);
        if (binding == nullptr) {
            throw BindingError(
                Message(type, "is not bound: bind it in the scene's installer before injecting"));
        }
        const auto* typed = dynamic_cast<const B*>(binding);
        if (typed == nullptr) {
            throw BindingError(Message(type, "is bound the other way (a component by BindInstance, a plain "
                                             "object by BindShared)"));
        }
        return *typed;
    }

    std::string name_;
    std::map<std::type_index, std::unique_ptr<Binding>> bindings_;
};

} // namespace common
