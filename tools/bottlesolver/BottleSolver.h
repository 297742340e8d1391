#pragma once
// BottleSolver: searches tap timings that win one course of the bottle game in the level simulation.
//
// A search state is the bottle standing somewhere after its taps so far. From each state it tries a first
// tap after a wait (a grid of waits, for objects that move) and, for each, no second tap or a second kick
// after a delay (a grid of delays); every try is played to the next stand, death or win. The tries that
// leave the bottle standing further along x than their state are the next states; states that stand in
// the same place are merged (the earliest kept), and the furthest few go on (a beam), those that still
// stand there when their last tap moves by a frame first. The first win that holds when its last tap
// moves by a frame ends the search; a win that hangs on one frame is taken only when the depth it was
// found at has no firmer one.
#include "bottle/LevelSimulation.h"

#include <vector>

namespace bottlesolver {

struct SolverOptions {
    /// Seconds of search per course before giving up.
    double timeLimit = 300.0;
    /// States kept per depth.
    int beamWidth = 6;
    /// Taps (kicks and waits) are never more than this.
    int maxDepth = 16;
    /// Frames between standing and the first tap: tried in order, the first alone before the rest.
    std::vector<int> waits{0, 20, 45, 90};
    /// Frames from the first tap to a second one (a kick in mid-air).
    int firstDelay = 3;
    int lastDelay = 54;
    int delayStep = 1;
    /// A next state stands at least this far (metres along x) beyond its state.
    float minProgress = 0.25f;
    /// States closer than this (metres, in x and in y) are the same place.
    float mergeDistance = 0.12f;
    /// A state is firm when the last tap a frame earlier or later stands within this of it (metres).
    float firmDistance = 0.3f;
};

struct SolveReport {
    bool solved = false;
    /// The win holds when the last tap comes a frame earlier or later.
    bool firm = false;
    std::vector<long> taps;
    /// The winning run, or the run that got furthest.
    bottle::LevelSimulation::Result result;
    double seconds = 0.0;
    long simulations = 0;
    /// The furthest x a standing state reached.
    float furthest = 0.0f;
    bool timedOut = false;
};

class BottleSolver {
public:
    BottleSolver(const bottle::LevelSimulation& simulation, SolverOptions options)
        : simulation_(simulation), options_(std::move(options)) {}

    SolveReport Solve(const bottle::LevelSimulation::Course& course) const;

private:
    const bottle::LevelSimulation& simulation_;
    SolverOptions options_;
};

} // namespace bottlesolver
