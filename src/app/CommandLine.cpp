/*
 * Turns the program's arguments into one Command: a help request, a scene list request, a
 * preferences action or the options of a run. CommandLine::Parse picks the kind, then ParseRun or
 * ParsePrefs walks the arguments through an ArgReader, whose position moves past an option and its
 * value together. Single values are checked as they are read, and rules that join several options
 * once the walk is over, so options may come in any order. Bad input ends the parse with an
 * ArgumentError whose text names the option or the problem.
 */
#include "app/CommandLine.h"

#include "app/RunLimits.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace app {

namespace {

// Walks the arguments, handing out option values with the option's name for errors.
class ArgReader {
public:
    explicit ArgReader(const std::vector<std::string>& args) : args_(args) {}
    bool Done() const { return next_ >= args_.size(); }
    // Does not check the end itself: call it only while Done() is false.
    const std::string& Next() { return args_[next_++]; }
    // Takes the next argument as it stands, even one that begins with a dash, which is what lets
    // "--trace -" work.
    const std::string& ValueOf(const std::string& option) {
        if (Done()) {
            throw ArgumentError(fmt::format("{} needs a value", option));
        }
        return Next();
    }

private:
    // A reference, not a copy: the vector must outlive the reader and every string reference it
    // hands out.
    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
};

// Accepts text only when the whole of it is one number of type T. std::from_chars skips no leading
// spaces and takes no plus sign, and for an unsigned T it refuses a minus sign, so a seed of "-1"
// is reported as not a whole number while "4294967296" is out of range.
template <class T> T ParseNumber(const std::string& option, const std::string& text, const char* what) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
        throw ArgumentError(fmt::format("{}: '{}' is out of range", option, text));
    }
    // from_chars stops quietly at the first character it cannot use: "12abc" yields 12 with no
    // error, and only ptr != end shows the leftover.
    if (ec != std::errc() || ptr != end || text.empty()) {
        throw ArgumentError(fmt::format("{}: '{}' is not {}", option, text, what));
    }
    return value;
}

/// "WxH" in pixels, each side from 64 to 8192.
glm::ivec2 ParseSize(const std::string& option, const std::string& text) {
    // Splits at the first x. A second one stays in the height, so "540x960x2" fails on "960x2",
    // and "540x" fails on an empty height.
    const auto x = text.find('x');
    if (x == std::string::npos) {
        throw ArgumentError(fmt::format("{}: '{}' is not a size like 540x960", option, text));
    }
    const int width = ParseNumber<int>(option, text.substr(0, x), "a size like 540x960");
    const int height = ParseNumber<int>(option, text.substr(x + 1), "a size like 540x960");
    if (width < 64 || height < 64 || width > 8192 || height > 8192) {
        throw ArgumentError(
            fmt::format("{}: {}x{} must have sides from 64 to 8192 pixels", option, width, height));
    }
    return {width, height};
}

double ParseSeconds(const std::string& option, const std::string& text) {
    const double s = ParseNumber<double>(option, text, "a number of seconds");
    // from_chars reads "inf" and "nan" as doubles. NaN makes both comparisons false, so without
    // isfinite it would pass as a valid time.
    if (!std::isfinite(s) || s < 0 || s > MAX_RUN_SECONDS) {
        throw ArgumentError(fmt::format("{}: '{}' must be a number of seconds from 0 to {:.0f}", option, text,
                                        MAX_RUN_SECONDS));
    }
    return s;
}

