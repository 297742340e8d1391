// The animation components' field tables. An animator names its controller by resource path, loaded (and
// so checked) when the prefab is read. Particle values that vary per particle are a number or [min, max];
// curves and gradients are lists of [time, value] keys. Sections: codecs, tables.
#include "engine/runtime/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

// ---- codecs --------------------------------------------------------------------------------------------

template <> struct PrefabCodec<MinMax> {
    // Accepts both spellings of a value: 2 goes to MinMax's one-argument constructor, [1, 3] to
    // the two-argument one. Write picks the shorter spelling again, so [2, 2] in a prefab comes
    // back out as 2.
    static MinMax Read(const PrefabValue& value) {
        if (value.json().is_number()) {
            return MinMax(value.AsFloat());
        }
        // The size is checked before the elements are indexed. The code after this block relies on
        // Fail not returning, since ends[0] and ends[1] need exactly two elements; [1] or [1, 2,
        // 3] must stop here.
        if (!value.json().is_array() || value.json().size() != 2) {
            value.Fail("expects a number or [min, max]");
        }
        // The ends are passed on in the order written; this codec neither sorts nor compares them.
        const auto ends = value.Elements();
        return MinMax(ends[0].AsFloat(), ends[1].AsFloat());
    }
    static nlohmann::json Write(const MinMax& v) {
        // An exact float comparison is enough: it only chooses the spelling. Ends that differ even
        // slightly are written as a pair, so no difference is lost.
        if (v.min == v.max) {
            return PrefabField::WriteFloat(v.min);
        }
        return nlohmann::json::array({PrefabField::WriteFloat(v.min), PrefabField::WriteFloat(v.max)});
    }
};

// One burst as an object. A new member has to be added in three places: the list of accepted
// names, a HasMember block in Read, and Write.
template <> struct PrefabCodec<ParticleBurst> {
    static ParticleBurst Read(const PrefabValue& value) {
        value.RequireObjectOf({"time", "count", "cycles", "interval"});
        ParticleBurst burst;
        // Each member is optional, and a missing one keeps the value of a default-constructed
        // ParticleBurst. So {"count": 30} sets the count and leaves time, cycles and interval
        // alone. The second argument of Member labels the value by its parent.
        if (value.HasMember("time")) {
            burst.time = value.Member("time", "time of " + value.what()).AsFloat();
        }
        if (value.HasMember("count")) {
            burst.count = value.Member("count", "count of " + value.what()).AsInt();
        }
        if (value.HasMember("cycles")) {
            burst.cycles = value.Member("cycles", "cycles of " + value.what()).AsInt();
        }
        if (value.HasMember("interval")) {
            burst.interval = value.Member("interval", "interval of " + value.what()).AsFloat();
        }
        return burst;
    }
    static nlohmann::json Write(const ParticleBurst& b) {
        // All four members are written even when they equal the defaults, so a saved burst keeps
        // its values if the defaults of ParticleBurst change. The list of string-first pairs is
        // what makes nlohmann::json build an object here instead of an array.
        return {{"time", PrefabField::WriteFloat(b.time)},
                {"count", b.count},
                {"cycles", b.cycles},
                {"interval", PrefabField::WriteFloat(b.interval)}};
    }
};

namespace {
/// The keys of a curve or gradient: [[time, value], ...].
template <class V> std::vector<std::pair<float, V>> ReadAnimKeys(const PrefabValue& value) {
    std::vector<std::pair<float, V>> keys;
    for (const PrefabValue& key : value.Elements()) {
        // Each key is checked by itself, so the failure is raised on the key at fault and not on
        // the whole list. It must come before parts[0] and parts[1] are read.
        if (!key.json().is_array() || key.json().size() != 2) {
            key.Fail("expects a key [time, value]");
        }
        const auto parts = key.Elements();
        // V selects how the second part is read: a float for curves, a glm::vec4 for gradients.
        // [[0, 1], [0.5, 0]] becomes the pairs (0, 1) and (0.5, 0). Keys stay in file order,
        // without sorting or merging of equal times, and an empty list gives no keys.
        keys.emplace_back(parts[0].AsFloat(), PrefabField::Read<V>(parts[1]));
    }
    return keys;
}
// The inverse of ReadAnimKeys, with the same V, so that both directions use the same form for the
// value part.
template <class V> nlohmann::json WriteAnimKeys(const std::vector<std::pair<float, V>>& keys) {
    // Starts as an explicit array because a default-constructed json is null: a curve without keys
    // must be written as [], which ReadAnimKeys can walk.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [time, v] : keys) {
        out.push_back(nlohmann::json::array({PrefabField::WriteFloat(time), PrefabField::Write<V>(v)}));
    }
    return out;
}
} // namespace

// Wraps the key list in the curve type. A specialisation must be declared before the first use
// that would instantiate it, so the codecs stay above the tables.
template <> struct PrefabCodec<ParticleCurve> {
    static ParticleCurve Read(const PrefabValue& value) { return {ReadAnimKeys<float>(value)}; }
    static nlohmann::json Write(const ParticleCurve& curve) { return WriteAnimKeys(curve.keys); }
};

