#pragma once
// ComponentRegistry: the component types a prefab file may name, each with its table of fields.
// Registering a name again replaces the earlier entry (prefabs already read keep the one they were read
// with).
#include "engine/data/PrefabField.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// One registered component type: how to add it to an object and how to read its fields.
struct ComponentType {
    std::string name;
    /// Adds the component to an object; empty for a transform type.
    std::function<Component*(GameObject&)> add;
    /// Creates an object with this transform type; set only for a transform type (a prefab names it in
    /// "transform": {"type": ...}).
    std::function<GameObject*(std::string name, Transform* parent)> create;
    std::map<std::string, PrefabFieldReader, std::less<>> fields;

    /// The field's reader, or nullptr when the type has no such field.
    const PrefabFieldReader* Field(std::string_view field) const;
};

class ComponentRegistry {
public:
    template <class T> using FieldTable = std::vector<std::pair<std::string, PrefabFieldOf<T>>>;

    /// Makes T available to prefabs under typeName, with the fields a prefab may set.
    template <class T> static void Register(std::string typeName, FieldTable<T> fields = {}) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(!std::is_base_of_v<Transform, T>,
                      "a prefab sets an object's transform with \"transform\"");
        static_assert(std::is_default_constructible_v<T>,
                      "a registered component needs a default constructor");
        auto type = std::make_shared<ComponentType>();
        type->name = typeName;
        type->add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
        for (auto& [name, field] : fields) {
            type->fields[name] = std::move(field.reader);
        }
        Add(std::move(type));
    }

    /// Makes a Transform subclass (RectTransform for UI objects) available to a prefab's "transform".
    template <class T> static void RegisterTransform(std::string typeName, FieldTable<T> fields = {}) {
        static_assert(std::is_base_of_v<Transform, T>, "RegisterTransform needs a Transform subclass");
        static_assert(std::is_default_constructible_v<T>,
                      "a registered transform needs a default constructor");
        auto type = std::make_shared<ComponentType>();
        type->name = typeName;
        type->create = [](std::string name, Transform* parent) {
            return GameObject::Create<T>(std::move(name), parent);
        };
        for (auto& [name, field] : fields) {
            type->fields[name] = std::move(field.reader);
        }
        Add(std::move(type));
    }

    /// The type registered under name, or nullptr.
    static std::shared_ptr<const ComponentType> Find(std::string_view typeName);
    /// Removes a type; returns false when none had that name.
    static bool Unregister(std::string_view typeName);
    /// Every registered name, sorted.
    static std::vector<std::string> TypeNames();

private:
    static void Add(std::shared_ptr<ComponentType> type);
};

} // namespace engine
