#pragma once
// PrefabField: the helpers that make a component's field table for ComponentRegistry. Each helper reads one
// JSON value into a typed value, failing with the field's name and line, and returns the step that stores
// it into the component; most also write the component's current value back as JSON (Prefab::Write).
// Nothing is stored until the whole prefab has been read and its tree built, so a bad value never leaves a
// half-set object. Fields are stored, and written, in the order of the table, whatever order a file lists
// them in: list a field whose setter changes another (a distance that turns auto-configuring off) before
// that other one.
//
//   ComponentRegistry::Register<Mover>("Mover", {
//       {"speed", PrefabField::Float(&Mover::speed)},
//       {"kind", PrefabField::Enum(&Mover::kind, {{"Walk", EKind::Walk}, {"Fly", EKind::Fly}})},
//       {"target", PrefabField::Reference(&Mover::target)},        // "Arm/Hand": a path in the prefab
//       {"volume", PrefabField::Property<Mover, float>(&Mover::volume, &Mover::SetVolume)},
//   });
//
// Values of other types (a curve, a clip by name) read and write through a PrefabCodec<V> specialisation
// declared before the table that uses it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/data/PrefabError.h"
#include "engine/data/PrefabValue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Finds the objects of the instance being built by their path in the prefab ("" is the root).
class PrefabLinks {
public:
    virtual ~PrefabLinks() = default;
    /// The built object at path; nullptr only for the root of a prefab built by its children alone.
    virtual GameObject* Find(const std::string& path) const = 0;
};

/// Names the objects of a tree being written by their path from its root.
class PrefabWriteLinks {
public:
    virtual ~PrefabWriteLinks() = default;
    /// The object's path from the written root ("" for the root), or none when it is outside the tree.
    virtual std::optional<std::string> PathOf(const GameObject& object) const = 0;
};

/// Stores a value that was read into a component of the instance being built.
using PrefabApplier = std::function<void(Component&, const PrefabLinks&)>;
/// Reads one field's JSON value (throwing PrefabError when it is wrong) and returns its applier.
using PrefabFieldReader = std::function<PrefabApplier(const PrefabValue&)>;
/// Writes one field's current value of a component as JSON.
using PrefabFieldWriter = std::function<nlohmann::json(const Component&, const PrefabWriteLinks&)>;

/// Reads and writes values of a type the standard rules do not cover; specialise it per type.
template <class V> struct PrefabCodec;

/// A field reader and writer for components of type T (or of a type derived from T). The writer may be
/// empty: such a field is read but never written.
template <class T> struct PrefabFieldOf {
    PrefabFieldReader reader;
    PrefabFieldWriter writer;

    PrefabFieldOf(PrefabFieldReader r, PrefabFieldWriter w = {})
        : reader(std::move(r)), writer(std::move(w)) {}
    /// A field declared on a base class serves a derived class's table too.
    template <class TBase>
    requires(std::is_base_of_v<TBase, T> && !std::is_same_v<TBase, T>)
        PrefabFieldOf(PrefabFieldOf<TBase> base)
        : reader(std::move(base.reader)), writer(std::move(base.writer)) {}
};

namespace PrefabField {

template <class V> inline constexpr bool IS_VECTOR = false;
template <class E, class A> inline constexpr bool IS_VECTOR<std::vector<E, A>> = true;

/// A float as JSON with the shortest decimal text that reads back as the same float.
nlohmann::json WriteFloat(float value);
/// A colour as "#RRGGBB" / "#RRGGBBAA" when every channel is a whole step of 1/255, else [r, g, b, a].
nlohmann::json WriteColour(const glm::vec4& colour);

/// Reads a value of type V by the standard rules: float, int, bool, std::string, glm::vec2, glm::vec3,
/// glm::vec4 (a colour), a std::vector of those (a JSON array), or a type with a PrefabCodec.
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
    } else if constexpr (IS_VECTOR<V>) {
        V out;
        for (const PrefabValue& element : value.Elements()) {
            out.push_back(Read<typename V::value_type>(element));
        }
        return out;
    } else {
        return PrefabCodec<V>::Read(value);
    }
}

