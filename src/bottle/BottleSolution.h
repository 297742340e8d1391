#pragma once
// BottleSolution: a recorded way through one course of the bottle game (a hand-made level or a catalogue
// room), as the solver writes it and the tests replay it: the frames of the taps and the frames in which
// the finish was reached and the win confirmed, with the simulation settings it was found with. One JSON
// file per course under the assets root: bottle/solutions/levels/<name>.json, bottle/solutions/rooms/...
//
//   {"course": "Level00", "kind": "level", "seed": 1, "frameSeconds": 0.016666668,
//    "taps": [1, 60, 75], "finishFrame": 140, "winFrame": 161}
#include "bottle/LevelSimulation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bottle {

class BottleSolution {
public:
    /// A solution longer than this (an hour of play) is refused as damaged.
    static constexpr long MAX_FRAME = 60L * 60L * 60L;

    std::string course;
    LevelSimulation::ECourseKind kind = LevelSimulation::ECourseKind::Level;
    std::uint32_t seed = 1;
    float frameSeconds = 1.0f / 60.0f;
    /// Ascending frame numbers, 1 the first frame after the bottle is placed.
    std::vector<long> taps;
    long finishFrame = -1;
    long winFrame = -1;

    /// The file's path under the assets root.
    static std::string PathFor(LevelSimulation::ECourseKind kind, const std::string& course);
    std::string Path() const { return PathFor(kind, course); }

    /// Reads a solution text; none, with "<file>: <problem>" in error, when it is not one.
    static std::optional<BottleSolution> Parse(std::string_view text, const std::string& file,
                                               std::string& error);
    /// The file's text (one member per line, the taps on one line), ending in a newline.
    std::string ToText() const;
};

} // namespace bottle
