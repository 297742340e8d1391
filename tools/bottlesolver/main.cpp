// minibox_bottlesolver: finds and records a winning tap list for each hand-made level and each catalogue
// room of the bottle game (assets/bottle/solutions/...), with the search's figures. See
// docs/bottle-solver.md.
#include "BottleSolver.h"
#include "ParallelRuns.h"

#include "bottle/BottleResets.h"
#include "bottle/BottleSolution.h"
#include "bottle/LevelSimulation.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Engine.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bottle::BottleSolution;
using bottle::LevelSimulation;

// The defaults named here repeat those of SolverOptions and Options; change them together.
constexpr const char* USAGE = R"(usage: minibox_bottlesolver [options] [NAME...]
Finds a tap list that wins each named level or room (all of them when none is named) in the headless
simulation and writes it to <assets>/bottle/solutions/{levels,rooms}/NAME.json.
  --levels            every hand-made level
  --rooms             every catalogue room
  --stale             only the courses whose solution is missing or no longer wins (the others are kept)
  --check             write nothing: replay the recorded solutions and report each
  --time-limit SECS   search time per course (default 300)
  --beam N            states kept per depth (default 6)
  --dry-run           search, but write no file
  --assets DIR        the assets root (default: as the game finds it)
  --jobs N            search N courses at once, each in a process of its own (default 1)
  --child KIND NAME   one course only (level or room), with a line of totals for --jobs to add up
Exit status: 0 when every chosen course is solved (or, with --check, wins), 1 when not, 2 on bad use.
)";

// The command line as read by Parse. What is not given keeps its default, for the search that of
// SolverOptions.
struct Options {
    std::vector<std::string> names;
    bool levels = false;
    bool rooms = false;
    bool stale = false;
    bool check = false;
    bool dryRun = false;
    bottlesolver::SolverOptions solver;
    std::string assets;
    int jobs = 1;
    /// --child: the one course, kind and name.
    std::string childKind;
    // Not empty means that this process is a child: Chosen then looks up this one course, and main
    // leaves out the content problems and ends with the totals line.
    std::string childName;
};

/// The number after an option, or an error.
bool ReadNumber(int argc, char** argv, int& i, double& out) {
    if (i + 1 >= argc) {
        return false;
    }
    char* end = nullptr;
    // Moves i on to the value, so that Parse's loop does not take it for a course name.
    out = std::strtod(argv[++i], &end);
    // The whole text must be a number above zero: "12x" stops at the x, and an empty text reads as
    // 0, so both are refused.
    return end != nullptr && *end == '\0' && out > 0.0;
}

// Fills the options from left to right. A value option whose value is missing or wrong fails its
// own branch and, starting with a dash, drops through to the error at the end.
bool Parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        // A copy, so the error still names the option after ReadNumber has moved i on: "--beam x"
        // is reported as '--beam'.
        const std::string arg = argv[i];
        double number = 0.0;
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            // Leaves from here, before the engine is started.
            std::exit(0);
        }
        if (arg == "--levels") {
            o.levels = true;
        } else if (arg == "--rooms") {
            o.rooms = true;
        } else if (arg == "--stale") {
            o.stale = true;
        } else if (arg == "--check") {
            o.check = true;
        } else if (arg == "--dry-run") {
            o.dryRun = true;
        } else if (arg == "--time-limit" && ReadNumber(argc, argv, i, number)) {
            o.solver.timeLimit = number;
        } else if (arg == "--beam" && ReadNumber(argc, argv, i, number)) {
            o.solver.beamWidth = static_cast<int>(number);
        } else if (arg == "--assets" && i + 1 < argc) {
            o.assets = argv[++i];
        } else if (arg == "--jobs" && ReadNumber(argc, argv, i, number)) {
            // The fraction is cut off, so 2.9 means 2 jobs. Below 2 the courses are handled in
            // this process.
            o.jobs = static_cast<int>(number);
        } else if (arg == "--child" && i + 2 < argc) {
            // Takes two values, the kind first; the check above makes sure that both are there.
            o.childKind = argv[++i];
            o.childName = argv[++i];
        } else if (!arg.empty() && arg[0] != '-') {
            o.names.push_back(arg);
        } else {
            error = fmt::format("bad option or value: '{}'", arg);
            return false;
        }
    }
    return true;
}

