#include "BottleSolver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>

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

/// States still to expand, with the first of the waits still to try from them.
struct Pending {
    std::vector<State> states;
    std::size_t firstWait = 0;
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
        // Depth first along the beam; a beam that leads nowhere gives way to what was set aside on the
        // way, the latest first: the places that did not fit into a beam, and the longer waits of a beam
        // whose shorter ones got somewhere.
        std::vector<Pending> reserve;
        Pending current{{State{{}, 0, placed.position}}, 0};
        while (!report_.solved && !OutOfTime()) {
            std::size_t waitUsed = 0;
            std::vector<State> found = Expand(current, waitUsed);
            if (report_.solved) {
                break;
            }
            if (waitUsed + 1 < options_.waits.size()) {
                reserve.push_back({current.states, waitUsed + 1});
            }
            std::vector<State> beam = NextBeam(std::move(found), reserve);
            if (beam.empty()) {
                if (reserve.empty()) {
                    break;
                }
                current = std::move(reserve.back());
                reserve.pop_back();
                continue;
            }
            current = {std::move(beam), 0};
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

    /// The states one tap (or one double tap) beyond the pending ones, from its first wait on. Longer
    /// waits are tried only when no try with a shorter one gets anywhere; waitUsed is the last tried.
    std::vector<State> Expand(const Pending& pending, std::size_t& waitUsed) {
        std::vector<State> found;
        const std::size_t maxTaps = static_cast<std::size_t>(2 * options_.maxDepth);
        for (std::size_t w = pending.firstWait; w < options_.waits.size(); ++w) {
            waitUsed = w;
            for (const State& state : pending.states) {
                if (state.taps.size() + 2 > maxTaps) {
                    continue;
                }
                for (std::vector<long>& taps : Tries(state, options_.waits[w], options_)) {
                    if (OutOfTime() || Try(state, std::move(taps), found)) {
                        return {};
                    }
                }
            }
            if (!found.empty()) {
                break;
            }
        }
        return found;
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

    /// True when moving the last tap by one frame either way still ends as `same` says. A shift that
    /// would put the tap before frame 1 or onto the tap before it is left out (a first tap in frame 1 is
    /// tried in frame 2 only).
    template <class Same> bool Firm(const std::vector<long>& taps, Same same, const glm::vec3& at) {
        for (const long shift : {-1L, 1L}) {
            std::vector<long> moved = taps;
            moved.back() += shift;
            const bool ordered = moved.size() < 2 || moved[moved.size() - 2] < moved.back();
            if (!ordered || moved.back() < 1) {
                continue;
            }
            if (!same(Play(moved), at)) {
                return false;
            }
        }
        return true;
    }

    /// Merges states that stand in the same place (the earliest kept, and none where a state stood
    /// before), then keeps the furthest few, firm ones (standing in the same place when the last tap moves
    /// by a frame) before the others. The places left over go to the reserve, a beam's width at a time,
    /// the furthest on top.
    std::vector<State> NextBeam(std::vector<State> found, std::vector<Pending>& reserve) {
        std::vector<State> places;
        for (State& state : Merge(std::move(found), options_.mergeDistance)) {
            if (!Visited(state.position)) {
                visited_.push_back(state.position);
                places.push_back(std::move(state));
            }
        }
        const std::size_t width = static_cast<std::size_t>(std::max(1, options_.beamWidth));
        std::vector<State> firm;
        std::vector<State> rest;
        for (State& state : places) {
            const bool holds = firm.size() < width && !OutOfTime() && StandsFirm(state);
            (holds ? firm : rest).push_back(std::move(state));
        }
        while (firm.size() < width && !rest.empty()) {
            firm.push_back(std::move(rest.front()));
            rest.erase(rest.begin());
        }
        for (std::size_t end = rest.size(); end > 0;) {
            const std::size_t begin = end > width ? end - width : 0;
            reserve.push_back({{std::make_move_iterator(rest.begin() + static_cast<long>(begin)),
                                std::make_move_iterator(rest.begin() + static_cast<long>(end))},
                               0});
            end = begin;
        }
        return firm;
    }

    bool StandsFirm(const State& state) {
        const float near = options_.firmDistance;
        return Firm(
            state.taps,
            [near](const LevelSimulation::Result& r, const glm::vec3& p) {
                return r.outcome == LevelSimulation::EOutcome::Standing &&
                       std::abs(r.position.x - p.x) < near && std::abs(r.position.y - p.y) < near;
            },
            state.position);
    }

    bool Visited(const glm::vec3& p) const {
        return std::any_of(visited_.begin(), visited_.end(), [&](const glm::vec3& v) {
            return std::abs(v.x - p.x) < options_.mergeDistance &&
                   std::abs(v.y - p.y) < options_.mergeDistance;
        });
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
    /// Where states have stood so far: a place is searched from once.
    std::vector<glm::vec3> visited_;
};

} // namespace

SolveReport BottleSolver::Solve(const LevelSimulation::Course& course) const {
    return Search(simulation_, options_, course).Run();
}

} // namespace bottlesolver