// Handles one option and takes its value, if it has one, from the same reader, so the caller's
// loop resumes at the next option. Each option assigns its field anew, so when one is repeated the
// last value stands.
void ParseRunOption(const std::string& arg, ArgReader& in, RunOptions& run, bool& sawAt) {
    if (arg == "--headless") {
        run.headless = true;
    } else if (arg == "--scene") {
        run.scene = in.ValueOf(arg);
    } else if (arg == "--script") {
        run.scriptPath = in.ValueOf(arg);
    } else if (arg == "--trace") {
        run.tracePath = in.ValueOf(arg);
    } else if (arg == "--seconds") {
        run.seconds = ParseSeconds(arg, in.ValueOf(arg));
    } else if (arg == "--frames") {
        const long frames = ParseNumber<long>(arg, in.ValueOf(arg), "a whole number of frames");
        // The type is signed so that "-5" parses and gets this range message instead of "not a
        // whole number".
        if (frames < 0 || frames > MAX_RUN_FRAMES) {
            throw ArgumentError(fmt::format("{}: {} must be from 0 to {}", arg, frames, MAX_RUN_FRAMES));
        }
        run.frames = frames;
    } else if (arg == "--fixed-dt") {
        const double dt = ParseSeconds(arg, in.ValueOf(arg));
        // ParseSeconds lets 0 and long times through, so the tighter range of a frame is checked
        // here: 0.3 passes, 0 and 0.5 do not.
        if (dt <= 0 || dt > 1.0 / 3.0) {
            throw ArgumentError(fmt::format("{}: {} must be above 0 and at most 1/3 of a second", arg, dt));
        }
        run.fixedDt = dt;
    } else if (arg == "--seed") {
        run.seed = ParseNumber<std::uint32_t>(arg, in.ValueOf(arg), "a whole number from 0 to 4294967295");
    } else if (arg == "--prefs") {
        run.prefsPath = in.ValueOf(arg);
    } else if (arg == "--host") {
        const std::string& host = in.ValueOf(arg);
        if (host != "scripted" && host != "silent" && host != "desktop") {
            throw ArgumentError(
                fmt::format("--host: '{}' is not a host (scripted, silent or desktop)", host));
        }
        // The check above leaves three possible names, so the last branch can only be desktop.
        run.host = host == "scripted" ? EHostKind::Scripted
                   : host == "silent" ? EHostKind::Silent
                                      : EHostKind::Desktop;
        run.hostGiven = true;
    } else if (arg == "--monkey") {
        run.monkeySeed =
            ParseNumber<std::uint32_t>(arg, in.ValueOf(arg), "a whole number from 0 to 4294967295");
    } else if (arg == "--monkey-stay") {
        run.monkeyStays = true;
    } else if (arg == "--screenshot") {
        run.render.screenshotPath = in.ValueOf(arg);
    } else if (arg == "--at") {
        run.render.screenshotAt = ParseSeconds(arg, in.ValueOf(arg));
        // Noted apart from the time because 0 is a valid time and could not show whether --at was
        // given.
        sawAt = true;
    } else if (arg == "--stats") {
        run.render.stats = true;
    } else if (arg == "--size") {
        run.render.windowSize = ParseSize(arg, in.ValueOf(arg));
    } else if (arg.starts_with("-")) {
        throw ArgumentError(fmt::format("unknown option '{}' (see --help)", arg));
    } else {
        throw ArgumentError(fmt::format("unexpected argument '{}' (see --help)", arg));
    }
}

RunOptions ParseRun(const std::vector<std::string>& args) {
    RunOptions run;
    ArgReader in(args);
    bool sawAt = false;
    while (!in.Done()) {
        ParseRunOption(in.Next(), in, run, sawAt);
    }
    // These checks wait for the end of the loop because either option of a pair may come first.
    if (run.seconds && run.frames) {
        throw ArgumentError("--seconds and --frames exclude each other; give one");
    }
    if (sawAt && !run.render.screenshotPath) {
        throw ArgumentError("--at needs --screenshot FILE");
    }
    if (run.render.screenshotPath && !sawAt) {
        throw ArgumentError("--screenshot needs --at SEC, the game time of the frame to write");
    }
    if (run.monkeyStays && !run.monkeySeed) {
        throw ArgumentError("--monkey-stay needs --monkey SEED");
    }
    if (run.scene && run.scene->empty()) {
        throw ArgumentError("--scene needs a scene name or index");
    }
    return run;
}

