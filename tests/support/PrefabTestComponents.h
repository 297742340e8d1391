/*
 * Gives prefab loading something to fill: component and transform types whose fields cover
 * numbers, text, vectors, an enum, references and lists. RegisterTestComponents enters them in the
 * engine's ComponentRegistry under string names and UnregisterTestComponents takes the same names
 * out, so the two belong in a pair around a test. Mover keeps a record of what its fields held
 * when Awake ran, and Spinner changes the rate it is given, which lets a test see when and how a
 * value arrived.
 */
#pragma once
// Small components for the prefab and resources tests and the prefab fuzz target, registered with the field
// helpers of every kind.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentRegistry.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace prefab_test {

// The values leave a gap, so code that took Fly's place in the name table (1) for its value (3)
// would be caught.
enum class EKind { Walk = 0, Fly = 3 };

struct Mover : engine::Component {
    float speed = 0.0f;
    int count = 0;
    bool loop = false;
    std::string label;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 tint{1.0f};
    EKind kind = EKind::Walk;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> pivot;
    std::vector<float> weights;

    // What Awake saw: the fields must already be set when it runs.
    static inline int awakeCount = 0;
    // Starts at -1, unlike the default speed of 0, to tell an Awake that never ran from one that
    // ran before speed was set.
    float speedAtAwake = -1.0f;
    bool targetAtAwake = false;
    std::string nameAtAwake;
    void Awake() override {
        // The count is shared by all Movers and neither registering nor unregistering resets it,
        // so a test has to zero it or compare with an earlier reading.
        ++awakeCount;
        speedAtAwake = speed;
        targetAtAwake = static_cast<bool>(target);
        // Going through the root shows whether the object already hung in its hierarchy when Awake
        // ran.
        nameAtAwake = transform().root()->gameObject().name();
    }
};

struct Spinner : engine::Component {
    engine::Ref<Mover> mover;
    std::vector<engine::Ref<engine::GameObject>> stops;
    float rate = 1.0f;
    // Doubling makes the setter's use visible: a prefab rate of 1.5 ends as 3, where a direct
    // write to the field would leave 1.5.
    void SetRate(float r) { rate = r * 2.0f; }
};

/// A transform subclass, the way UI objects carry a RectTransform.
struct Panel : engine::Transform {
    glm::vec2 size{0.0f};
};

inline void RegisterTestComponents() {
    using engine::PrefabField::Bool;
    using engine::PrefabField::Colour;
    using engine::PrefabField::Enum;
    using engine::PrefabField::Float;
    using engine::PrefabField::Int;
    using engine::PrefabField::Member;
    using engine::PrefabField::Reference;
    using engine::PrefabField::ReferenceList;
    using engine::PrefabField::Set;
    using engine::PrefabField::String;
    using engine::PrefabField::Vec2;
    using engine::PrefabField::Vec3;
    engine::ComponentRegistry::Register<Mover>(
        "Mover", {
                     {"speed", Float(&Mover::speed)},
                     {"count", Int(&Mover::count)},
                     {"loop", Bool(&Mover::loop)},
                     {"label", String(&Mover::label)},
                     {"size", Vec2(&Mover::size)},
                     {"offset", Vec3(&Mover::offset)},
                     {"tint", Colour(&Mover::tint)},
                     {"kind", Enum(&Mover::kind, {{"Walk", EKind::Walk}, {"Fly", EKind::Fly}})},
                     {"target", Reference(&Mover::target)},
                     {"pivot", Reference(&Mover::pivot)},
                     {"weights", Member(&Mover::weights)},
                 });
    engine::ComponentRegistry::Register<Spinner>(
        "Spinner", {
                       {"mover", Reference(&Spinner::mover)},
                       {"stops", ReferenceList(&Spinner::stops)},
                       {"rate", Set<Spinner, float>([](Spinner& s, float v) { s.SetRate(v); })},
                   });
    engine::ComponentRegistry::RegisterTransform<Panel>("Panel", {{"size", Vec2(&Panel::size)}});
}

inline void UnregisterTestComponents() {
    engine::ComponentRegistry::Unregister("Panel");
    engine::ComponentRegistry::Unregister("Mover");
    engine::ComponentRegistry::Unregister("Spinner");
}

} // namespace prefab_test
