#include "BottleSolver.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace bottlesolver {

namespace {

using bottle::LevelSimulation;
using Clock = std::chrono::steady_clock;

/// The bottle standing after its taps so far.
struct State {
    std::vector<long> taps;
    long frame = 0;
    glm::vec3 position{0.0f};
};

/// The tap lists to try from a state with one wait: the first tap alone, then with each second tap.
std::vector<std::vector<long>> Tries(const State& state, int wait, const SolverOptions& options) {
    std::vector<std::vector<long>> tries;
    std::vector<long> taps = state.taps;
    const long first = state.frame + 1 + wait;
    taps.push_back(first);
    tries.push_back(taps);
    for (int delay = options.firstDelay; delay <= options.lastDelay;
         delay += std::max(1, options.delayStep)) {
        std::vector<long> twice = taps;
        twice.push_back(first + delay);
        tries.push_back(std::move(twice));
    }
    return tries;
}

/// States that stand in the same place merged (the earliest kept), the furthest first.
std::vector<State> Merge(std::vector<State> found, float distance) {
    std::stable_sort(found.begin(), found.end(),
                     [](const State& a, const State& b) { return a.frame < b.frame; });
    std::vector<State> kept;
    for (State& state : found) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const State& k) {
            return std::abs(k.position.x - state.position.x) < distance &&
                   std::abs(k.position.y - state.position.y) < distance;
        });
        if (!seen) {
            kept.push_back(std::move(state));
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const State& a, const State& b) { return a.position.x > b.position.x; });
    return kept;
}

class Search {
public:
    Search(const LevelSimulation& simulation, const SolverOptions& options,
           const LevelSimulation::Course& course)
        : simulation_(simulation), options_(options), course_(course), start_(Clock::now()) {}

    SolveReport Run() {
        const LevelSimulation::Result placed = Play({});
        report_.result = placed;
        if (placed.outcome != LevelSimulation::EOutcome::Standing) {
            return Finish();
        }
        report_.furthest = placed.position.x;
        std::vector<State> beam{State{{}, 0, placed.position}};
        for (int depth = 0; depth < options_.maxDepth && !beam.empty() && !report_.solved; ++depth) {
            beam = Expand(beam);
        }
        return Finish();
    }

private:
    LevelSimulation::Result Play(const std::vector<long>& taps) {
        ++report_.simulations;
        return simulation_.Run(course_, taps);
    }

    bool OutOfTime() {
        report_.timedOut = Seconds() > options_.timeLimit;
        return report_.timedOut;
    }

    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

    /// The states one tap (or one double tap) beyond the beam. Longer waits are tried only when no try
    /// with a shorter one gets anywhere.
    std::vector<State> Expand(const std::vector<State>& beam) {
        std::vector<State> found;
        for (const int wait : options_.waits) {
            for (const State& state : beam) {
                for (std::vector<long>& taps : Tries(state, wait, options_)) {
                    if (OutOfTime()) {
                        return {};
                    }
                    if (Try(state, std::move(taps), found)) {
                        return {};
                    }
                }
            }
            if (!found.empty()) {
                break;
            }
        }
        return NextBeam(std::move(found));
    }

    /// Plays one try; true when it wins firmly (the search ends).
    bool Try(const State& state, std::vector<long> taps, std::vector<State>& found) {
        const LevelSimulation::Result result = Play(taps);
        if (result.outcome == LevelSimulation::EOutcome::Won) {
            return Won(std::move(taps), result);
        }
        if (result.outcome != LevelSimulation::EOutcome::Standing) {
            return false;
        }
        if (result.position.x > report_.furthest) {
            report_.furthest = result.position.x;
            if (!report_.solved) {
                report_.result = result;
            }
        }
        if (result.position.x > state.position.x + options_.minProgress) {
            found.push_back(State{std::move(taps), result.frame, result.position});
        }
        return false;
    }

    /// A win is firm when the last tap a frame earlier or later wins too; a win that hangs on one frame is
    /// kept only until a firm one turns up.
    bool Won(std::vector<long> taps, const LevelSimulation::Result& result) {
        const bool firm = Firm(
            taps,
            [](const LevelSimulation::Result& r, const glm::vec3&) {
                return r.outcome == LevelSimulation::EOutcome::Won;
            },
            result.position);
        if (firm || !report_.solved) {
            report_.solved = true;
            report_.firm = firm;
            report_.taps = std::move(taps);
            report_.result = result;
        }
        return firm;
    }

    /// True when moving the last tap by one frame either way still ends as `same` says.
    template <class Same> bool Firm(const std::vector<long>& taps, Same same, const glm::vec3& at) {
        for (const long shift : {-1L, 1L}) {
            std::vector<long> moved = taps;
            moved.back() += shift;
            const bool ordered = moved.size() < 2 || moved[moved.size() - 2] < moved.back();
            if (!ordered || moved.back() < 1 || !same(Play(moved), at)) {
                return false;
            }
        }
        return true;
    }

    /// Merges states that stand in the same place (the earliest kept), then keeps the furthest few, firm
    /// ones (standing in the same place when the last tap moves by a frame) before the others.
    std::vector<State> NextBeam(std::vector<State> found) {
        std::vector<State> places = Merge(std::move(found), options_.mergeDistance);
        const std::size_t width = static_cast<std::size_t>(std::max(1, options_.beamWidth));
        std::vector<State> firm;
        std::vector<State> loose;
        for (State& state : places) {
            if (firm.size() >= width || OutOfTime()) {
                break;
            }
            const float near = options_.firmDistance;
            const bool holds = Firm(
                state.taps,
                [near](const LevelSimulation::Result& r, const glm::vec3& p) {
                    return r.outcome == LevelSimulation::EOutcome::Standing &&
                           std::abs(r.position.x - p.x) < near && std::abs(r.position.y - p.y) < near;
                },
                state.position);
            (holds ? firm : loose).push_back(std::move(state));
        }
        for (State& state : loose) {
            if (firm.size() >= width) {
                break;
            }
            firm.push_back(std::move(state));
        }
        return firm;
    }

    SolveReport Finish() {
        report_.seconds = Seconds();
        return report_;
    }

    const LevelSimulation& simulation_;
    const SolverOptions& options_;
    const LevelSimulation::Course& course_;
    Clock::time_point start_;
    SolveReport report_;
};

} // namespace

SolveReport BottleSolver::Solve(const LevelSimulation::Course& course) const {
    return Search(simulation_, options_, course).Run();
}

} // namespace bottlesolver