/// The app's layer table, which the bottle finds the floor and itself by.
void DefineLayers() {
    engine::Layers::Define(8, "Ground");
    engine::Layers::Define(9, "IgnoreCollision");
    engine::Layers::Define(10, "Player");
}

// Picks the courses in the catalogue's order, each at most once even when both its kind and its
// name ask for it. A name that is both a level's and a room's picks both. The list may be partly
// filled when an error is set, so the caller looks at the error first.
std::vector<LevelSimulation::Course> Chosen(const LevelSimulation::Catalogue& catalogue, const Options& o,
                                            std::string& error) {
    std::vector<LevelSimulation::Course> chosen;
    if (!o.childName.empty()) {
        // A kind other than "room" is looked up as a level.
        const auto kind =
            o.childKind == "room" ? LevelSimulation::ECourseKind::Room : LevelSimulation::ECourseKind::Level;
        if (const LevelSimulation::Course* course = catalogue.Find(kind, o.childName)) {
            chosen.push_back(*course);
        } else {
            error = fmt::format("no {} of the game is named '{}'", o.childKind, o.childName);
        }
        return chosen;
    }
    // --stale and --check choose nothing by themselves, so either of them alone still means every
    // course.
    const bool all = o.names.empty() && !o.levels && !o.rooms;
    for (const LevelSimulation::Course& course : catalogue.courses) {
        const bool byKind = (o.levels && course.kind == LevelSimulation::ECourseKind::Level) ||
                            (o.rooms && course.kind == LevelSimulation::ECourseKind::Room);
        const bool byName = std::find(o.names.begin(), o.names.end(), course.name) != o.names.end();
        if (all || byKind || byName) {
            chosen.push_back(course);
        }
    }
    // Names are looked up in the whole catalogue, so a misspelt one is an error even beside
    // --levels or --rooms. Of several unknown names the last is reported.
    for (const std::string& name : o.names) {
        if (catalogue.Find(LevelSimulation::ECourseKind::Level, name) == nullptr &&
            catalogue.Find(LevelSimulation::ECourseKind::Room, name) == nullptr) {
            error = fmt::format("no level or room of the game is named '{}'", name);
        }
    }
    return chosen;
}

// Reading and writing share this path. It hangs on the assets root, which main has to set before
// the first call.
fs::path FileOf(const LevelSimulation::Course& course) {
    return engine::Resources::Root() / BottleSolution::PathFor(course.kind, course.name);
}

// The solution stays with its result because Margin needs its taps, seed and frame length again.
struct Replayed {
    BottleSolution solution;
    LevelSimulation::Result result;
};

// Replays under the seed and frame length that were recorded, not the defaults: taps are frame
// numbers, so with another frame length the same list would mean other moments.
LevelSimulation SimulationFor(const LevelSimulation::Templates& templates, const BottleSolution& solution) {
    LevelSimulation::Settings settings;
    settings.seed = solution.seed;
    settings.frameSeconds = solution.frameSeconds;
    return LevelSimulation(templates, settings);
}