/// Writes a value of type V as Read<V> reads it.
template <class V> nlohmann::json Write(const V& value) {
    if constexpr (std::is_same_v<V, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, bool> ||
                         std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        return nlohmann::json::array({WriteFloat(value.x), WriteFloat(value.y)});
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        return nlohmann::json::array({WriteFloat(value.x), WriteFloat(value.y), WriteFloat(value.z)});
    } else if constexpr (std::is_same_v<V, glm::vec4>) {
        return WriteColour(value);
    } else if constexpr (IS_VECTOR<V>) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& element : value) {
            out.push_back(Write<typename V::value_type>(element));
        }
        return out;
    } else {
        return PrefabCodec<V>::Write(value);
    }
}

/// A field of any type from a read function, a write function, a getter and a setter. The value is read
/// when the prefab is read and handed to the setter when the instance is built.
template <class T, class V>
PrefabFieldOf<T> Custom(std::function<V(const PrefabValue&)> read,
                        std::function<nlohmann::json(const V&)> write, std::function<V(const T&)> get,
                        std::function<void(T&, V)> set) {
    return PrefabFieldOf<T>(
        [read, set](const PrefabValue& value) -> PrefabApplier {
            V got = read(value);
            return [set, got](Component& c, const PrefabLinks&) { set(static_cast<T&>(c), got); };
        },
        [write, get](const Component& c, const PrefabWriteLinks&) {
            return write(get(static_cast<const T&>(c)));
        });
}

/// A field stored by a setter and written back from a getter, by the standard rules of Read<V>.
template <class T, class V>
PrefabFieldOf<T> Property(std::function<V(const T&)> get, std::function<void(T&, V)> set) {
    return Custom<T, V>(&Read<V>, &Write<V>, std::move(get), std::move(set));
}

/// A field stored by a setter alone: it is read, never written back.
template <class T, class V> PrefabFieldOf<T> Set(std::function<void(T&, V)> set) {
    return PrefabFieldOf<T>([set](const PrefabValue& value) -> PrefabApplier {
        V read = Read<V>(value);
        return [set, read](Component& c, const PrefabLinks&) { set(static_cast<T&>(c), read); };
    });
}

