// The hand-made levels that teach a room object, and the catalogue rooms built around one, are won through
// it: replaying each recorded solution, the bottle rides the moving shelf, tips the breaking one, sets the
// chair falling, is caught by the fan, pops the toaster, rolls on the skateboard, stands on the vacuum
// cleaner and lights the lamp. A layout change that lets the solver go round the object fails here.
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
    // "SlidingShelf/Body" looks up "SlidingShelf" in the scene and then "Body" below it. Without a
    // slash, find gives npos and substr returns the whole path, so "Lamp" is looked up as it is.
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
    // A missing bottle or piece counts as not standing, so the check can be asked on any frame,
    // even before the course has built its objects.
    if (bottle == nullptr || piece == nullptr || bottle->IsInAir()) {
        return false;
    }
    const engine::Transform& t = piece->transform();
    const glm::vec3 scale = t.lossyScale();
    // The bottle's position is taken as half a unit above its feet.
    const glm::vec3 feet = bottle->transform().position() - glm::vec3(0.0f, 0.5f, 0.0f);
    for (const bottle::FurnitureSolid& solid :
         bottle::FurnitureMeshes::Design(piece->kind, piece->BuiltSize()).solids) {
        // The design gives each solid in the piece's own unscaled space, so centre and size are
        // both scaled before use. Only position and scale are applied, which treats the solids as
        // upright boxes.
        const glm::vec3 centre = t.position() + solid.centre * scale;
        const glm::vec3 size = solid.size * scale;
        // The feet must lie within the solid's width and less than 0.08 from its top. With a
        // centre at height 1.0 and a size of 0.2 the top is at 1.1: feet at 1.15 count, feet at
        // 1.2 do not. Depth is not compared.
        if (std::abs(feet.x - centre.x) <= size.x * 0.5f &&
            std::abs(feet.y - (centre.y + size.y * 0.5f)) < 0.08f) {
            return true;
        }
    }
    return false;
}

// Any angle other than exactly zero counts, so the first frame in which the shelf turns is enough.
bool TipsTheShelf() {
    const auto* shelf = At<bottle::BreakRightMover>("BreakingShelf");
    return shelf != nullptr && shelf->angle != 0.0f;
}
bool SetsTheChairFalling() {
    const auto* chair = At<bottle::FaillingChair>("FallingChair");
    return chair != nullptr && chair->inRotate;
}
bool IsCaughtByTheFan() {
    const auto* fan = At<bottle::DeskFanBlow>("DeskFan");
    return fan != nullptr && fan->trackingBottle.Get() != nullptr;
}
// The pop is read from the first toast's body: it counts once that body is no longer kinematic.
// The null tests come first because the toaster or its toast may be absent on a given frame.
bool PopsTheToaster() {
    const auto* toaster = At<bottle::RoomToaster>("Toaster");
    return toaster != nullptr && toaster->firstToast.Get() != nullptr && !toaster->firstToast->isKinematic();
}
// Both halves are needed: a board rolling off without the bottle does not count, nor does standing
// on one that is still at rest.
bool RollsOnTheSkateboard() {
    const auto* board = At<bottle::SkateboardMover>("Skateboard");
    return board != nullptr && board->moving && StandsOn("Skateboard");
}
// The cleaner is made of two pieces with solids of their own, and standing on either is accepted.
bool StandsOnTheCleaner() {
    return StandsOn("Cleaner/Body") || StandsOn("Cleaner/Body/Hand");
}
bool LightsTheLamp() {
    const auto* lamp = At<bottle::RoomLamp>("Lamp");
    return lamp != nullptr && lamp->IsOn();
}