/// The recorded solution replayed, or none (with the reason) when there is no usable file.
std::optional<Replayed> Replay(const LevelSimulation::Templates& templates,
                               const LevelSimulation::Course& course, std::string& why) {
    std::ifstream in(FileOf(course));
    if (!in) {
        why = "no solution file";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::optional<BottleSolution> solution = BottleSolution::Parse(text.str(), FileOf(course).string(), why);
    if (!solution) {
        return std::nullopt;
    }
    // Played before the solution is moved into the return value. A run that does not win is still
    // returned; the caller looks at the outcome.
    const LevelSimulation::Result result = SimulationFor(templates, *solution).Run(course, solution->taps);
    return Replayed{std::move(*solution), result};
}

/// "k of n": how many of the tap lists with one tap moved by one frame (staying in order) still win.
std::string Margin(const LevelSimulation::Templates& templates, const LevelSimulation::Course& course,
                   const BottleSolution& solution) {
    const LevelSimulation simulation = SimulationFor(templates, solution);
    int tried = 0;
    int won = 0;
    // Moves every tap in turn, not just the last as the solver's own test does, so a firm win can
    // still have a low margin. Each shift plays the whole course again, up to two runs per tap.
    for (std::size_t i = 0; i < solution.taps.size(); ++i) {
        for (const long shift : {-1L, 1L}) {
            std::vector<long> taps = solution.taps;
            taps[i] += shift;
            // Leaves out shifts before frame 1, out of order or onto another tap. For taps 1 5 6
            // that leaves 2 5 6, 1 4 6 and 1 5 7, so the result is "k of 3".
            if (taps[i] < 1 || !std::is_sorted(taps.begin(), taps.end()) ||
                std::adjacent_find(taps.begin(), taps.end()) != taps.end()) {
                continue;
            }
            ++tried;
            won += simulation.Run(course, taps).outcome == LevelSimulation::EOutcome::Won ? 1 : 0;
        }
    }
    return fmt::format("{} of {}", won, tried);
}

std::string Where(const LevelSimulation::Result& r) {
    // A broken run is described by its error; its position is not printed.
    if (r.outcome == LevelSimulation::EOutcome::Broken) {
        return r.error;
    }
    // The tilt is the shorter way round: an angle of 350 is printed as 10.
    return fmt::format("{} at frame {}, x {:.2f} y {:.2f}, tilted {:.0f}°",
                       LevelSimulation::OutcomeName(r.outcome), r.frame, r.position.x, r.position.y,
                       std::min(r.angle, 360.0f - r.angle));
}

// Records the winning taps with the seed and frame length they were found under, which
// SimulationFor needs to replay them.
bool Write(const LevelSimulation::Course& course, const LevelSimulation::Settings& settings,
           const bottlesolver::SolveReport& report) {
    BottleSolution solution;
    solution.course = course.name;
    solution.kind = course.kind;
    solution.seed = settings.seed;
    solution.frameSeconds = settings.frameSeconds;
    solution.taps = report.taps;
    solution.finishFrame = report.result.finishFrame;
    solution.winFrame = report.result.frame;
    const fs::path file = FileOf(course);
    // The error is not looked at here: without the folder the file does not open, and the check of
    // the stream below reports it.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << solution.ToText();
    out.close();
    // Tested after close, so a failure while the last text is flushed counts too.
    if (!out) {
        std::cerr << fmt::format("cannot write {}\n", file.string());
        return false;
    }
    return true;
}

// Sums over the courses, for one process or gathered from the children. Taps, seconds and
// simulations come from searches only, so courses that are merely checked or kept add nothing to
// them. Comparing good with chosen gives the exit status.
struct Totals {
    int chosen = 0;
    int good = 0;
    int taps = 0;
    double seconds = 0.0;
    long simulations = 0;
};

/// Checks, keeps or solves one course; true when it ends with a winning solution.
bool Handle(const LevelSimulation::Catalogue& catalogue, const LevelSimulation& simulation,
            const LevelSimulation::Course& course, const Options& o, Totals& totals) {
    const std::string label =
        fmt::format("{:<5} {:<24}", LevelSimulation::KindName(course.kind), course.name);
    // Both options replay the recorded solution first. --check ends there either way, even when
    // --stale is given too; --stale goes on to the search when the replay does not win.
    if (o.check || o.stale) {
        std::string why;
        const auto replayed = Replay(catalogue.templates, course, why);
        const bool wins = replayed && replayed->result.outcome == LevelSimulation::EOutcome::Won;
        if (o.check) {
            // Margin is called only for a winning replay, since it costs many runs. Without a
            // replay, `why` holds the reason.
            std::cout << fmt::format(
                "{} {}\n", label,
                wins       ? fmt::format("wins at frame {}; with one tap a frame off, {} win too",
                                         replayed->result.frame,
                                         Margin(catalogue.templates, course, replayed->solution))
                : replayed ? "does not win: " + Where(replayed->result)
                           : why);
            return wins;
        }
        if (wins) {
            std::cout << fmt::format("{} wins at frame {}; kept\n", label, replayed->result.frame);
            return true;
        }
    }
    const bottlesolver::SolveReport report = bottlesolver::BottleSolver(simulation, o.solver).Solve(course);
    // The cost of a search counts whether or not it found a win.
    totals.seconds += report.seconds;
    totals.simulations += report.simulations;
    if (!report.solved) {
        std::cout << fmt::format("{} NOT SOLVED{} after {} runs, {:.1f} s: furthest x {:.2f}; {}\n", label,
                                 report.timedOut ? " (time limit)" : "", report.simulations, report.seconds,
                                 report.furthest, Where(report.result));
        return false;
    }
    totals.taps += static_cast<int>(report.taps.size());
    // A dry run counts as written. When the file cannot be written, the course is still printed as
    // solved, but the result is false and the exit status becomes 1.
    const bool written = o.dryRun || Write(course, simulation.settings(), report);
    std::cout << fmt::format("{} solved{}  {} taps {}  win at frame {}  {} runs  {:.1f} s\n", label,
                             report.firm ? "" : " (hangs on one frame)", report.taps.size(),
                             fmt::format("[{}]", fmt::join(report.taps, " ")), report.result.frame,
                             report.simulations, report.seconds);
    return written;
}

} // namespace

