#pragma once
// Script: the steps of a scripted headless run, parsed and validated as a whole before the run starts.
//
//   [{"at": 0.5, "tap": [540, 960]}, {"frame": 90, "key": "Space"}, {"at": 3, "quit": true}]
//
// Each step names its frame ("frame": whole number from 0) or its game time ("at": seconds from 0) and
// exactly one action. Points are reference-screen pixels (1080 × 1920, origin top left). Steps are
// numbered from 0 by their place in the array; every error names that index.
//
// A drag names its two ends, each an object (name or slash path, pressed at its centre like a click) or a
// point: {"at": 3, "drag": ["slot-0", "Block-4-2"]}, {"frame": 9, "drag": [[540, 1500], [540, 700]]}.
// "frames" (drag steps only) sets how many frames the pointer takes from one end to the other.
#include "engine/core/MessageQueue.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// A script that cannot run: the text says which step and what is wrong ("script step 3: unknown action
/// 'jump'").
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class EScriptAction { Click, Tap, Down, Move, Up, Key, KeyDown, KeyUp, Host, Dump, Quit, Drag };

/// The action's name as scripts write it ("click", "keydown"...).
std::string_view ScriptActionName(EScriptAction action);

/// One end of a drag: an object to press at its centre, or a reference-screen point when target is empty.
struct ScriptPointerEnd {
    std::string target; ///< object name or slash path; empty for a point
    glm::vec2 point{0.0f};
    bool IsObject() const { return !target.empty(); }
};

/// One validated step. Exactly one of `at` and `frame` is set.
struct ScriptStep {
    /// Frames a drag's pointer takes from its start to its end unless the step gives "frames".
    static constexpr int DEFAULT_DRAG_FRAMES = 10;
    /// The most frames a drag may take (a minute at 60 frames a second).
    static constexpr int MAX_DRAG_FRAMES = 3600;

    std::size_t index = 0;     ///< place in the script's array, from 0
    std::optional<double> at;  ///< game seconds at which the step runs
    std::optional<long> frame; ///< frame in which the step runs
    EScriptAction action = EScriptAction::Dump;
    std::string target;                   ///< click: object name or slash path; key actions: the key name
    glm::vec2 point{0.0f};                ///< tap, down, move, up: reference-screen pixels
    engine::HostMessage message;          ///< host: the message the Java side would send
    ScriptPointerEnd from;                ///< drag: where the pointer goes down
    ScriptPointerEnd to;                  ///< drag: where the pointer is released
    int dragFrames = DEFAULT_DRAG_FRAMES; ///< drag: frames of movement between the press and the release

    /// Frames the step holds the pointer: a drag's press, moves and release; 0 for every other step.
    long HeldFrames() const { return action == EScriptAction::Drag ? dragFrames + 2 : 0; }
};

class Script {
public:
    /// Parses and validates a whole script; throws ScriptError naming the first bad step.
    static Script Parse(std::string_view text);
    /// Reads and parses a script file; throws ScriptError when it cannot be read or is bad.
    static Script Load(const std::filesystem::path& path);

    const std::vector<ScriptStep>& steps() const { return steps_; }
    /// True when some step quits the run.
    bool HasQuit() const;
    /// A game second by which every step has run, counting frame steps at the given frame duration: the
    /// latest step's time plus every drag's length (a drag holds back the steps that fall due during it).
    double LastStepSeconds(double frameSeconds) const;

private:
    std::vector<ScriptStep> steps_;
};

} // namespace app