// The condition takes no arguments and finds its objects by name on each call, so it holds no
// pointer into a scene that a later run replaces. The wording in what completes the failure
// message "the bottle never ...".
struct Case {
    LevelSimulation::ECourseKind kind;
    const char* course;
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

TEST_F(TeachingLevels, EachRecordedSolutionMeetsTheObjectItsCourseIsBuiltAround) {
    constexpr auto LEVEL = LevelSimulation::ECourseKind::Level;
    constexpr auto ROOM = LevelSimulation::ECourseKind::Room;
    // The strings must match names in three places: the course in the catalogue, its solution
    // file, and the objects that the condition looks up. Renaming a shelf in a template therefore
    // needs the same change here.
    const Case cases[] = {
        {LEVEL, "Level10", "rides the sliding shelf", [] { return StandsOn("SlidingShelf/Body"); }},
        {LEVEL, "Level11", "rides the rising shelf", [] { return StandsOn("LiftShelf/Body"); }},
        {LEVEL, "Level12", "tips the breaking shelf", TipsTheShelf},
        {LEVEL, "Level13", "sets the chair falling", SetsTheChairFalling},
        {LEVEL, "Level14", "is caught by the fan", IsCaughtByTheFan},
        {LEVEL, "Level15", "pops the toaster", PopsTheToaster},
        {LEVEL, "Level16", "rolls on the skateboard", RollsOnTheSkateboard},
        {LEVEL, "Level17", "stands on the vacuum cleaner", StandsOnTheCleaner},
        {LEVEL, "Level18", "lights the lamp", LightsTheLamp},
        {ROOM, "SlidingShelves", "rides the sliding shelf", [] { return StandsOn("SlidingShelf/Body"); }},
        {ROOM, "LiftShelves", "rides the rising shelf", [] { return StandsOn("LiftShelf/Body"); }},
        {ROOM, "TwinShelves", "stands on a twin shelf",
         [] { return StandsOn("TwinShelves/Left/Body") || StandsOn("TwinShelves/Right/Body"); }},
        {ROOM, "BrokenShelf", "tips the breaking shelf", TipsTheShelf},
        {ROOM, "ChairRoom", "sets the chair falling", SetsTheChairFalling},
        {ROOM, "FanRoom", "is caught by the fan", IsCaughtByTheFan},
        {ROOM, "ToasterRoom", "pops the toaster", PopsTheToaster},
        {ROOM, "SkateRoom", "rolls on the skateboard", RollsOnTheSkateboard},
        {ROOM, "CleanerRoom", "stands on the vacuum cleaner", StandsOnTheCleaner},
        {ROOM, "LampRoom", "lights the lamp", LightsTheLamp},
    };
    const LevelSimulation::Catalogue catalogue = LevelSimulation::GameCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.course) + " " + c.what);
        // For the first case this gives "bottle/solutions/levels/Level10.json"; a room is looked
        // for under "rooms/" instead.
        const std::string file =
            std::string("bottle/solutions/") + (c.kind == LEVEL ? "levels/" : "rooms/") + c.course + ".json";
        std::ifstream in(std::filesystem::path(MINIBOX_SOURCE_DIR) / "assets" / file);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const std::optional<bottle::BottleSolution> solution =
            bottle::BottleSolution::Parse(text.str(), file, error);
        // An unreadable solution ends the whole test here, so the courses after it are not
        // replayed. The checks after the run only record a failure and let the loop go on.
        ASSERT_TRUE(solution) << error;
        const LevelSimulation::Course* course = catalogue.Find(c.kind, c.course);
        ASSERT_NE(course, nullptr);

        // Stays -1 until the condition first holds, which keeps "never" apart from frame 0.
        long metAt = -1;
        LevelSimulation::Settings settings;
        // The taps belong to one particular run, so the replay takes over its seed and frame
        // length too; with other values the same taps could meet the room in a different state.
        settings.seed = solution->seed;
        settings.frameSeconds = solution->frameSeconds;
        // Called with the frame number during the run. Only the first frame that meets the
        // condition is kept, and the condition is not evaluated again after that. The captures are
        // by reference, which holds because the run ends within this loop pass.
        settings.observe = [&](long frame) {
            if (metAt < 0 && c.met()) {
                metAt = frame;
            }
        };
        const LevelSimulation::Result result =
            LevelSimulation(catalogue.templates, settings).Run(*course, solution->taps);
        EXPECT_EQ(result.outcome, LevelSimulation::EOutcome::Won);
        // Winning alone is not enough, since a route around the object could win too. This check
        // is needed beside the next one, because -1 would pass as being before the finish.
        EXPECT_GE(metAt, 0) << "the bottle never " << c.what;
        // Meeting the object on the finishing frame itself still counts.
        EXPECT_LE(metAt, result.finishFrame) << "before the finish";
    }
}

} // namespace
} // namespace bottle_tests