/// The command that handles one course in a process of its own, with the options that shape its work.
std::vector<std::string> ChildCommand(const Options& o, const LevelSimulation::Course& course) {
    // The link leads to the running program itself, whatever the working folder or the name it was
    // started by.
    std::vector<std::string> command{fs::read_symlink("/proc/self/exe").string()};
    for (const auto& [on, flag] :
         {std::pair{o.stale, "--stale"}, std::pair{o.check, "--check"}, std::pair{o.dryRun, "--dry-run"}}) {
        if (on) {
            command.emplace_back(flag);
        }
    }
    // --jobs is left out, so a child handles its course itself and starts no processes of its own.
    command.insert(command.end(), {"--time-limit", fmt::format("{}", o.solver.timeLimit), "--beam",
                                   std::to_string(o.solver.beamWidth)});
    if (!o.assets.empty()) {
        command.insert(command.end(), {"--assets", o.assets});
    }
    // Chosen, in the child, compares the kind with "room", so KindName has to keep that spelling.
    command.insert(command.end(), {"--child", LevelSimulation::KindName(course.kind), course.name});
    return command;
}

// Marks the one line meant for the parent. main prints it and RunInParallel takes it out again, so
// no line about a course may start this way.
constexpr const char* TOTALS_LINE = "#totals ";

