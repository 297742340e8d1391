/*
 * Keeps one process-wide table that maps a property name to its value kind and to a setter that
 * writes a value onto a GameObject. The table is built on first use with the transform and
 * activation entries, then grows or changes through Register. Find returns a pointer into the
 * table, so a caller can look a name up once and call the setter many times.
 */
#include "engine/anim/PropertyRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <deque>

namespace engine {

namespace {
// A deque, so a Property found earlier stays where it is when more are registered.
std::deque<PropertyRegistry::Property>& Table() {
    // Built inside the function on the first call, so Register works even during the static
    // initialization of another source file.
    static std::deque<PropertyRegistry::Property> table = [] {
        std::deque<PropertyRegistry::Property> t;
        t.push_back({"localPosition", EPropertyKind::Vec3, [](GameObject& go, const PropertyValue& v) {
                         go.transform().SetLocalPosition(glm::vec3(v.number));
                     }});
        t.push_back({"localScale", EPropertyKind::Vec3, [](GameObject& go, const PropertyValue& v) {
                         go.transform().SetLocalScale(glm::vec3(v.number));
                     }});
        t.push_back({"localEulerAngles", EPropertyKind::Vec3, [](GameObject& go, const PropertyValue& v) {
                         go.transform().SetLocalEulerAngles(glm::vec3(v.number));
                     }});
        t.push_back({"active", EPropertyKind::Bool, [](GameObject& go, const PropertyValue& v) {
                         // Any nonzero x counts as on: 0.25 activates the object just as 1 does.
                         const bool on = v.number.x != 0.0f;
                         // SetActive is called just when the state differs, so writing the same
                         // value again has no effect.
                         if (go.activeSelf() != on) {
                             go.SetActive(on);
                         }
                     }});
        return t;
    }();
    return table;
}
} // namespace

void PropertyRegistry::Register(std::string name, EPropertyKind kind, Setter set) {
    // Replaces in place, so a pointer from an earlier Find now sees the new kind and setter.
    for (auto& p : Table()) {
        if (p.name == name) {
            p.kind = kind;
            p.set = std::move(set);
            return;
        }
    }
    Table().push_back({std::move(name), kind, std::move(set)});
}

const PropertyRegistry::Property* PropertyRegistry::Find(std::string_view name) {
    for (const auto& p : Table()) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

int PropertyRegistry::Components(EPropertyKind kind) {
    switch (kind) {
    case EPropertyKind::Float:
        return 1;
    case EPropertyKind::Vec2:
        return 2;
    case EPropertyKind::Vec3:
        return 3;
    case EPropertyKind::Vec4:
        return 4;
    // A Bool keeps its value in number.x, so 0 here does not mean that number is unused.
    case EPropertyKind::Bool:
    case EPropertyKind::Text:
        return 0;
    }
    return 0;
}

std::string_view PropertyRegistry::KindName(EPropertyKind kind) {
    switch (kind) {
    case EPropertyKind::Float:
        return "float";
    case EPropertyKind::Vec2:
        return "vec2";
    case EPropertyKind::Vec3:
        return "vec3";
    case EPropertyKind::Vec4:
        return "vec4";
    case EPropertyKind::Bool:
        return "bool";
    case EPropertyKind::Text:
        return "text";
    }
    return "?";
}

} // namespace engine
