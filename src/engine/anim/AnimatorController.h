#pragma once
// AnimatorController: the data an Animator plays, read from JSON. A controller has parameters (triggers,
// integers, bools), an entry state, states with clips of keyframed property tracks, and transitions.
//
//   {
//     "parameters": [{"name": "show", "type": "trigger"}, {"name": "Level", "type": "int", "default": 0}],
//     "entry": "Hidden",
//     "states": [
//       {"name": "Hidden"},
//       {"name": "Shown", "clip": {"duration": 0.25, "loop": false, "tracks": [
//         {"path": "Panel", "property": "localScale", "keys": [[0, [0.8, 0.8, 1]], [0.25, [1, 1, 1]]]}]}}
//     ],
//     "transitions": [
//       {"from": "*", "to": "Shown", "conditions": [{"parameter": "show"}]},
//       {"from": "Shown", "to": "Hidden", "exitTime": 1.0, "conditions": [{"parameter": "Level", "mode":
//       "greater", "value": 2}]}
//     ]
//   }
//
// "path" is a slash path of child names below the animator's object ("" or absent: the object itself).
// Keys are [time, value] pairs with times rising; a value is a number, an array of 2 to 4 numbers, a bool or
// a string; numbers interpolate linearly ("interpolation": "step" holds each key), bools and strings hold.
// A transition fires when all its conditions hold (and, with an exitTime, once the state has played that
// fraction of its clip); "from": "*" is any state. Transitions are immediate (no blending).
#include "engine/anim/PropertyRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class EAnimatorParameterType { Trigger, Int, Bool };
enum class EConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorParameter {
    std::string name;
    EAnimatorParameterType type = EAnimatorParameterType::Trigger;
    int defaultValue = 0; // for Int and Bool (0 or 1)
};

struct AnimationKey {
    float time = 0;
    PropertyValue value;
};

struct AnimationTrack {
    std::string path;     // child path below the animator's object; empty for the object itself
    std::string property; // a PropertyRegistry name
    EPropertyKind kind = EPropertyKind::Float; // the shape of the key values
    bool step = false;                         // hold each key instead of interpolating
    std::vector<AnimationKey> keys;            // never empty; times non-decreasing
};

struct AnimationClip {
    float duration = 0; // seconds; the last key's time unless given
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

struct AnimatorState {
    std::string name;
    float speed = 1;
    AnimationClip clip;
};

struct AnimatorCondition {
    int parameter = 0; // index into parameters
    EConditionMode mode = EConditionMode::If;
    int value = 0;
};

struct AnimatorTransition {
    int from = -1; // state index; -1 for any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;    // normalised clip time the source state must have reached
    bool canTransitionToSelf = false; // an any-state transition may re-enter the current state
};

class AnimatorController {
public:
    /// Reads a controller; `source` names it in messages. On bad data returns nullptr and, when error is
    /// given, a one-line reason that starts with the source and says where the problem is.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, const std::string& source,
                                                           std::string* error = nullptr);
    /// Loads the controller at a resource path (cached after the first load). A missing or malformed
    /// controller returns nullptr with the reason in error.
    static std::shared_ptr<const AnimatorController> Load(const std::string& resourcePath,
                                                          std::string* error = nullptr);
    /// Forgets the cache (tests that rewrite controllers).
    static void ClearCache();

    /// The name it was read under (its resource path), used in messages.
    const std::string& source() const { return source_; }
    /// Parameters, states and transitions in file order; transitions refer to states and parameters by index.
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    /// The state played first (the first state unless "entry" names another).
    int entryState() const { return entry_; }
    /// The state's index, or -1.
    int FindState(std::string_view name) const;
    /// The parameter's index, or -1.
    int FindParameter(std::string_view name) const;

private:
    std::string source_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int entry_ = 0;
    friend class AnimatorControllerReader;
};

} // namespace engine
