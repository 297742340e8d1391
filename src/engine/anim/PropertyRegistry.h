#pragma once
// PropertyRegistry: the properties an animator track can drive, by name. The engine registers the transform
// and activation properties; other systems add theirs (the UI toolkit its "alpha" and "sizeDelta", the
// renderer its "color" and "sprite") with Register, before or after controllers are loaded: tracks are bound
// by name when a state is entered.
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

enum class EPropertyKind { Float, Vec2, Vec3, Vec4, Bool, Text };

/// A value of any kind: numbers in `number` (as many components as the kind has; a Bool is 0 or 1 in x),
/// text in `text`.
struct PropertyValue {
    glm::vec4 number{0.0f};
    std::string text;
};

class PropertyRegistry {
public:
    using Setter = std::function<void(GameObject&, const PropertyValue&)>;

    struct Property {
        std::string name;
        EPropertyKind kind;
        Setter set; // writes the value onto the object a track is bound to
    };

    /// Adds a property, or replaces the one with the same name.
    static void Register(std::string name, EPropertyKind kind, Setter set);
    /// The property with this name, or nullptr.
    static const Property* Find(std::string_view name);

    /// Number components of a numeric kind (1 to 4); 0 for Bool and Text.
    static int Components(EPropertyKind kind);
    /// "float", "vec2", "vec3", "vec4", "bool" or "text" (for messages).
    static std::string_view KindName(EPropertyKind kind);
};

} // namespace engine
