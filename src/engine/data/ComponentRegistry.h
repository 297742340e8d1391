#pragma once
// ComponentRegistry: the component types a prefab file may name, each with its table of fields.
// Registering a name again replaces the earlier entry (prefabs already read keep the one they were read
// with). Each C++ type is known under one name at a time: the latest registration of it.
#include "engine/data/PrefabField.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

/// One field of a registered type: how it is read and (when the writer is set) written.
struct PrefabFieldEntry {
    std::string name;
    PrefabFieldReader reader;
    /// Empty for a field that is read but never written back.
    PrefabFieldWriter writer;
};

/// One registered component type: how to add it to an object and how to read and write its fields.
struct ComponentType {
    std::string name;
    /// The exact C++ type registered; a written object's component is found by it.
    std::type_index type = typeid(void);
    /// Adds the component to an object; empty for a transform type.
    std::function<Component*(GameObject&)> add;
    /// Creates an object with this transform type; set only for a transform type (a prefab names it in
    /// "transform": {"type": ...}).
    std::function<GameObject*(std::string name, Transform* parent)> create;
    /// In the order of the table: the order fields are written in.
    std::vector<PrefabFieldEntry> fields;

    /// The field of that name, or nullptr when the type has no such field.
    const PrefabFieldEntry* Field(std::string_view field) const;
    /// The fields' names, comma-separated, in table order (for messages).
    std::string FieldList() const;
};

class ComponentRegistry {
public:
    template <class T> using FieldTable = std::vector<std::pair<std::string, PrefabFieldOf<T>>>;

    /// Makes T available to prefabs under typeName, with the fields a prefab may set.
    template <class T> static void Register(std::string typeName, FieldTable<T> fields = {}) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(!std::is_base_of_v<Transform, T>,
                      "a prefab sets an object's transform with \"transform\": use RegisterTransform");
        static_assert(std::is_default_constructible_v<T>,
                      "a registered component needs a default constructor");
        auto type = Make<T>(std::move(typeName), std::move(fields));
        type->add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
        Add(std::move(type));
    }

    /// Makes a Transform subclass (RectTransform for UI objects) available to a prefab's "transform".
    template <class T> static void RegisterTransform(std::string typeName, FieldTable<T> fields = {}) {
        static_assert(std::is_base_of_v<Transform, T>, "RegisterTransform needs a Transform subclass");
        static_assert(std::is_default_constructible_v<T>,
                      "a registered transform needs a default constructor");
        auto type = Make<T>(std::move(typeName), std::move(fields));
        type->create = [](std::string name, Transform* parent) {
            return GameObject::Create<T>(std::move(name), parent);
        };
        Add(std::move(type));
    }

    /// The type registered under name, or nullptr.
    static std::shared_ptr<const ComponentType> Find(std::string_view typeName);
    /// The type registered for exactly this C++ type (not a base of it), or nullptr.
    static std::shared_ptr<const ComponentType> FindByType(std::type_index type);
    /// Removes a type; returns false when none had that name.
    static bool Unregister(std::string_view typeName);
    /// Every registered name, sorted.
    static std::vector<std::string> TypeNames();
    /// The registered name closest in spelling to name, or empty when none is close (for messages).
    static std::string Closest(std::string_view name);

private:
    template <class T>
    static std::shared_ptr<ComponentType> Make(std::string typeName, FieldTable<T> fields) {
        auto type = std::make_shared<ComponentType>();
        type->name = std::move(typeName);
        type->type = typeid(T);
        for (auto& [name, field] : fields) {
            type->fields.push_back({name, std::move(field.reader), std::move(field.writer)});
        }
        return type;
    }
    static void Add(std::shared_ptr<ComponentType> type);
};

} // namespace engine
