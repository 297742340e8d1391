// Raycasts and overlaps with layer masks, and the event system reaching 3D colliders.
#include "engine/physics3d/Physics3DFixture.h"

#include "engine/core/Layers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"

using engine::GameObject;
using engine::Physics3D;

namespace physics3d_test {

// Places unit crates along the x axis and asks the world what a ray, a sphere or a box meets
// there. Many queries follow a change with no step between, because a query has to see the current
// positions by itself. The parameterised part moves one crate in several ways and asks the same
// three rays each time. The last test takes the longer path, from an injected pointer through the
// main camera to a component on a crate.
class Queries3D : public Physics3DTest {
public:
    /// A static unit box at x on a layer.
    GameObject* Crate(const std::string& name, float x, int layer = 0) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition({x, 0.0f, 0.0f});
        go->AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
        go->SetLayer(layer);
        return go;
    }
};

TEST_F(Queries3D, ARaycastFindsTheNearestColliderOnTheMaskAndItsSurface) {
    Crate("Near", 3.0f, 8);
    Crate("Far", 6.0f, 0);
    // The direction has length 2, yet the distance is 2.5, the crate's near face at 3 - 0.5. So
    // distances are in world units and not multiples of the direction.
    const engine::RaycastHit3D hit = Physics3D::Raycast({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);

    // The mask holds one bit per layer. Bit 0 leaves out Near on layer 8, and the ray goes on to
    // Far.
    const engine::RaycastHit3D masked =
        Physics3D::Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, INFINITY, 1u << 0);
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked.collider->gameObject().name(), "Far");
    // The nearest face is 2.5 away, so a limit of 2 ends the ray before it.
    EXPECT_FALSE(Physics3D::Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 2.0f)) << "beyond the distance";
    EXPECT_FALSE(Physics3D::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f})) << "no direction, no ray";
    EXPECT_FALSE(Physics3D::Raycast({0.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}));
}

TEST_F(Queries3D, RaycastAllListsEveryColliderNearestFirstAndSeesMovesAtOnce) {
    GameObject* a = Crate("A", 6.0f);
    Crate("B", 3.0f);
    Crate("Hidden", 9.0f, 2); // "Ignore Raycast" is left out by default
    auto hits = Physics3D::RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "B");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "A");
    // A's near face is now at 1.0, in front of B's at 2.5, so the order of the two hits must swap.
    a->transform().SetPosition({1.5f, 0.0f, 0.0f}); // no step in between
    hits = Physics3D::RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "A");
    EXPECT_NEAR(hits[0].distance, 1.0f, 1e-3f);
}

TEST_F(Queries3D, OverlapsHonourTheMaskTheTriggerSwitchAndTheShapesRotation) {
    Crate("Zero", 0.0f, 0);
    Crate("Eight", 2.0f, 8);
    GameObject* zone = Crate("Zone", 4.0f, 0);
    zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    GameObject* ball = Box("Ball", {0.0f, 3.0f, 0.0f});
    auto names = [](const std::vector<engine::Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) {
            out.push_back(c->gameObject().name());
        }
        return out;
    };
    using V = std::vector<std::string>;
    // The crates end at x = 0.5 and begin at 1.5, each 0.5 from the centre at 1. A radius of 0.6
    // reaches both and 0.4 reaches neither.
    EXPECT_EQ(names(Physics3D::OverlapSphere({1.0f, 0.0f, 0.0f}, 0.6f)), (V{"Zero", "Eight"}))
        << "creation order";
    EXPECT_EQ(names(Physics3D::OverlapSphere({1.0f, 0.0f, 0.0f}, 0.6f, 1u << 8)), (V{"Eight"}));
    EXPECT_EQ(names(Physics3D::OverlapSphere({1.0f, 0.0f, 0.0f}, 0.4f)), V{});
    EXPECT_EQ(names(Physics3D::OverlapBox({4.0f, 0.0f, 0.0f}, glm::vec3(0.2f))), (V{"Zone"}));
    // This switch applies to all queries, so it is turned back on below before the next checks.
    Physics3D::SetQueriesHitTriggers(false);
    EXPECT_EQ(names(Physics3D::OverlapBox({4.0f, 0.0f, 0.0f}, glm::vec3(0.2f))), V{});
    Physics3D::SetQueriesHitTriggers(true);
    // A thin slab between the two crates reaches both lying along x, and neither turned upright.
    const glm::vec3 slab(1.4f, 0.05f, 0.05f);
    EXPECT_EQ(names(Physics3D::OverlapBox({1.0f, 0.0f, 0.0f}, slab)), (V{"Zero", "Eight"}));
    // Turned a quarter about z, the slab's length runs along y, and its thin side is too narrow to
    // cross the gap to either crate.
    EXPECT_EQ(names(Physics3D::OverlapBox({1.0f, 0.0f, 0.0f}, slab,
                                          glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)))),
              V{});
    EXPECT_EQ(names(Physics3D::OverlapSphere({0.0f, 3.0f, 0.0f}, 0.1f)), (V{"Ball"})) << "bodies too";
    (void)ball;
}

// Static colliders keep the bounds they were placed with (steps and queries refresh only the bodies'),
// so every way furniture moves must place them again: a ray finds the crate where it went, not where it was.
class Queries3DMoves;
// One way of moving the crate from x = 3 to x = 6. The name also becomes part of the test's name,
// so it must be unique and made of letters, digits or underscores.
struct CrateMove {
    const char* name;
    bool kinematic; // the crate rides on a kinematic body
    std::function<void(Queries3DMoves&, GameObject& crate)> move;
};

