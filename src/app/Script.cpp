/*
 * Turns script text into a list of checked steps, or throws ScriptError at the first problem. Load
 * reads a file and passes its text to Parse, which checks nesting, parses the JSON and sends each
 * array element through ReadStep. That reads the timing first, then the single action and its
 * value, then the drag length, filling one ScriptStep as it goes. The Read helpers test a value's
 * JSON type before converting it, so a bad value is reported with its step index and not as an
 * error of the JSON library.
 */
#include "app/Script.h"

#include "app/ReferenceScreen.h"
#include "app/RunLimits.h"
#include "engine/data/JsonNesting.h"
#include "engine/input/Input.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace app {

namespace {

// Ordered, so a message naming two actions names them as the script writes them.
using json = nlohmann::ordered_json;

// A script is at most three levels deep (array, step, host object or point); anything far deeper is not a
// script, and refusing it early keeps hostile input from costing stack or memory.
constexpr int MAX_DEPTH = 16;

// One row of the action table: the spelling used in scripts and the action it stands for.
struct ActionName {
    const char* name;
    EScriptAction action;
};
// Read in both directions: ActionOf turns a script's word into an action, ScriptActionName turns
// it back for messages. A new action needs a row here, or the parser refuses its name. Keep the
// array size equal to the number of rows, since a spare element would hold a null name that
// ActionOf then compares.
constexpr std::array<ActionName, 12> ACTIONS = {{{"click", EScriptAction::Click},
                                                 {"tap", EScriptAction::Tap},
                                                 {"down", EScriptAction::Down},
                                                 {"move", EScriptAction::Move},
                                                 {"up", EScriptAction::Up},
                                                 {"key", EScriptAction::Key},
                                                 {"keydown", EScriptAction::KeyDown},
                                                 {"keyup", EScriptAction::KeyUp},
                                                 {"host", EScriptAction::Host},
                                                 {"dump", EScriptAction::Dump},
                                                 {"quit", EScriptAction::Quit},
                                                 {"drag", EScriptAction::Drag}}};

// Step members that are not actions.
bool IsTimingOrOption(std::string_view key) {
    // "frames" is skipped along with the timing because it can only be checked once the action is
    // known; ReadDragFrames does that afterwards.
    return key == "at" || key == "frame" || key == "frames";
}

// The match is exact and case-sensitive, so "Click" is not an action.
std::optional<EScriptAction> ActionOf(std::string_view name) {
    for (const auto& a : ACTIONS) {
        if (name == a.name) {
            return a.action;
        }
    }
    return std::nullopt;
}

// Throws the error of one step.
template <class... A> [[noreturn]] void Fail(std::size_t index, fmt::format_string<A...> f, A&&... args) {
    // The reason is formatted first and then inserted as an argument, so braces inside a quoted
    // script value are not taken for placeholders.
    throw ScriptError(fmt::format("script step {}: {}", index, fmt::format(f, std::forward<A>(args)...)));
}

std::string LineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

json ParseJson(std::string_view text) {
    // This must run before json::parse, which would otherwise build the deep structure first. The
    // offset found is raised by one to suit LineAndColumn's counting from 1.
    if (const auto deep = engine::JsonNesting::FirstTooDeep(text, MAX_DEPTH)) {
        throw ScriptError(
            fmt::format("script: nested deeper than {} levels at {}; a script is an array of flat "
                        "steps",
                        MAX_DEPTH, LineAndColumn(text, *deep + 1)));
    }
    // parse_error derives from json::exception, so its handler has to come first; otherwise the
    // position in e.byte would be lost.
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // e.what() repeats the position as a byte offset; the line and column are what an editor shows.
        std::string what = e.what();
        if (auto colon = what.rfind(": "); colon != std::string::npos) {
            what = what.substr(colon + 2);
        }
        throw ScriptError(fmt::format("script: not valid JSON ({}): {}", LineAndColumn(text, e.byte), what));
    } catch (const json::exception& e) {
        // Other reader errors (a number too large for a double) carry no position; drop the id prefix.
        std::string what = e.what();
        if (auto bracket = what.find("] "); bracket != std::string::npos) {
            what = what.substr(bracket + 2);
        }
        throw ScriptError(fmt::format("script: not valid JSON: {}", what));
    }
}

