// The level simulation: what a course is (a level to its finish, a room to the finish room at its exit),
// the outcomes of a run, that a run depends on nothing but its input, and that it plays as the game's own
// scene does. The small courses live in tests/fixtures/bottle-simulation: "Hop", a level whose finish table
// one kick from the spawn table reaches, and "Gap", a room whose own finish position is on its spawn table.
#include "BottleWorld.h"
#include "SkyhopWorld.h"

#include "bottle/BottleGameManager.h"
#include "bottle/BottleSolution.h"
#include "bottle/GamePlayControl.h"
#include "bottle/LevelSimulation.h"
#include "bottle/SkyhopScene.h"
#include "bottle/WorldControl.h"
#include "channel/ChannelResets.h"
#include "engine/core/Layers.h"
#include "engine/core/PlayerLoop.h"
#include "engine/data/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bottle_tests {
namespace {

using bottle::LevelSimulation;
using EOutcome = LevelSimulation::EOutcome;
using ECourseKind = LevelSimulation::ECourseKind;

const LevelSimulation::Course HOP{"Hop", ECourseKind::Level, "bottle/Hop"};
const LevelSimulation::Course GAP{"Gap", ECourseKind::Room, "bottle/Gap"};
const LevelSimulation::Templates FIXTURE_TEMPLATES{"bottle/EmptyRoom", "bottle/FinishRoom", "bottle/Finish",
                                                   "bottle/Title", ""};

class LevelSimulationTest : public BottleWorld {
protected:
    void SetUp() override {
        channel::ChannelResets::Register();
        BottleWorld::SetUp();
        shippedRoot = engine::Resources::Root();
    }
    void TearDown() override {
        engine::Resources::SetRoot(shippedRoot);
        BottleWorld::TearDown();
    }
    static void UseFixtures() {
        engine::Resources::SetRoot(std::filesystem::path(MINIBOX_FIXTURES_DIR) / "bottle-simulation");
    }
    std::filesystem::path shippedRoot;
};

struct RunCase {
    const char* name;
    const LevelSimulation::Course* course;
    std::vector<long> taps;
    EOutcome outcome;
    int kicks;
};

class LevelSimulationRuns : public LevelSimulationTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(LevelSimulationRuns, EndAsTheCourseAndTheTapsDecide) {
    UseFixtures();
    const RunCase& c = GetParam();
    const LevelSimulation::Result r = LevelSimulation(FIXTURE_TEMPLATES).Run(*c.course, c.taps);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_STREQ(LevelSimulation::OutcomeName(r.outcome), LevelSimulation::OutcomeName(c.outcome))
        << "ended at frame " << r.frame << ", x " << r.position.x << " y " << r.position.y;
    EXPECT_EQ(r.kicks, c.kicks);
    if (c.outcome == EOutcome::Won) {
        EXPECT_GT(r.finishFrame, c.taps.back());
        EXPECT_GE(r.frame, r.finishFrame + LevelSimulation::Settings{}.settleFrames)
            << "a win is confirmed once the bottle has stood on the finish table";
    } else {
        EXPECT_EQ(r.finishFrame, -1);
    }
}

// Hop: spawn table at x 1, the finish table at x 3.3 (one kick's reach); the floor is "Ground".
// Gap: the room's spawn table carries its own finish position; the finish room's table starts 0.3 past
// the exit at x 3.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelSimulationRuns,
    ::testing::Values(RunCase{"NoTapStandsOnTheSpawnTable", &HOP, {}, EOutcome::Standing, 0},
                      RunCase{"OneKickReachesTheFinish", &HOP, {1}, EOutcome::Won, 1},
                      RunCase{"AKickInMidAirOvershootsToTheFloor", &HOP, {1, 30}, EOutcome::Died, 2},
                      RunCase{"ATapWithTheKicksUsedIsNoKick", &HOP, {1, 30, 31}, EOutcome::Died, 2},
                      RunCase{"ARoomsOwnFinishIsNotItsGoal", &GAP, {}, EOutcome::Standing, 0},
                      RunCase{"ARoomIsWonAtTheFinishRoomBeyondItsExit", &GAP, {1}, EOutcome::Won, 1}),
    [](const ::testing::TestParamInfo<RunCase>& param) { return std::string(param.param.name); });

TEST_F(LevelSimulationTest, TheSameTapsPlayTheSameFramesWhateverRanBefore) {
    UseFixtures();
    const LevelSimulation simulation(FIXTURE_TEMPLATES);
    const LevelSimulation::Result first = simulation.Run(HOP, {1});
    simulation.Run(GAP, {1, 12});
    simulation.Run(HOP, {5, 40});
    const LevelSimulation::Result again = simulation.Run(HOP, {1});
    EXPECT_EQ(again.frame, first.frame);
    EXPECT_EQ(again.finishFrame, first.finishFrame);
    EXPECT_EQ(again.position, first.position) << "to the last bit";
    EXPECT_EQ(again.angle, first.angle);
    EXPECT_EQ(engine::Layers::NameToLayer("Ground"), GROUND) << "the layer table outlives the runs";
}

