/*
 * Turns the JSON text of a controller resource into a read-only AnimatorController that animators
 * can share. Load looks in a cache by path and otherwise passes the resource's text to Parse,
 * which has AnimatorControllerReader fill a new controller in the order parameters, states, entry,
 * transitions. That order is needed because names are resolved to indices into the lists already
 * read. Small helpers check JSON values and throw BadData with the location; Parse turns an
 * exception into an error text and a null pointer, so a half-filled controller never reaches its
 * caller. Animator uses the resolved indices without testing them again.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorControllerSource.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace engine {

namespace {
using Json = nlohmann::json;

// A problem in the data, with the JSON location it was found at ("states[1].clip.tracks[0]").
struct BadData : std::runtime_error {
    // An empty where stands for the root object and adds no prefix, so the message is then the
    // bare problem.
    BadData(const std::string& where, const std::string& problem)
        : std::runtime_error(where.empty() ? problem : where + ": " + problem) {}
};

// The two overloads build a location step by step: At("states", 1) gives "states[1]", and adding
// "clip" to that gives "states[1].clip". An empty base gets no leading dot.
std::string At(const std::string& base, const std::string& member) {
    return base.empty() ? member : base + "." + member;
}
std::string At(const std::string& base, std::size_t index) {
    return fmt::format("{}[{}]", base, index);
}

// The result refers into the parsed document and is valid only while Parse's root lives. The
// library's find also gives end() for a value that is not an object, so a parameter written as 5
// is reported as missing "name".
const Json& Require(const Json& object, const char* member, const std::string& where) {
    auto it = object.find(member);
    if (it == object.end()) {
        throw BadData(where, fmt::format("missing \"{}\"", member));
    }
    return *it;
}

std::string String(const Json& value, const std::string& where) {
    if (!value.is_string()) {
        throw BadData(where, "expected a string");
    }
    return value.get<std::string>();
}

float Number(const Json& value, const std::string& where) {
    if (!value.is_number()) {
        throw BadData(where, "expected a number");
    }
    // A number beyond the float range would read as infinity, and an infinite speed or time turns the
    // sampled clip time into NaN.
    const double number = value.get<double>();
    // The test runs on the double, before narrowing: 1e39 is refused here, while 3e38 still fits a
    // float, whose largest value is about 3.4e38.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        throw BadData(where, fmt::format("must lie within ±{:g}", std::numeric_limits<float>::max()));
    }
    return static_cast<float>(number);
}

// Hands back the reference it was given, so a check can wrap a lookup, as in Array(Require(...)).
const Json& Array(const Json& value, const std::string& where) {
    if (!value.is_array()) {
        throw BadData(where, "expected an array");
    }
    return value;
}

// Created on first use. The entries own their controllers, so one stays loaded even when no
// animator plays it, until ClearCache drops it.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}
} // namespace

// Fills a controller from its JSON; every problem throws BadData naming the place.
class AnimatorControllerReader {
public:
    explicit AnimatorControllerReader(AnimatorController& c) : c_(c) {}

    // Stops at the first problem and may leave the controller partly filled, so the caller must
    // then discard it. "parameters", "entry" and "transitions" may be absent; "states" may not.
    void Read(const Json& root) {
        if (!root.is_object()) {
            throw BadData("", "the controller must be a JSON object");
        }
        if (auto it = root.find("parameters"); it != root.end()) {
            const Json& list = Array(*it, "parameters");
            for (std::size_t i = 0; i < list.size(); ++i) {
                ReadParameter(list[i], At("parameters", i));
            }
        }
        const Json& states = Array(Require(root, "states", ""), "states");
        // Animator indexes states() with entryState() without a bounds check, so a controller
        // without states must not pass.
        if (states.empty()) {
            throw BadData("states", "a controller needs at least one state");
        }
        for (std::size_t i = 0; i < states.size(); ++i) {
            ReadState(states[i], At("states", i));
        }
        // The first state in the file is the entry unless "entry" names another. The name is
        // looked up after the loop, so it may refer to a state anywhere in the list.
        c_.entry_ = 0;
        if (auto it = root.find("entry"); it != root.end()) {
            c_.entry_ = StateIndex(String(*it, "entry"), "entry");
        }
        if (auto it = root.find("transitions"); it != root.end()) {
            const Json& list = Array(*it, "transitions");
            for (std::size_t i = 0; i < list.size(); ++i) {
                ReadTransition(list[i], At("transitions", i));
            }
        }
    }

private:
    void ReadParameter(const Json& p, const std::string& where) {
        AnimatorParameter param;
        param.name = String(Require(p, "name", where), At(where, "name"));
        const std::string type = String(Require(p, "type", where), At(where, "type"));
        if (type == "trigger") {
            param.type = EAnimatorParameterType::Trigger;
        } else if (type == "int") {
            param.type = EAnimatorParameterType::Int;
        } else if (type == "bool") {
            param.type = EAnimatorParameterType::Bool;
        } else {
            throw BadData(At(where, "type"),
                          fmt::format("unknown parameter type \"{}\" (trigger, int or bool)", type));
        }
        // The value is not matched against the declared type: an int parameter with default true
        // starts at 1. The library keeps 2.0 as a floating-point number, so it is refused where 2
        // is accepted. A trigger may carry a default, but Animator starts triggers at 0
        // regardless.
        if (auto it = p.find("default"); it != p.end()) {
            if (it->is_boolean()) {
                param.defaultValue = it->get<bool>() ? 1 : 0;
            } else if (it->is_number_integer()) {
                param.defaultValue = it->get<int>();
            } else {
                throw BadData(At(where, "default"), "expected an integer or a bool");
            }
        }
        // FindParameter returns the first match, so a second parameter of the same name could
        // never be reached by name. ReadState guards state names for the same reason.
        if (c_.FindParameter(param.name) >= 0) {
            throw BadData(where, fmt::format("parameter \"{}\" is declared twice", param.name));
        }
        c_.parameters_.push_back(std::move(param));
    }

    void ReadState(const Json& s, const std::string& where) {
        AnimatorState state;
        state.name = String(Require(s, "name", where), At(where, "name"));
        if (c_.FindState(state.name) >= 0) {
            throw BadData(where, fmt::format("state \"{}\" is declared twice", state.name));
        }
        if (auto it = s.find("speed"); it != s.end()) {
            state.speed = Number(*it, At(where, "speed"));
        }
        if (auto it = s.find("clip"); it != s.end()) {
            state.clip = ReadClip(*it, At(where, "clip"));
        }
        c_.states_.push_back(std::move(state));
    }

    AnimationClip ReadClip(const Json& c, const std::string& where) {
        AnimationClip clip;
        if (!c.is_object()) {
            throw BadData(where, "expected an object");
        }
        if (auto it = c.find("loop"); it != c.end()) {
            if (!it->is_boolean()) {
                throw BadData(At(where, "loop"), "expected a bool");
            }
            clip.loop = it->get<bool>();
        }
        if (auto it = c.find("tracks"); it != c.end()) {
            const Json& tracks = Array(*it, At(where, "tracks"));
            for (std::size_t i = 0; i < tracks.size(); ++i) {
                clip.tracks.push_back(ReadTrack(tracks[i], At(At(where, "tracks"), i)));
                // ReadTrack refuses a track without keys, so keys.back() exists, and key times do
                // not go back, so it is the track's latest. With tracks ending at 0.3 and 0.5, the
                // second raises the duration from 0.3 to 0.5.
                clip.duration = std::max(clip.duration, clip.tracks.back().keys.back().time);
            }
        }
        // An explicit duration replaces the one found from the keys, longer or shorter. With the
        // last key at 0.5, a duration of 2 holds that key's value for the remaining 1.5 seconds,
        // while 0.25 ends or loops the clip before the key is reached. Zero is allowed; Animator
        // tests for it before dividing.
        if (auto it = c.find("duration"); it != c.end()) {
            clip.duration = Number(*it, At(where, "duration"));
            if (clip.duration < 0) {
                throw BadData(At(where, "duration"), "must not be negative");
            }
        }
        return clip;
    }

    AnimationTrack ReadTrack(const Json& t, const std::string& where) {
        AnimationTrack track;
        if (!t.is_object()) {
            throw BadData(where, "expected an object");
        }
        if (auto it = t.find("path"); it != t.end()) {
            track.path = String(*it, At(where, "path"));
        }
        track.property = String(Require(t, "property", where), At(where, "property"));
        if (auto it = t.find("interpolation"); it != t.end()) {
            const std::string mode = String(*it, At(where, "interpolation"));
            if (mode != "linear" && mode != "step") {
                throw BadData(At(where, "interpolation"),
                              fmt::format("unknown \"{}\" (linear or step)", mode));
            }
            track.step = mode == "step";
        }
        const std::string keysAt = At(where, "keys");
        const Json& keys = Array(Require(t, "keys", where), keysAt);
        if (keys.empty()) {
            throw BadData(keysAt, "a track needs at least one key");
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string keyAt = At(keysAt, i);
            if (!keys[i].is_array() || keys[i].size() != 2) {
                throw BadData(keyAt, "expected [time, value]");
            }
            AnimationKey key;
            key.time = Number(keys[i][0], keyAt + "[0]");
            EPropertyKind kind;
            key.value = ReadValue(keys[i][1], keyAt + "[1]", kind);
            // The first key fixes the kind for the whole track. Animator::Bind later compares this
            // kind with the registered property's and skips the track if they differ.
            if (i == 0) {
                track.kind = kind;
            } else if (kind != track.kind) {
                throw BadData(keyAt, fmt::format("a {} value in a track of {} values",
                                                 PropertyRegistry::KindName(kind),
                                                 PropertyRegistry::KindName(track.kind)));
            }
            // Animator's sampling does a binary search over the keys, which needs them sorted by
            // time. Equal times are allowed and make a jump: 0, 0.5, 0.5 passes and the later key
            // wins from 0.5 on, while 0, 0.5, 0.4 is refused.
            if (key.time < 0 || (!track.keys.empty() && key.time < track.keys.back().time)) {
                throw BadData(keyAt, "key times must be zero or more and must not go back");
            }
            track.keys.push_back(std::move(key));
        }
        // Interpolation blends only the number part of a value, so a text would be lost between
        // keys and a bool would pass through fractions. This overrides even an explicit "linear".
        if (track.kind == EPropertyKind::Bool || track.kind == EPropertyKind::Text) {
            track.step = true;
        }
        return track;
    }

    // The JSON type alone decides the kind: 1 is a Float and true is a Bool, so the two cannot be
    // mixed in one track. kind is set on every path that returns; the other path throws.
    static PropertyValue ReadValue(const Json& v, const std::string& where, EPropertyKind& kind) {
        PropertyValue value;
        if (v.is_boolean()) {
            kind = EPropertyKind::Bool;
            value.number.x = v.get<bool>() ? 1.0f : 0.0f;
        } else if (v.is_number()) {
            kind = EPropertyKind::Float;
            value.number.x = v.get<float>();
        } else if (v.is_string()) {
            kind = EPropertyKind::Text;
            value.text = v.get<std::string>();
        } else if (v.is_array() && v.size() >= 2 && v.size() <= 4) {
            static constexpr EPropertyKind KINDS[] = {EPropertyKind::Vec2, EPropertyKind::Vec3,
                                                      EPropertyKind::Vec4};
            // The size was checked to be 2 to 4, so the index is 0 to 2: three numbers pick
            // KINDS[1], Vec3.
            kind = KINDS[v.size() - 2];
            for (std::size_t i = 0; i < v.size(); ++i) {
                value.number[static_cast<int>(i)] = Number(v[i], At(where, i));
            }
        } else {
            throw BadData(where, "expected a number, 2 to 4 numbers, a bool or a string");
        }
        return value;
    }

    void ReadTransition(const Json& t, const std::string& where) {
        AnimatorTransition tr;
        if (!t.is_object()) {
            throw BadData(where, "expected an object");
        }
        const std::string from = String(Require(t, "from", where), At(where, "from"));
        // -1 marks a transition from any state, so "*" is tested before the name lookup and
        // StateIndex must throw rather than return -1.
        tr.from = from == "*" ? -1 : StateIndex(from, At(where, "from"));
        tr.to = StateIndex(String(Require(t, "to", where), At(where, "to")), At(where, "to"));
        if (auto it = t.find("exitTime"); it != t.end()) {
            // A share of the clip's duration, not seconds: Animator compares it with
            // normalizedTime(), so at speed 1 an exitTime of 0.5 on a 2 second clip is due after 1
            // second. State time is not wrapped by looping, so 1.5 falls halfway through the
            // second round.
            tr.exitTime = Number(*it, At(where, "exitTime"));
        }
        if (auto it = t.find("canTransitionToSelf"); it != t.end()) {
            if (!it->is_boolean()) {
                throw BadData(At(where, "canTransitionToSelf"), "expected a bool");
            }
            // PickTransition looks at this only for transitions from "*"; one that names the same
            // state in "from" and "to" is taken regardless.
            tr.canTransitionToSelf = it->get<bool>();
        }
        if (auto it = t.find("conditions"); it != t.end()) {
            const Json& list = Array(*it, At(where, "conditions"));
            for (std::size_t i = 0; i < list.size(); ++i) {
                tr.conditions.push_back(ReadCondition(list[i], At(At(where, "conditions"), i)));
            }
        }
        // An empty condition list counts as holding, so only an exitTime can keep such a
        // transition back.
        if (tr.conditions.empty() && !tr.exitTime) {
            throw BadData(where,
                          "a transition needs a condition or an exitTime, or it would fire every frame");
        }
        // File order is kept because it is the priority: PickTransition takes the first that
        // holds, among any-state transitions and then among the current state's.
        c_.transitions_.push_back(std::move(tr));
    }

    AnimatorCondition ReadCondition(const Json& c, const std::string& where) {
        AnimatorCondition cond;
        const std::string name = String(Require(c, "parameter", where), At(where, "parameter"));
        cond.parameter = c_.FindParameter(name);
        if (cond.parameter < 0) {
            throw BadData(At(where, "parameter"), fmt::format("no parameter named \"{}\"", name));
        }
        const auto type = c_.parameters_[static_cast<std::size_t>(cond.parameter)].type;
        // The default depends on the type, so a trigger or bool condition needs only its
        // parameter, and an int condition only a parameter and a value.
        std::string mode = type == EAnimatorParameterType::Int ? "equals" : "if";
        if (auto it = c.find("mode"); it != c.end()) {
            mode = String(*it, At(where, "mode"));
        }
        static const std::pair<const char*, EConditionMode> MODES[] = {
            {"if", EConditionMode::If},           {"ifNot", EConditionMode::IfNot},
            {"equals", EConditionMode::Equals},   {"notEqual", EConditionMode::NotEqual},
            {"greater", EConditionMode::Greater}, {"less", EConditionMode::Less}};
        bool known = false;
        for (const auto& [text, m] : MODES) {
            if (mode == text) {
                cond.mode = m;
                known = true;
            }
        }
        if (!known) {
            throw BadData(
                At(where, "mode"),
                fmt::format("unknown mode \"{}\" (if, ifNot, equals, notEqual, greater, less)", mode));
        }
        const bool numeric = cond.mode != EConditionMode::If && cond.mode != EConditionMode::IfNot;
        // Both sides must agree: comparing modes go with ints, "if" and "ifNot" with triggers and
        // bools. "greater" on a bool gives true != false and throws, as does "if" on an int with
        // false != true.
        if (numeric != (type == EAnimatorParameterType::Int)) {
            throw BadData(At(where, "mode"),
                          fmt::format("mode \"{}\" does not apply to parameter \"{}\"", mode, name));
        }
        if (type == EAnimatorParameterType::Trigger && cond.mode == EConditionMode::IfNot) {
            throw BadData(At(where, "mode"), "a trigger can only be tested with \"if\"");
        }
        if (numeric) {
            const Json& v = Require(c, "value", where);
            if (!v.is_number_integer()) {
                throw BadData(At(where, "value"), "expected an integer");
            }
            cond.value = v.get<int>();
        }
        return cond;
    }

    // Turns a state name into its index, or throws. It needs the full state list, which lets a
    // transition name a state declared after its source.
    int StateIndex(const std::string& name, const std::string& where) const {
        const int index = c_.FindState(name);
        if (index < 0) {
            throw BadData(where, fmt::format("no state named \"{}\"", name));
        }
        return index;
    }

    // Owned by Parse, which must keep it alive while reading. The lists filled so far also serve
    // the name lookups.
    AnimatorController& c_;
};

// Does not touch the cache. source is kept in the controller and prefixes the error text; error
// may be null, and is written only on failure.
std::shared_ptr<const AnimatorController>
AnimatorController::Parse(std::string_view json, const std::string& source, std::string* error) {
    auto controller = std::make_shared<AnimatorController>();
    controller->source_ = source;
    // Json::parse_error derives from std::exception, so its handler must come first or syntax
    // errors would lose their own wording. BadData and the library's other exceptions reach the
    // second handler.
    try {
        const Json root = Json::parse(json);
        AnimatorControllerReader(*controller).Read(root);
    } catch (const Json::parse_error& e) {
        if (error) {
            // The library's text carries the line and column.
            *error = fmt::format("{}: not valid JSON: {}", source, e.what());
        }
        return nullptr;
    } catch (const std::exception& e) {
        if (error) {
            *error = fmt::format("{}: {}", source, e.what());
        }
        return nullptr;
    }
    return controller;
}

// The path is the cache key exactly as given, so two spellings of one path load two controllers. A
// cache hit leaves *error untouched.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& resourcePath,
                                                                   std::string* error) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    const std::optional<std::string> text = AnimatorControllerSource::Read(resourcePath);
    if (!text) {
        if (error) {
            *error = fmt::format("{}: no such controller resource", resourcePath);
        }
        return nullptr;
    }
    auto controller = Parse(*text, resourcePath, error);
    // Failures are not cached, so a later Load of the same path reads the resource again.
    if (controller) {
        cache.emplace(resourcePath, controller);
    }
    return controller;
}

// Animators hold their own shared pointers and keep playing the controller they have; only a later
// Load reads the resource anew.
void AnimatorController::ClearCache() {
    Cache().clear();
}

// Returns the index of the first exact match, or -1. Callers must test for -1 before using it as
// an index.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The index also addresses Animator's values_, which has one entry per parameter in this same
// order.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