void ReadTiming(const json& step, ScriptStep& out) {
    const bool hasAt = step.contains("at");
    const bool hasFrame = step.contains("frame");
    // Equal flags mean that both members are present or both are missing; either way the step has
    // no single time.
    if (hasAt == hasFrame) {
        if (hasAt) {
            Fail(out.index, "has both \"at\" and \"frame\"; give one");
        }
        Fail(out.index, "needs \"at\" (game seconds) or \"frame\" (frame number)");
    }
    if (hasAt) {
        const json& at = step["at"];
        // The type test must stay first, because get<double>() on a string throws the library's
        // own type error. Both limits are inclusive: 0 and MAX_RUN_SECONDS are accepted.
        if (!at.is_number() || !std::isfinite(at.get<double>()) || at.get<double>() < 0 ||
            at.get<double>() > MAX_RUN_SECONDS) {
            Fail(out.index, "\"at\" must be a number of seconds from 0 to {:.0f}, got {}", MAX_RUN_SECONDS,
                 at.dump());
        }
        out.at = at.get<double>();
        return;
    }
    const json& frame = step["frame"];
    // The parser stores non-negative integers as unsigned, so these are compared as uint64_t; a
    // value above the int64_t range then cannot turn negative on the way. 90 passes, while -1 and
    // 90.0 are refused, the latter because it is stored as a floating-point number.
    const bool whole = frame.is_number_unsigned()
                           ? frame.get<std::uint64_t>() <= static_cast<std::uint64_t>(MAX_RUN_FRAMES)
                           : frame.is_number_integer() && frame.get<std::int64_t>() >= 0 &&
                                 frame.get<std::int64_t>() <= MAX_RUN_FRAMES;
    if (!whole) {
        Fail(out.index, "\"frame\" must be a whole number from 0 to {}, got {}", MAX_RUN_FRAMES,
             frame.dump());
    }
    out.frame = frame.get<long>();
}

void ReadPoint(const json& value, std::string_view name, ScriptStep& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        Fail(out.index, "'{}' must be [x, y] with two numbers, got {}", name, value.dump());
    }
    // Checked as doubles: a coordinate beyond a float's range must not reach the narrowing conversion.
    const double x = value[0].get<double>();
    const double y = value[1].get<double>();
    // The test against twice the screen size is only a coarse gate that keeps the casts in range;
    // Contains decides the real edge. An x of 3000 exceeds 2160 and is refused before any cast,
    // while 1500 passes the gate and is left to Contains.
    const bool onScreen = std::isfinite(x) && std::isfinite(y) &&
                          std::fabs(x) <= ReferenceScreen::WIDTH * 2.0 &&
                          std::fabs(y) <= ReferenceScreen::HEIGHT * 2.0 &&
                          ReferenceScreen::Contains({static_cast<float>(x), static_cast<float>(y)});
    if (!onScreen) {
        Fail(out.index, "'{}' point {} lies outside the {} x {} reference screen", name, value.dump(),
             ReferenceScreen::WIDTH, ReferenceScreen::HEIGHT);
    }
    out.point = {static_cast<float>(x), static_cast<float>(y)};
}

// Fills either the target or the point, never both. An empty string is refused and not stored,
// because ScriptPointerEnd takes an empty target to mean a point.
void ReadDragEnd(const json& value, std::string_view end, ScriptPointerEnd& out, std::size_t index) {
    if (value.is_string() && !value.get<std::string>().empty()) {
        out.target = value.get<std::string>();
        return;
    }
    if (value.is_array()) {
        // A temporary step lets ReadPoint do the checking; it carries the real index so that
        // errors still name the right step.
        ScriptStep point;
        point.index = index;
        ReadPoint(value, fmt::format("drag {}", end), point);
        out.point = point.point;
        return;
    }
    Fail(index, "drag {} must be an object name, a slash path or [x, y], got {}", end, value.dump());
}

void ReadDrag(const json& value, ScriptStep& out) {
    if (!value.is_array() || value.size() != 2) {
        Fail(out.index, "drag needs [from, to] (each an object name or [x, y]), got {}", value.dump());
    }
    ReadDragEnd(value[0], "from", out.from, out.index);
    ReadDragEnd(value[1], "to", out.to, out.index);
}

// Called after the action has been read, since "frames" may stand before "drag" in the object.
// Without the member, dragFrames keeps its default.
void ReadDragFrames(const json& step, ScriptStep& out) {
    if (!step.contains("frames")) {
        return;
    }
    if (out.action != EScriptAction::Drag) {
        Fail(out.index, "\"frames\" belongs to a drag step, not to '{}'", ScriptActionName(out.action));
    }
    const json& frames = step["frames"];
    // An unsigned value too large for int64_t converts to a negative number and fails the lower
    // bound: 18446744073709551615 becomes -1. The lower limit of 1 also matters to playback, which
    // divides by this count.
    const bool inRange = frames.is_number_integer() && frames.get<std::int64_t>() >= 1 &&
                         frames.get<std::int64_t>() <= ScriptStep::MAX_DRAG_FRAMES;
    if (!inRange) {
        Fail(out.index, "\"frames\" must be a whole number from 1 to {}, got {}", ScriptStep::MAX_DRAG_FRAMES,
             frames.dump());
    }
    out.dragFrames = frames.get<int>();
}

void ReadKey(const json& value, std::string_view name, ScriptStep& out) {
    if (!value.is_string()) {
        Fail(out.index, "'{}' must be a key name such as \"Space\", got {}", name, value.dump());
    }
    out.target = value.get<std::string>();
    // Checking the name now stops a misspelt key before the run starts, and not in the middle of
    // it.
    if (!engine::Input::IsKnownKey(out.target)) {
        Fail(out.index,
             "unknown key '{}' (keys are named like Space, Escape, Back, LeftShift, A, Alpha1, F1)",
             out.target);
    }
}