/// A field stored straight into a data member of type V.
template <class T, class V> PrefabFieldOf<T> Member(V T::*member) {
    return Property<T, V>([member](const T& c) { return c.*member; },
                          [member](T& c, V v) { c.*member = std::move(v); });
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

/// The names of an enumeration's values, in the order messages list them.
template <class E> using EnumNames = std::vector<std::pair<std::string, E>>;

/// Reads an enumeration by one of the given names, or by a number equal to one of their values.
template <class E> E ReadEnum(const PrefabValue& value, const EnumNames<E>& names) {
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

/// The name of an enumeration value, or its number when it has none.
template <class E> nlohmann::json WriteEnum(E e, const EnumNames<E>& names) {
    for (const auto& [n, v] : names) {
        if (v == e) {
            return n;
        }
    }
    return static_cast<long long>(e);
}

/// An enumeration stored by a setter and written back from a getter, by name.
template <class T, class E>
requires std::is_enum_v<E> PrefabFieldOf<T> EnumProperty(std::function<E(const T&)> get,
                                                         std::function<void(T&, E)> set, EnumNames<E> names) {
    return Custom<T, E>([names](const PrefabValue& v) { return ReadEnum(v, names); },
                        [names](const E& e) { return WriteEnum(e, names); }, std::move(get), std::move(set));
}

template <class T, class E>
requires std::is_enum_v<E> PrefabFieldOf<T> Enum(E T::*member, EnumNames<E> names) {
    return EnumProperty<T, E>([member](const T& c) { return c.*member; },
                              [member](T& c, E e) { c.*member = e; }, std::move(names));
}

/// The object, transform or component a reference path names in the built instance; throws when there is
/// no such object or it has no component of type U.
template <class U>
U* ResolveReference(GameObject* object, const std::string& path, int line, const std::string& what) {
    if (object == nullptr) {
        throw PrefabError(line,
                          fmt::format("{} refers to the root, which a prefab built by its children alone "
                                      "does not make; refer to one of its children",
                                      what));
    }
    U* found = nullptr;
    if constexpr (std::is_same_v<U, GameObject>) {
        found = object;
    } else if constexpr (std::is_base_of_v<Transform, U>) {
        found = dynamic_cast<U*>(&object->transform());
    } else {
        static_assert(std::is_base_of_v<Component, U>,
                      "a reference field holds a Ref to a GameObject or a Component");
        found = object->GetComponent<U>();
    }
    if (found == nullptr) {
        throw PrefabError(line,
                          fmt::format("{} refers to '{}', which has no {}; add one to it or refer to another "
                                      "object",
                                      what, path, TypeName(typeid(U))));
    }
    return found;
}

/// The path a reference to target is written as: null for none or for an object outside the written tree.
template <class U> nlohmann::json WriteReference(const U* target, const PrefabWriteLinks& links) {
    if (target == nullptr) {
        return nullptr;
    }
    const GameObject* object = nullptr;
    if constexpr (std::is_same_v<U, GameObject>) {
        object = target;
    } else {
        object = &target->gameObject();
    }
    const std::optional<std::string> path = links.PathOf(*object);
    return path ? nlohmann::json(path->empty() ? "." : *path) : nlohmann::json(nullptr);
}

/// A reference held behind a getter and a setter of raw pointers (resolved after the tree is built).
template <class T, class U>
PrefabFieldOf<T> ReferenceProperty(std::function<U*(const T&)> get, std::function<void(T&, U*)> set) {
    return PrefabFieldOf<T>(
        [set](const PrefabValue& value) -> PrefabApplier {
            if (value.json().is_null()) {
                return [set](Component& c, const PrefabLinks&) { set(static_cast<T&>(c), nullptr); };
            }
            const std::string path = value.AsString();
            value.RequirePath(path);
            return [set, path, line = value.line(), what = value.what()](Component& c,
                                                                         const PrefabLinks& links) {
                set(static_cast<T&>(c), ResolveReference<U>(links.Find(path), path, line, what));
            };
        },
        [get](const Component& c, const PrefabWriteLinks& links) {
            return WriteReference<U>(get(static_cast<const T&>(c)), links);
        });
}

/// A reference to another object of the same prefab by its path from the prefab's root ("" or "." for the
/// root, "Arm/Hand" for a grandchild), or null for none. Resolved after the whole tree is built.
template <class T, class U> PrefabFieldOf<T> Reference(Ref<U> T::*member) {
    return ReferenceProperty<T, U>([member](const T& c) { return (c.*member).Get(); },
                                   [member](T& c, U* target) {
                                       if (target == nullptr) {
                                           (c.*member).Reset();
                                       } else {
                                           c.*member = target;
                                       }
                                   });
}

/// A list of references (a JSON array of paths or nulls).
template <class T, class U> PrefabFieldOf<T> ReferenceList(std::vector<Ref<U>> T::*member) {
    auto reader = [member](const PrefabValue& value) -> PrefabApplier {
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
                                         : Ref<U>(ResolveReference<U>(links.Find(item.path), item.path,
                                                                      item.line, item.what)));
            }
            static_cast<T&>(c).*member = std::move(refs);
        };
    };
    auto writer = [member](const Component& c, const PrefabWriteLinks& links) {
        nlohmann::json out = nlohmann::json::array();
        for (const Ref<U>& ref : static_cast<const T&>(c).*member) {
            out.push_back(WriteReference<U>(ref.Get(), links));
        }
        return out;
    };
    return PrefabFieldOf<T>(std::move(reader), std::move(writer));
}

} // namespace PrefabField

} // namespace engine
