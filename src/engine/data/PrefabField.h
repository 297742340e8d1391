#pragma once
// PrefabField: the helpers that make a component's field table for ComponentRegistry. Each helper reads one
// JSON value into a typed value, failing with the field's name and line, and returns the step that stores
// it into the component. Nothing is stored until the whole prefab has been read and its tree built, so a
// bad value never leaves a half-set object.
//
//   ComponentRegistry::Register<Mover>("Mover", {
//       {"speed", PrefabField::Float(&Mover::speed)},
//       {"kind", PrefabField::Enum(&Mover::kind, {{"Walk", EKind::Walk}, {"Fly", EKind::Fly}})},
//       {"target", PrefabField::Reference(&Mover::target)},        // "Arm/Hand": a path in the prefab
//       {"volume", PrefabField::Set<Mover, float>([](Mover& m, float v) { m.SetVolume(v); })},
//   });
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/data/PrefabError.h"
#include "engine/data/PrefabValue.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Finds the objects of the instance being built by their path in the prefab ("" is the root).
class PrefabLinks {
public:
    virtual ~PrefabLinks() = default;
    /// The built object at path; never nullptr for a path the reader checked.
    virtual GameObject* Find(const std::string& path) const = 0;
};

/// Stores a value that was read into a component of the instance being built.
using PrefabApplier = std::function<void(Component&, const PrefabLinks&)>;
/// Reads one field's JSON value (throwing PrefabError when it is wrong) and returns its applier.
using PrefabFieldReader = std::function<PrefabApplier(const PrefabValue&)>;

/// A field reader for components of type T (or of a type derived from T).
template <class T> struct PrefabFieldOf {
    PrefabFieldReader reader;

    PrefabFieldOf(PrefabFieldReader r) : reader(std::move(r)) {}
    /// A field declared on a base class serves a derived class's table too.
    template <class TBase>
    requires(std::is_base_of_v<TBase, T> && !std::is_same_v<TBase, T>)
        PrefabFieldOf(PrefabFieldOf<TBase> base)
        : reader(std::move(base.reader)) {}
};