PrefsOptions ParsePrefs(const std::vector<std::string>& args) {
    PrefsOptions prefs;
    std::vector<std::string> words;
    ArgReader in(args);
    // Needs at least one argument, which Parse guarantees by looking at args[0] first.
    in.Next(); // "prefs"
    while (!in.Done()) {
        const std::string& arg = in.Next();
        if (arg == "--prefs") {
            prefs.prefsPath = in.ValueOf(arg);
        } else if (arg.starts_with("--")) {
            // Only a double dash marks an option here, so a negative value stays a plain word:
            // "prefs set KEY int -5" gives four words.
            throw ArgumentError(fmt::format("prefs: unknown option '{}'", arg));
        } else {
            words.push_back(arg);
        }
    }
    // The count includes the action itself, so "get KEY" is 2. It must run before words[1] and
    // later are read, and after the check for no words, since its message uses words[0].
    const auto expect = [&](std::size_t count, const char* usage) {
        if (words.size() != count) {
            throw ArgumentError(fmt::format("prefs {}: usage: minibox prefs {}", words[0], usage));
        }
    };
    if (words.empty()) {
        throw ArgumentError("prefs needs an action: list, get KEY, set KEY TYPE VALUE or delete KEY");
    }
    const std::string& action = words[0];
    if (action == "list") {
        expect(1, "list [--prefs PATH]");
        prefs.action = EPrefsAction::List;
    } else if (action == "get") {
        expect(2, "get KEY [--prefs PATH]");
        prefs.action = EPrefsAction::Get;
        prefs.key = words[1];
    } else if (action == "set") {
        expect(4, "set KEY int|float|string VALUE [--prefs PATH]");
        prefs.action = EPrefsAction::Set;
        prefs.key = words[1];
        prefs.type = words[2];
        prefs.value = words[3];
        // Checks just the type's name; the value is passed on as text, not parsed here.
        if (prefs.type != "int" && prefs.type != "float" && prefs.type != "string") {
            throw ArgumentError(
                fmt::format("prefs set: '{}' is not a type (int, float or string)", prefs.type));
        }
    } else if (action == "delete") {
        expect(2, "delete KEY [--prefs PATH]");
        prefs.action = EPrefsAction::Delete;
        prefs.key = words[1];
    } else {
        throw ArgumentError(fmt::format("prefs: unknown action '{}' (list, get, set or delete)", action));
    }
    // An empty argument still counts as a word and passes expect, so it is caught here; list has
    // no key and is exempt.
    if (action != "list" && prefs.key.empty()) {
        throw ArgumentError(fmt::format("prefs {}: the key must not be empty", action));
    }
    return prefs;
}

} // namespace

Command CommandLine::Parse(const std::vector<std::string>& args) {
    // Counts only as the first argument; later on, "prefs" goes to ParseRun and is refused as
    // unexpected.
    if (!args.empty() && args[0] == "prefs") {
        return ParsePrefs(args);
    }
    // Looks through all the arguments before any is parsed, so "--frames abc --help" gives help
    // instead of an error. If both requests are present, the earlier one wins.
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            return HelpRequest{};
        }
        if (arg == "--list-scenes") {
            return SceneListRequest{};
        }
    }
    return ParseRun(args);
}

const char* CommandLine::Usage() {
    // Adjacent literals join into one static string, so the caller frees nothing. The options and
    // limits in it are typed by hand and must be changed together with the parsing above.
    return "usage:\n"
           "  minibox [--headless] [--scene NAME|INDEX] [--script FILE] [--trace FILE|-]\n"
           "          [--seconds S | --frames N] [--fixed-dt SEC] [--seed N] [--prefs PATH]\n"
           "          [--host scripted|silent|desktop] [--monkey SEED [--monkey-stay]]\n"
           "          [--screenshot FILE --at SEC] [--stats]\n"
           "  minibox --list-scenes\n"
           "  minibox prefs list | get KEY | set KEY int|float|string VALUE | delete KEY [--prefs PATH]\n"
           "\n"
           "Without --headless the game plays in a window. Headless runs last --seconds or --frames, else\n"
           "until the script quits, else 10 seconds; each frame lasts --fixed-dt (default 1/60 s).\n"
           "--prefs :memory: uses a store that is never written. --monkey-stay keeps the monkey off the\n"
           "buttons that leave the app. Exit status: 0 normal end, 1 failure, 2 bad arguments or a bad\n"
           "script, 128 + N when signal N (SIGTERM, SIGINT) stopped the run after the games saved.\n";
}

} // namespace app