void ReadHost(const json& value, ScriptStep& out) {
    if (!value.is_object()) {
        Fail(out.index, "'host' must be an object with \"object\", \"method\" and \"arg\", got {}",
             value.dump());
    }
    // This pass proves that each field present is a string, which the conversions below rely on.
    for (const auto& [field, v] : value.items()) {
        if (field != "object" && field != "method" && field != "arg") {
            Fail(out.index, "'host' has unknown field '{}' (it takes \"object\", \"method\" and \"arg\")",
                 field);
        }
        if (!v.is_string()) {
            Fail(out.index, "'host' field '{}' must be a string, got {}", field, v.dump());
        }
    }
    for (const char* required : {"object", "method"}) {
        // contains must be tested first: operator[] on a const JSON object requires the key to
        // exist. "arg" is optional and becomes an empty string when left out.
        if (!value.contains(required) || value[required].get<std::string>().empty()) {
            Fail(out.index, "'host' needs a non-empty \"{}\"", required);
        }
    }
    out.message = {value["object"].get<std::string>(), value["method"].get<std::string>(),
                   value.value("arg", std::string())};
}

void ReadAction(EScriptAction action, std::string_view name, const json& value, ScriptStep& out) {
    // Set before the value is read, because ReadDragFrames later uses it to tell a drag from other
    // steps.
    out.action = action;
    switch (action) {
    case EScriptAction::Click:
        if (!value.is_string() || value.get<std::string>().empty()) {
            Fail(out.index, "'click' must be an object name or slash path, got {}", value.dump());
        }
        out.target = value.get<std::string>();
        return;
    case EScriptAction::Tap:
    case EScriptAction::Down:
    case EScriptAction::Move:
    case EScriptAction::Up:
        ReadPoint(value, name, out);
        return;
    case EScriptAction::Key:
    case EScriptAction::KeyDown:
    case EScriptAction::KeyUp:
        ReadKey(value, name, out);
        return;
    case EScriptAction::Host:
        ReadHost(value, out);
        return;
    case EScriptAction::Drag:
        ReadDrag(value, out);
        return;
    case EScriptAction::Dump:
    case EScriptAction::Quit:
        // Only the JSON value true is accepted; 1, "true" and false are all refused, so {"quit":
        // false} is an error and not a disabled step.
        if (value != json(true)) {
            Fail(out.index, "'{}' must be true, got {}", name, value.dump());
        }
        return;
    }
}

// Builds one step from one array element. Timing is checked before the action, so a step with both
// wrong reports its timing. A member that is neither timing nor an action, such as a "note", is
// refused as an unknown action.
ScriptStep ReadStep(const json& step, std::size_t index) {
    ScriptStep out;
    out.index = index;
    if (!step.is_object()) {
        Fail(index, "must be an object such as {{\"at\": 1.0, \"tap\": [540, 960]}}, got {}",
             step.type_name());
    }
    ReadTiming(step, out);
    std::optional<std::string> actionName;
    for (const auto& [key, value] : step.items()) {
        if (IsTimingOrOption(key)) {
            continue;
        }
        const auto action = ActionOf(key);
        if (!action) {
            Fail(index, "unknown action '{}'", key);
        }
        // Checked before ReadAction, so a second action cannot overwrite what the first one filled
        // in.
        if (actionName) {
            Fail(index, "has two actions, '{}' and '{}'; give one per step", *actionName, key);
        }
        actionName = key;
        ReadAction(*action, key, value, out);
    }
    if (!actionName) {
        Fail(index,
             "has no action (click, tap, down, move, up, drag, key, keydown, keyup, host, dump or quit)");
    }
    ReadDragFrames(step, out);
    return out;
}

} // namespace

// The view points into the static table, so it stays valid for the whole program.
std::string_view ScriptActionName(EScriptAction action) {
    for (const auto& a : ACTIONS) {
        if (a.action == action) {
            return a.name;
        }
    }
    return "?";
}

// Steps are stored in array order, so a step's index equals its place in steps_. An empty array is
// accepted and gives a script without steps.
Script Script::Parse(std::string_view text) {
    const json document = ParseJson(text);
    if (!document.is_array()) {
        throw ScriptError(fmt::format("script: must be a JSON array of steps, got {}", document.type_name()));
    }
    Script script;
    script.steps_.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        script.steps_.push_back(ReadStep(document[i], i));
    }
    return script;
}

Script Script::Load(const std::filesystem::path& path) {
    // Binary mode keeps line endings untranslated, so positions in errors refer to the file's
    // actual bytes.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ScriptError(fmt::format("script: cannot read '{}'", path.string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

bool Script::HasQuit() const {
    for (const auto& step : steps_) {
        if (step.action == EScriptAction::Quit) {
            return true;
        }
    }
    return false;
}

double Script::LastStepSeconds(double frameSeconds) const {
    double last = 0;
    double held = 0; // an upper bound: each drag can hold back every step after it
    for (const auto& step : steps_) {
        last = std::max(last, step.at ? *step.at : static_cast<double>(*step.frame + 1) * frameSeconds);
        held += static_cast<double>(step.HeldFrames()) * frameSeconds;
    }
    return last + held;
}

} // namespace app