/// Hands each course to a process of its own, `jobs` at once, prints their lines as they end and adds up
/// their totals.
void RunInParallel(const std::vector<LevelSimulation::Course>& chosen, const Options& o, Totals& totals) {
    std::vector<std::vector<std::string>> commands;
    for (const LevelSimulation::Course& course : chosen) {
        commands.push_back(ChildCommand(o, course));
    }
    // The index is the place in `commands` and so in `chosen` as well. The exit status is ignored,
    // since a child also ends with 1 when its course is merely unsolved; the totals line tells
    // whether it got to its end.
    bottlesolver::ParallelRuns::Run(commands, o.jobs, [&](std::size_t index, const std::string& output, int) {
        // Counted before the output is read, so a child that fails still counts as chosen and
        // keeps the exit status from being 0.
        ++totals.chosen;
        std::istringstream lines(output);
        bool counted = false;
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with(TOTALS_LINE)) {
                std::cout << line << "\n";
                continue;
            }
            std::istringstream numbers(line.substr(std::string(TOTALS_LINE).size()));
            Totals child;
            // The order has to match the line main prints: "#totals 1 12.5 840 6" is one good
            // course, 12.5 seconds, 840 runs and 6 taps.
            numbers >> child.good >> child.seconds >> child.simulations >> child.taps;
            totals.good += child.good > 0 ? 1 : 0;
            totals.seconds += child.seconds;
            totals.simulations += child.simulations;
            totals.taps += child.taps;
            counted = true;
        }
        // The child did not start, or it ended before printing its totals.
        if (!counted) {
            std::cout << fmt::format("{:<5} {:<24} the process handling it failed\n",
                                     LevelSimulation::KindName(chosen[index].kind), chosen[index].name);
        }
        // Shows each course as soon as it ends, even when the output goes to a file or a pipe.
        std::cout.flush();
    });
}

// Reads the options, sets up the engine and the game's content, handles the chosen courses here or
// in children, then prints the sums. Once the engine is started, each way out stops it again.
int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!Parse(argc, argv, options, error)) {
        std::cerr << error << "\n" << USAGE;
        return 2;
    }
    engine::Engine::Start(engine::DefaultEngineDef());
    engine::Log::SetStderrEnabled(false);
    bottle::BottleResets::Register();
    // Has to come before the catalogue is loaded and before FileOf asks for the root.
    if (!options.assets.empty()) {
        engine::Resources::SetRoot(options.assets);
    }
    DefineLayers();
    const LevelSimulation::Catalogue catalogue = LevelSimulation::GameCatalogue();
    for (const std::string& problem : catalogue.problems) {
        // Left to the parent; otherwise every child would print the same problems again.
        if (options.childName.empty()) {
            std::cout << "content: " << problem << "\n";
        }
    }
    const std::vector<LevelSimulation::Course> chosen = Chosen(catalogue, options, error);
    if (!error.empty()) {
        std::cerr << error << "\n";
        engine::Engine::Stop();
        return 2;
    }
    // One simulation with the default settings serves all the searches of this process; Write
    // records those settings.
    const LevelSimulation simulation(catalogue.templates);
    Totals totals;
    const auto start = std::chrono::steady_clock::now();
    if (options.jobs > 1 && chosen.size() > 1) {
        RunInParallel(chosen, options, totals);
    } else {
        for (const LevelSimulation::Course& course : chosen) {
            ++totals.chosen;
            totals.good += Handle(catalogue, simulation, course, options, totals) ? 1 : 0;
        }
    }
    // Time on the clock, whereas totals.seconds adds up the searches: four jobs of 10 seconds side
    // by side give 40 there and about 10 here.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!options.childName.empty()) {
        // Leaves out the number chosen, which the parent counts itself.
        std::cout << fmt::format("{}{} {} {} {}\n", TOTALS_LINE, totals.good, totals.seconds,
                                 totals.simulations, totals.taps);
    } else {
        // 12.5 seconds in 5000 runs print as 2.50 ms a run; with --check there are no search runs,
        // and the test keeps the division from being by zero.
        std::cout << fmt::format("{} {} of {} courses; search {:.1f} s in {} runs ({:.2f} ms a run); {} taps "
                                 "recorded; {:.1f} s in all\n",
                                 options.check ? "winning:" : "solved:", totals.good, totals.chosen,
                                 totals.seconds, totals.simulations,
                                 totals.simulations > 0 ? 1000.0 * totals.seconds / totals.simulations : 0.0,
                                 totals.taps, wall);
    }
    engine::Engine::Stop();
    return totals.good == totals.chosen ? 0 : 1;
}
