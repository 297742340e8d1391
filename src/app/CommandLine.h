#pragma once
// CommandLine: the program's arguments as one of three commands. The names are a public interface
// (QA scripts call them): add options freely, rename none.
//
//   minibox [--headless] [--scene NAME|INDEX] [--script FILE] [--trace FILE|-] [--seconds S | --frames N]
//           [--fixed-dt SEC] [--seed N] [--prefs PATH] [--host scripted|silent] [--monkey SEED
//           [--monkey-stay]]
//           [--screenshot FILE [--at SEC]] [--stats]
//   minibox --list-scenes
//   minibox prefs list | get KEY | set KEY int|float|string VALUE | delete KEY  [--prefs PATH]
//   minibox --help
#include <cstdint>
#include <glm/vec2.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace app {

/// The exit status for bad arguments or a bad script (the reason goes to stderr in one line).
inline constexpr int EXIT_BAD_ARGUMENTS = 2;

/// Bad arguments: the text says which and why ("--frames: 'ten' is not a whole number").
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class EHostKind { Scripted, Silent, Desktop };

/// What the render hook is asked for; the runner passes it on untouched.
struct RenderOptions {
    std::optional<std::string> screenshotPath; ///< write the frame at `screenshotAt` as a PNG here
    double screenshotAt = 0;                   ///< game seconds
    bool stats = false;                        ///< report draw calls and triangles
    glm::ivec2 windowSize{540, 960};           ///< the window's size in pixels (--size WxH)
};

/// A run of the game, in a window or headless.
struct RunOptions {
    bool headless = false;
    std::optional<std::string> scene;      ///< a build-list name or index, as given; none: index 0
    std::optional<std::string> scriptPath; ///< none: no script
    std::optional<std::string> tracePath;  ///< "-" for stdout; none: no trace
    std::optional<double> seconds;         ///< run length in seconds of frames; excludes `frames`
    std::optional<long> frames;            ///< run length in frames; excludes `seconds`
    double fixedDt = 1.0 / 60.0;           ///< the real duration of each headless frame
    std::optional<std::uint32_t> seed;     ///< none: a fixed seed headless, a random one in a window
    std::optional<std::string> prefsPath;  ///< ":memory:" for a store that is never written; none: default
    EHostKind host = EHostKind::Scripted;
    bool hostGiven = false; ///< --host was on the command line (a window defaults to the desktop host)
    std::optional<std::uint32_t> monkeySeed; ///< random input from this seed; none: no monkey
    bool monkeyStays = false; ///< the monkey never presses a button that leaves the app (long soaks)
    RenderOptions render;
};

enum class EPrefsAction { List, Get, Set, Delete };

/// `minibox prefs ...`.
struct PrefsOptions {
    EPrefsAction action = EPrefsAction::List;
    std::string key;
    std::string type;  ///< set: "int", "float" or "string"
    std::string value; ///< set: the value as text
    std::optional<std::string> prefsPath;
};

struct HelpRequest {};

/// `minibox --list-scenes`: the build list, one "INDEX NAME" line per scene.
struct SceneListRequest {};

using Command = std::variant<RunOptions, PrefsOptions, HelpRequest, SceneListRequest>;

class CommandLine {
public:
    /// Parses the arguments after the program name; throws ArgumentError.
    static Command Parse(const std::vector<std::string>& args);
    /// The usage text printed by --help.
    static const char* Usage();
};

} // namespace app
