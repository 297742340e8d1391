// The hand-made levels that teach a room object are won through it: replaying each level's recorded
// solution, the bottle rides the moving shelf, tips the breaking one, sets the chair falling, is caught by
// the fan, pops the toaster, rolls on the skateboard, stands on the vacuum cleaner and lights the lamp. A
// layout change that lets the solver go round the object fails here.
#include "BottleWorld.h"

#include "bottle/BottleControl.h"
#include "bottle/BottleSolution.h"
#include "bottle/BreakRightMover.h"
#include "bottle/DeskFanBlow.h"
#include "bottle/FaillingChair.h"
#include "bottle/FurnitureModel.h"
#include "bottle/LevelSimulation.h"
#include "bottle/RoomLamp.h"
#include "bottle/RoomToaster.h"
#include "bottle/SkateboardMover.h"
#include "channel/ChannelResets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace bottle_tests {
namespace {

using bottle::BottleControl;
using bottle::LevelSimulation;
using engine::GameObject;

/// The component on the object named by the path's first name (anywhere) and then its children, or nullptr.
template <class T> T* At(const std::string& path) {
    const std::size_t slash = path.find('/');
    GameObject* object = GameObject::Find(path.substr(0, slash));
    if (object != nullptr && slash != std::string::npos) {
        engine::Transform* child = object->transform().Find(path.substr(slash + 1));
        object = child != nullptr ? &child->gameObject() : nullptr;
    }
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

/// True when the bottle stands (not in the air) on the piece at the path: on one of its solids, its feet at
/// the solid's top.
bool StandsOn(const std::string& path) {
    const BottleControl* bottle = BottleControl::Instance();
    const bottle::FurnitureModel* piece = At<bottle::FurnitureModel>(path);
    if (bottle == nullptr || piece == nullptr || bottle->IsInAir()) {
        return false;
    }
    const engine::Transform& t = piece->transform();
    const glm::vec3 scale = t.lossyScale();
    const glm::vec3 feet = bottle->transform().position() - glm::vec3(0.0f, 0.5f, 0.0f);
    for (const bottle::FurnitureSolid& solid :
         bottle::FurnitureMeshes::Design(piece->kind, piece->BuiltSize()).solids) {
        const glm::vec3 centre = t.position() + solid.centre * scale;
        const glm::vec3 size = solid.size * scale;
        if (std::abs(feet.x - centre.x) <= size.x * 0.5f &&
            std::abs(feet.y - (centre.y + size.y * 0.5f)) < 0.08f) {
            return true;
        }
    }
    return false;
}

struct Case {
    const char* level;
    const char* what;
    std::function<bool()> met;
};

class TeachingLevels : public BottleWorld {
protected:
    void SetUp() override {
        channel::ChannelResets::Register();
        BottleWorld::SetUp();
    }
};

TEST_F(TeachingLevels, EachRecordedSolutionMeetsTheObjectItsLevelTeaches) {
    const Case cases[] = {
        {"Level10", "rides the sliding shelf", [] { return StandsOn("SlidingShelf/Body"); }},
        {"Level11", "rides the rising shelf", [] { return StandsOn("LiftShelf/Body"); }},
        {"Level12", "tips the breaking shelf",
         [] {
             const auto* shelf = At<bottle::BreakRightMover>("BreakingShelf");
             return shelf != nullptr && shelf->angle != 0.0f;
         }},
        {"Level13", "sets the chair falling",
         [] {
             const auto* chair = At<bottle::FaillingChair>("FallingChair");
             return chair != nullptr && chair->inRotate;
         }},
        {"Level14", "is caught by the fan",
         [] {
             const auto* fan = At<bottle::DeskFanBlow>("DeskFan");
             return fan != nullptr && fan->trackingBottle.Get() != nullptr;
         }},
        {"Level15", "pops the toaster",
         [] {
             const auto* toaster = At<bottle::RoomToaster>("Toaster");
             return toaster != nullptr && toaster->firstToast.Get() != nullptr &&
                    !toaster->firstToast->isKinematic();
         }},
        {"Level16", "rolls on the skateboard",
         [] {
             const auto* board = At<bottle::SkateboardMover>("Skateboard");
             return board != nullptr && board->moving && StandsOn("Skateboard");
         }},
        {"Level17", "stands on the vacuum cleaner",
         [] { return StandsOn("Cleaner/Body") || StandsOn("Cleaner/Body/Hand"); }},
        {"Level18", "lights the lamp",
         [] {
             const auto* lamp = At<bottle::RoomLamp>("Lamp");
             return lamp != nullptr && lamp->IsOn();
         }},
    };
    const LevelSimulation::Catalogue catalogue = LevelSimulation::GameCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.what);
        const std::string file = std::string("bottle/solutions/levels/") + c.level + ".json";
        std::ifstream in(std::filesystem::path(MINIBOX_SOURCE_DIR) / "assets" / file);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const std::optional<bottle::BottleSolution> solution =
            bottle::BottleSolution::Parse(text.str(), file, error);
        ASSERT_TRUE(solution) << error;
        const LevelSimulation::Course* course = catalogue.Find(LevelSimulation::ECourseKind::Level, c.level);
        ASSERT_NE(course, nullptr);

        long metAt = -1;
        LevelSimulation::Settings settings;
        settings.seed = solution->seed;
        settings.frameSeconds = solution->frameSeconds;
        settings.observe = [&](long frame) {
            if (metAt < 0 && c.met()) {
                metAt = frame;
            }
        };
        const LevelSimulation::Result result =
            LevelSimulation(catalogue.templates, settings).Run(*course, solution->taps);
        EXPECT_EQ(result.outcome, LevelSimulation::EOutcome::Won);
        EXPECT_GE(metAt, 0) << "the bottle never " << c.what;
        EXPECT_LE(metAt, result.finishFrame) << "before the finish";
    }
}

} // namespace
} // namespace bottle_tests