namespace PrefabField {

/// Reads a value of type V by the standard rules: float, int, bool, std::string, glm::vec2, glm::vec3,
/// glm::vec4 (a colour), or a std::vector of those (a JSON array).
template <class V> V Read(const PrefabValue& value) {
    if constexpr (std::is_same_v<V, float>) {
        return value.AsFloat();
    } else if constexpr (std::is_same_v<V, int>) {
        return value.AsInt();
    } else if constexpr (std::is_same_v<V, bool>) {
        return value.AsBool();
    } else if constexpr (std::is_same_v<V, std::string>) {
        return value.AsString();
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        return value.AsVec2();
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        return value.AsVec3();
    } else if constexpr (std::is_same_v<V, glm::vec4>) {
        return value.AsColour();
    } else {
        static_assert(
            std::is_same_v<V, std::vector<typename V::value_type>>,
            "PrefabField::Read supports float, int, bool, std::string, glm::vec2/3/4 and vectors of them");
        V out;
        for (const PrefabValue& element : value.Elements()) {
            out.push_back(Read<typename V::value_type>(element));
        }
        return out;
    }
}

/// A field stored by a setter: the value is read with Read<V> and passed to set(component, value).
template <class T, class V> PrefabFieldOf<T> Set(std::function<void(T&, V)> set) {
    return PrefabFieldReader([set](const PrefabValue& value) -> PrefabApplier {
        V read = Read<V>(value);
        return [set, read](Component& c, const PrefabLinks&) { set(static_cast<T&>(c), read); };
    });
}

/// A field stored straight into a data member of type V.
template <class T, class V> PrefabFieldOf<T> Member(V T::*member) {
    return Set<T, V>([member](T& c, V v) { c.*member = std::move(v); });
}

template <class T> PrefabFieldOf<T> Float(float T::*member) {
    return Member(member);
}
template <class T> PrefabFieldOf<T> Int(int T::*member) {
    return Member(member);
}
template <class T> PrefabFieldOf<T> Bool(bool T::*member) {
    return Member(member);
}
template <class T> PrefabFieldOf<T> String(std::string T::*member) {
    return Member(member);
}
template <class T> PrefabFieldOf<T> Vec2(glm::vec2 T::*member) {
    return Member(member);
}
template <class T> PrefabFieldOf<T> Vec3(glm::vec3 T::*member) {
    return Member(member);
}
/// A colour: [r, g, b], [r, g, b, a] (0..1) or "#RRGGBB" / "#RRGGBBAA".
template <class T> PrefabFieldOf<T> Colour(glm::vec4 T::*member) {
    return Member(member);
}

/// Reads an enumeration by one of the given names, or by a number equal to one of their values.
template <class E> E ReadEnum(const PrefabValue& value, const std::vector<std::pair<std::string, E>>& names) {
    if (value.json().is_string()) {
        const std::string name = value.AsString();
        for (const auto& [n, e] : names) {
            if (n == name) {
                return e;
            }
        }
    } else if (value.json().is_number_integer()) {
        const int number = value.AsInt();
        for (const auto& entry : names) {
            if (static_cast<long long>(entry.second) == number) {
                return entry.second;
            }
        }
    } else {
        value.Fail("expects a name or a number");
    }
    std::string known;
    for (const auto& entry : names) {
        known += (known.empty() ? "" : ", ") + entry.first;
    }
    value.Fail(fmt::format("has no value {} (expects one of {})", value.json().dump(), known));
}

template <class T, class E>
requires std::is_enum_v<E> PrefabFieldOf<T> Enum(E T::*member, std::vector<std::pair<std::string, E>> names) {
    return PrefabFieldReader([member, names = std::move(names)](const PrefabValue& value) -> PrefabApplier {
        const E read = ReadEnum(value, names);
        return [member, read](Component& c, const PrefabLinks&) { static_cast<T&>(c).*member = read; };
    });
}

/// The object, transform or component a reference path names in the built instance; throws when the object
/// has no component of type U.
template <class U>
U* ResolveReference(GameObject& object, const std::string& path, int line, const std::string& what) {
    U* found = nullptr;
    if constexpr (std::is_same_v<U, GameObject>) {
        found = &object;
    } else if constexpr (std::is_base_of_v<Transform, U>) {
        found = dynamic_cast<U*>(&object.transform());
    } else {
        static_assert(std::is_base_of_v<Component, U>,
                      "a reference field holds a Ref to a GameObject or a Component");
        found = object.GetComponent<U>();
    }
    if (found == nullptr) {
        throw PrefabError(line,
                          fmt::format("{} refers to '{}', which has no {}", what, path, TypeName(typeid(U))));
    }
    return found;
}

/// A reference to another object of the same prefab by its path from the prefab's root ("" or "." for the
/// root, "Arm/Hand" for a grandchild), or null for none. Resolved after the whole tree is built.
template <class T, class U> PrefabFieldOf<T> Reference(Ref<U> T::*member) {
    return PrefabFieldReader([member](const PrefabValue& value) -> PrefabApplier {
        if (value.json().is_null()) {
            return [member](Component& c, const PrefabLinks&) { (static_cast<T&>(c).*member).Reset(); };
        }
        const std::string path = value.AsString();
        value.RequirePath(path);
        return
            [member, path, line = value.line(), what = value.what()](Component& c, const PrefabLinks& links) {
                static_cast<T&>(c).*member = ResolveReference<U>(*links.Find(path), path, line, what);
            };
    });
}

/// A list of references (a JSON array of paths or nulls).
template <class T, class U> PrefabFieldOf<T> ReferenceList(std::vector<Ref<U>> T::*member) {
    return PrefabFieldReader([member](const PrefabValue& value) -> PrefabApplier {
        struct Item {
            std::string path;
            int line;
            std::string what;
            bool null;
        };
        std::vector<Item> items;
        for (const PrefabValue& element : value.Elements()) {
            if (element.json().is_null()) {
                items.push_back({"", element.line(), element.what(), true});
                continue;
            }
            items.push_back({element.AsString(), element.line(), element.what(), false});
            element.RequirePath(items.back().path);
        }
        return [member, items](Component& c, const PrefabLinks& links) {
            std::vector<Ref<U>> refs;
            for (const Item& item : items) {
                refs.push_back(item.null ? Ref<U>()
                                         : Ref<U>(ResolveReference<U>(*links.Find(item.path), item.path,
                                                                      item.line, item.what)));
            }
            static_cast<T&>(c).*member = std::move(refs);
        };
    });
}

} // namespace PrefabField

} // namespace engine
