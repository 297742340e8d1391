// The solver's search on the small fixture courses of tests/fixtures/bottle-simulation: "Hop" (one kick
// from the spawn table reaches the finish table), "Far" (the finish table lies beyond any flight) and
// "Fork" (the furthest stand is a dead end).
#include "BottleSolver.h"

#include "bottle/BottleWorld.h"
#include "bottle/LevelSimulation.h"
#include "channel/ChannelResets.h"
#include "engine/data/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace bottlesolver_tests {
namespace {

using bottle::LevelSimulation;
using bottlesolver::BottleSolver;
using bottlesolver::SolverOptions;

const LevelSimulation::Templates TEMPLATES{"bottle/EmptyRoom", "bottle/FinishRoom", "bottle/Finish",
                                           "bottle/Title", ""};
const LevelSimulation::Course HOP{"Hop", LevelSimulation::ECourseKind::Level, "bottle/Hop"};
const LevelSimulation::Course FAR{"Far", LevelSimulation::ECourseKind::Level, "bottle/Far"};

class BottleSolverTest : public bottle_tests::BottleWorld {
protected:
    void SetUp() override {
        channel::ChannelResets::Register();
        BottleWorld::SetUp();
        shippedRoot = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(MINIBOX_FIXTURES_DIR) / "bottle-simulation");
    }
    void TearDown() override {
        engine::Resources::SetRoot(shippedRoot);
        BottleWorld::TearDown();
    }
    std::filesystem::path shippedRoot;
    const LevelSimulation simulation{TEMPLATES};
};

TEST_F(BottleSolverTest, FindsAFirmWinThatTheSimulationReplays) {
    const bottlesolver::SolveReport report = BottleSolver(simulation, SolverOptions{}).Solve(HOP);
    ASSERT_TRUE(report.solved);
    EXPECT_TRUE(report.firm) << "the first tap in frame 2 wins as well";
    EXPECT_EQ(report.taps, std::vector<long>{1}) << "an immediate single kick is tried first";
    const LevelSimulation::Result replay = simulation.Run(HOP, report.taps);
    EXPECT_EQ(replay.outcome, LevelSimulation::EOutcome::Won);
    EXPECT_EQ(replay.frame, report.result.frame);
}

TEST_F(BottleSolverTest, GivesUpOnAFinishOutOfReachWithTheFurthestStand) {
    SolverOptions options;
    options.waits = {0, 30}; // a static course: waiting changes nothing, but both are tried before giving up
    const bottlesolver::SolveReport report = BottleSolver(simulation, options).Solve(FAR);
    EXPECT_FALSE(report.solved);
    EXPECT_FALSE(report.timedOut) << "every try dies: the search runs out of places, not of time";
    EXPECT_NEAR(report.furthest, simulation.Run(FAR, {}).position.x, 0.05f)
        << "the bottle never stood beyond its spawn table";
    const long perWait = 1 + (options.lastDelay - options.firstDelay) / options.delayStep + 1;
    EXPECT_EQ(report.simulations, 1 + 2 * perWait) << "the placement, then every try of both waits once";
}

TEST_F(BottleSolverTest, StopsAtItsTimeLimit) {
    SolverOptions options;
    options.timeLimit = 0.0;
    const bottlesolver::SolveReport report = BottleSolver(simulation, options).Solve(HOP);
    EXPECT_FALSE(report.solved);
    EXPECT_TRUE(report.timedOut);
}

// "Fork": from the spawn table a single kick stands on a near table, a double kick on a further one; the
// finish table is out of reach from the spawn table and from the further one (the shortest flight
// overshoots it), so only the near table leads on. A beam of one takes the further table first.
TEST_F(BottleSolverTest, BacktracksFromTheFurthestStandWhenItLeadsNowhere) {
    const LevelSimulation::Course fork{"Fork", LevelSimulation::ECourseKind::Level, "bottle/Fork"};
    const LevelSimulation::Result nearTable = simulation.Run(fork, {1});
    const LevelSimulation::Result farTable = simulation.Run(fork, {1, 28});
    ASSERT_EQ(nearTable.outcome, LevelSimulation::EOutcome::Standing);
    ASSERT_EQ(farTable.outcome, LevelSimulation::EOutcome::Standing);
    ASSERT_GT(farTable.position.x, nearTable.position.x + 1.0f);

    SolverOptions options;
    options.beamWidth = 1;
    options.waits = {0}; // a static course
    const bottlesolver::SolveReport report = BottleSolver(simulation, options).Solve(fork);
    ASSERT_TRUE(report.solved);
    EXPECT_GE(report.taps.size(), 3u) << "no flight from the spawn table wins";
    EXPECT_EQ(simulation.Run(fork, report.taps).outcome, LevelSimulation::EOutcome::Won);
}

} // namespace
} // namespace bottlesolver_tests