template <> struct PrefabCodec<ParticleGradient> {
    static ParticleGradient Read(const PrefabValue& value) { return {ReadAnimKeys<glm::vec4>(value)}; }
    static nlohmann::json Write(const ParticleGradient& gradient) { return WriteAnimKeys(gradient.keys); }
};

template <> struct PrefabCodec<std::shared_ptr<const AnimatorController>> {
    // Turns a path into a loaded controller. null is a valid value meaning no controller; a path
    // that cannot be loaded is an error, so a wrong name is not mistaken for null.
    static std::shared_ptr<const AnimatorController> Read(const PrefabValue& value) {
        if (value.json().is_null()) {
            return nullptr;
        }
        const std::string path = value.AsString();
        std::string error;
        auto controller = AnimatorController::Load(path, &error);
        // The message carries both the path and the loader's own reason, as the path alone would
        // not tell a missing file from a malformed one.
        if (!controller) {
            value.Fail(fmt::format("names no usable animator controller '{}': {}", path, error));
        }
        return controller;
    }
    // Writes the path from source() and not the controller's contents; null stands for none,
    // matching Read.
    static nlohmann::json Write(const std::shared_ptr<const AnimatorController>& controller) {
        return controller ? nlohmann::json(controller->source()) : nlohmann::json(nullptr);
    }
};

// ---- tables --------------------------------------------------------------------------------------------

void RegisterAnimComponents() {
    using namespace PrefabField;
    using ControllerPtr = std::shared_ptr<const AnimatorController>;
    // The controller getter uses shared_ptr's aliasing constructor with an empty owner: the result
    // points at the animator's controller but neither counts nor deletes it, so it must not be
    // kept beyond the write. If the animator has no controller, the pointer tests false and null
    // is written. The setter receives a real owning pointer from the codec.
    ComponentRegistry::Register<Animator>(
        "Animator",
        {
            {"controller", Property<Animator, ControllerPtr>(
                               [](const Animator& a) {
                                   // Only written (by its source path), so a view without ownership serves.
                                   return ControllerPtr(ControllerPtr(), a.controller());
                               },
                               [](Animator& a, ControllerPtr c) { a.SetController(std::move(c)); })},
            {"unscaledTime", Bool(&Animator::unscaledTime)},
            {"speed", Float(&Animator::speed)},
        });
    // These fields are bound straight to data members, with no setter to react to a change. Member
    // fields take their form from the member's type, which is where the codecs above come in. The
    // strings, enum names included, are what prefab files contain, so renaming one breaks files
    // that use it.
    ComponentRegistry::Register<ParticleSystem>(
        "ParticleSystem",
        {
            {"duration", Float(&ParticleSystem::duration)},
            {"looping", Bool(&ParticleSystem::looping)},
            {"playOnAwake", Bool(&ParticleSystem::playOnAwake)},
            {"startDelay", Float(&ParticleSystem::startDelay)},
            {"startLifetime", Member(&ParticleSystem::startLifetime)},
            {"startSpeed", Member(&ParticleSystem::startSpeed)},
            {"startSize", Member(&ParticleSystem::startSize)},
            {"startRotation", Member(&ParticleSystem::startRotation)},
            {"angularVelocity", Member(&ParticleSystem::angularVelocity)},
            {"startColor", Colour(&ParticleSystem::startColor)},
            {"startColorMax", Colour(&ParticleSystem::startColorMax)},
            {"randomColorBetween", Bool(&ParticleSystem::randomColorBetween)},
            {"gravityModifier", Float(&ParticleSystem::gravityModifier)},
            {"simulationSpace", Enum(&ParticleSystem::simulationSpace, {{"Local", ESimulationSpace::Local},
                                                                        {"World", ESimulationSpace::World}})},
            {"maxParticles", Int(&ParticleSystem::maxParticles)},
            {"stopAction", Enum(&ParticleSystem::stopAction, {{"None", EParticleStopAction::None},
                                                              {"Disable", EParticleStopAction::Disable},
                                                              {"Destroy", EParticleStopAction::Destroy}})},
            {"rateOverTime", Float(&ParticleSystem::rateOverTime)},
            {"bursts", Member(&ParticleSystem::bursts)},
            {"shape", Enum(&ParticleSystem::shape, {{"Point", EParticleShape::Point},
                                                    {"Cone", EParticleShape::Cone},
                                                    {"Circle", EParticleShape::Circle},
                                                    {"Sphere", EParticleShape::Sphere}})},
            {"shapeRadius", Float(&ParticleSystem::shapeRadius)},
            {"shapeAngle", Float(&ParticleSystem::shapeAngle)},
            {"shapeAxis", Vec3(&ParticleSystem::shapeAxis)},
            {"sizeOverLifetime", Member(&ParticleSystem::sizeOverLifetime)},
            {"colorOverLifetime", Member(&ParticleSystem::colorOverLifetime)},
        });
}

} // namespace engine