class Queries3DMoves : public Queries3D, public testing::WithParamInterface<CrateMove> {};

TEST_P(Queries3DMoves, ARayFindsAMovedCrateAtItsNewPlaceAndNotAtItsOld) {
    auto* holder = GameObject::Create("Holder");
    GameObject* crate = Crate("Crate", 3.0f);
    // The parent is set with the world position kept. The holder is at the origin, so the crate's
    // local x is 3 too, which the Parent case relies on.
    crate->transform().SetParent(&holder->transform(), true);
    if (GetParam().kinematic) {
        crate->AddComponent<engine::Rigidbody>(
            engine::RigidbodyDef{.isKinematic = true, .useGravity = false});
    }
    Step(5); // quiet steps: the crate's bounds are settled where it stands
    // Confirms the old place first; without this a crate that was never found there would pass the
    // check for the old place.
    ASSERT_NEAR(Physics3D::Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}).distance, 2.5f, 1e-3f);
    GetParam().move(*this, *crate);
    const engine::RaycastHit3D along = Physics3D::Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(along) << GetParam().name;
    // The near face of a unit crate at x = 6.
    EXPECT_NEAR(along.distance, 5.5f, 1e-3f) << GetParam().name;
    // Two rays from above look at each place on its own: the old one must be empty and the new one
    // filled.
    EXPECT_FALSE(Physics3D::Raycast({3.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}))
        << GetParam().name << ": old place";
    EXPECT_TRUE(Physics3D::Raycast({6.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}))
        << GetParam().name << ": new place";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Queries3DMoves,
    testing::Values(CrateMove{"Transform", false,
                              [](Queries3DMoves&, GameObject& c) {
                                  c.transform().SetPosition({6.0f, 0.0f, 0.0f});
                              }},
                    CrateMove{"TransformThenSteps", false,
                              [](Queries3DMoves& world, GameObject& c) {
                                  c.transform().SetPosition({6.0f, 0.0f, 0.0f});
                                  world.Step(3);
                              }},
                    CrateMove{"Parent", false,
                              [](Queries3DMoves& world, GameObject& c) {
                                  // Moves only the holder. The crate keeps its local x of 3 and
                                  // ends at 3 + 3 = 6.
                                  c.transform().parent()->SetPosition({3.0f, 0.0f, 0.0f});
                                  world.Step(1);
                              }},
                    CrateMove{"Centre", false,
                              [](Queries3DMoves&, GameObject& c) {
                                  // The object stays at x = 3; only its collider shifts, to 3 + 3
                                  // = 6.
                                  c.GetComponent<engine::BoxCollider>()->SetCenter({3.0f, 0.0f, 0.0f});
                              }},
                    CrateMove{"KinematicMove", true,
                              [](Queries3DMoves& world, GameObject& c) {
                                  // MovePosition on a kinematic body is carried out by the step
                                  // that follows, so this case needs one before the rays.
                                  c.GetComponent<engine::Rigidbody>()->MovePosition({6.0f, 0.0f, 0.0f});
                                  world.Step(1);
                              }},
                    CrateMove{
                        "KinematicTrigger", true,
                        [](Queries3DMoves& world, GameObject& c) {
                            // A trigger carried by the body is an object of its own, moved after each step.
                            auto* zone = GameObject::Create("Zone", &c.transform());
                            zone->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
                            zone->AddComponent<engine::BoxCollider>(glm::vec3(1.0f))->SetIsTrigger(true);
                            // With the crate's own box off, the trigger is all the rays can hit,
                            // so a trigger left behind would show.
                            c.GetComponent<engine::BoxCollider>()->SetEnabled(false);
                            // These steps settle the trigger at the old place before the body
                            // moves.
                            world.Step(2);
                            c.GetComponent<engine::Rigidbody>()->MovePosition({6.0f, 0.0f, 0.0f});
                            world.Step(1);
                        }}),
    [](const testing::TestParamInfo<CrateMove>& move) { return std::string(move.param.name); });

// Counts the clicks that the event system delivers to its object.
struct Clicked : engine::Component, engine::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};

TEST_F(Queries3D, APointerReachesA3DColliderThroughTheMainCamera) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // Ten units back along z, so both crates are in front of the camera.
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<engine::Camera>(); // perspective, looking along +z
    auto* target = Crate("Target", 0.0f);
    auto* clicked = target->AddComponent<Clicked>();
    auto* other = Crate("Other", 3.0f);
    auto* otherClicked = other->AddComponent<Clicked>();
    Step();
    // Projecting the crate's centre gives a point that holds for any screen size.
    const glm::vec2 centre(engine::Camera::main()->WorldToScreenPoint({0.0f, 0.0f, 0.0f}));
    // Down and up at the same point make one click, which is delivered during the steps that
    // follow.
    engine::Input::InjectPointerDown(centre);
    engine::Input::InjectPointerUp(centre);
    Step(2);
    EXPECT_EQ(clicked->clicks, 1);
    EXPECT_EQ(otherClicked->clicks, 0);
    // The mirror image of the other crate's place, where nothing stands; the count must stay at
    // one.
    const glm::vec2 empty(engine::Camera::main()->WorldToScreenPoint({-3.0f, 0.0f, 0.0f}));
    engine::Input::InjectPointerDown(empty);
    engine::Input::InjectPointerUp(empty);
    Step(2);
    EXPECT_EQ(clicked->clicks, 1);
}

} // namespace physics3d_test