TEST_F(LevelSimulationTest, ACourseThatCannotBeBuiltIsBrokenWithTheReason) {
    UseFixtures();
    const LevelSimulation::Course missing{"Nowhere", ECourseKind::Room, "bottle/Nowhere"};
    const LevelSimulation::Result r = LevelSimulation(FIXTURE_TEMPLATES).Run(missing, {1});
    EXPECT_EQ(r.outcome, EOutcome::Broken);
    EXPECT_NE(r.error.find("bottle/Nowhere"), std::string::npos) << r.error;
}

TEST_F(LevelSimulationTest, TheCatalogueIsTheScenesLevelsThenItsRooms) {
    const LevelSimulation::Catalogue catalogue = LevelSimulation::GameCatalogue();
    EXPECT_TRUE(catalogue.problems.empty());
    LoadScene([](engine::Scene&) { bottle::SkyhopScene::BuildWorld(); });
    const bottle::WorldControl& world = *bottle::WorldControl::Instance();
    ASSERT_EQ(catalogue.courses.size(), world.roomsPrefabs.size() + world.randomRooms.prefabs.size());
    for (std::size_t i = 0; i < catalogue.courses.size(); ++i) {
        const bool level = i < world.roomsPrefabs.size();
        const std::string& path =
            level ? world.roomsPrefabs[i] : world.randomRooms.prefabs[i - world.roomsPrefabs.size()];
        EXPECT_EQ(catalogue.courses[i].prefab, path);
        EXPECT_EQ(catalogue.courses[i].kind, level ? ECourseKind::Level : ECourseKind::Room);
        EXPECT_EQ(path.substr(path.find_last_of('/') + 1), catalogue.courses[i].name);
    }
    EXPECT_EQ(catalogue.templates.finishRoom, world.finishRoomPrefab);
    EXPECT_EQ(catalogue.templates.emptyRoom, world.emptyRoomPrefab);
}

class SimulationAgainstTheScene : public SkyhopWorld {};

// The simulation builds only the part of the scene that plays; the game's whole scene, with its game
// manager, menus, cameras and screens, must play the same taps to the same end.
TEST_F(SimulationAgainstTheScene, TheFirstLevelsSolutionWinsTheGamesSceneWhereTheSimulationEnds) {
    const LevelSimulation::Catalogue catalogue = LevelSimulation::GameCatalogue();
    ASSERT_FALSE(catalogue.courses.empty());
    const LevelSimulation::Course& course = catalogue.courses.front();
    ASSERT_EQ(course.kind, ECourseKind::Level);
    std::ifstream in(engine::Resources::Root() / bottle::BottleSolution::PathFor(course.kind, course.name));
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto solution = bottle::BottleSolution::Parse(text.str(), course.name, error);
    ASSERT_TRUE(solution) << error;
    const LevelSimulation::Result simulated =
        LevelSimulation(catalogue.templates).Run(course, solution->taps);
    ASSERT_EQ(simulated.outcome, EOutcome::Won);

    // The scene's first frame starts the level and places the bottle; taps come in their frames' input
    // phase, as the tap backdrop hands them on: to the play controller, then to the game manager (whose
    // main menu the first one leaves with its kick).
    bottle::GameData::Instance().CurrentLevel = 0;
    LoadScene(bottle::SkyhopScene::Build, bottle::SkyhopScene::NAME);
    Step(1);
    auto* play = bottle::GamePlayControl::Instance();
    auto* manager = bottle::BottleGameManager::Instance();
    auto* bottle = bottle::BottleControl::Instance();
    ASSERT_TRUE(play && manager && bottle);
    long frame = 0;
    engine::PlayerLoop::AddSystem(engine::EPlayerLoopPhase::Input, "test.taps", [&] {
        if (std::find(solution->taps.begin(), solution->taps.end(), frame) != solution->taps.end()) {
            play->Backdrop_PointerDown();
            manager->BackDropClick();
        }
    });
    for (frame = 1; frame <= simulated.frame; ++frame) {
        Step(1);
    }
    engine::PlayerLoop::RemoveSystem("test.taps");
    EXPECT_TRUE(play->IsWon());
    EXPECT_EQ(bottle->CurrentState(), bottle::BottleControl::State::Grounded);
    const glm::vec3 at = bottle->transform().position();
    EXPECT_NEAR(at.x, simulated.position.x, 0.01f);
    EXPECT_NEAR(at.y, simulated.position.y, 0.01f);
}

} // namespace
} // namespace bottle_tests
