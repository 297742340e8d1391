// A world whose bodies all sleep skips its sync and its write-back while nothing changes: every change code
// makes to such a world must still reach Box2D at the next step.
#include "engine/physics2d/Physics2DFixture.h"

#include <gmock/gmock.h>

using engine::GameObject;
using engine::Rigidbody2D;
using physics2d_test::Physics2DTest;
using physics2d_test::Pos;

namespace {

class RestingWorld : public Physics2DTest {
public:
    /// A ball asleep on the ground, and the world left alone long enough to skip its syncs.
    void Settle() {
        // The ground's top is at y 0, so the ball of radius 0.5 drops 0.1 and comes to rest with
        // its centre at 0.5, the height the cases start from.
        ground = Ground();
        ball = Ball("Ball", {0.0f, 0.6f});
        body = ball->GetComponent<Rigidbody2D>();
        StepSeconds(2.0);
        ASSERT_FALSE(body->IsAwake());
        Step(3);
    }
    // Public because the functions of the cases reach these through a RestingWorld reference
    // rather than as members.
    GameObject* ground = nullptr;
    GameObject* ball = nullptr;
    Rigidbody2D* body = nullptr;
};

// One row of the table: change acts on a settled, sleeping world, and check reads where the ball
// ended up.
struct RestingChange {
    const char* name;
    std::function<void(RestingWorld&)> change;
    std::function<void(RestingWorld&)> check; // after one second of steps
};

TEST_F(RestingWorld, EveryChangeByCodeReachesTheSleepingWorld) {
    using engine::CircleCollider2D;
    // A ball that loses its support falls about 5 units in the second that follows, from 0.5 to
    // -4.5, so the limit of -1 leaves no doubt. A ball that still rests ends where its circle
    // touches y 0: with radius 1, its centre is at 1.
    const std::vector<RestingChange> cases = {
        {"a collider grown lifts its body",
         [](RestingWorld& t) { t.ball->GetComponent<CircleCollider2D>()->SetRadius(1.0f); },
         [](RestingWorld& t) { EXPECT_NEAR(Pos(t.ball).y, 1.0f, 0.02f); }},
        {"a collider's offset moves the body against it",
         [](RestingWorld& t) {
             // The circle now sits one unit above the body. It comes to rest with its own centre
             // at 0.5, which puts the body at 0.5 - 1 = -0.5.
             t.ball->GetComponent<CircleCollider2D>()->SetOffset({0.0f, 1.0f});
         },
         [](RestingWorld& t) { EXPECT_NEAR(Pos(t.ball).y, -0.5f, 0.02f); }},
        {"a collider turned into a trigger falls through the ground",
         [](RestingWorld& t) { t.ball->GetComponent<CircleCollider2D>()->SetIsTrigger(true); },
         [](RestingWorld& t) { EXPECT_LT(Pos(t.ball).y, -1.0f); }},
        {"the ground switched off lets the ball fall",
         [](RestingWorld& t) { t.ground->GetComponent<engine::BoxCollider2D>()->SetEnabled(false); },
         [](RestingWorld& t) { EXPECT_LT(Pos(t.ball).y, -1.0f); }},
        {"the ground destroyed lets the ball fall", [](RestingWorld& t) { engine::Destroy(t.ground); },
         [](RestingWorld& t) { EXPECT_LT(Pos(t.ball).y, -1.0f); }},
        {"a layer that ignores the ground lets the ball fall",
         [](RestingWorld& t) {
             // The rule alone changes nothing for the pair, since the ball joins layer 8 only on
             // the next line; the ground keeps layer 0.
             engine::Physics2D::IgnoreLayerCollision(8, 0);
             t.ball->SetLayer(8);
         },
         [](RestingWorld& t) { EXPECT_LT(Pos(t.ball).y, -1.0f); }},
        {"the transform moved by code teleports the body, which falls back",
         [](RestingWorld& t) {
             // Still above the ground, which reaches 20 units to each side. The fall of 2.5 units
             // takes about 0.71 s, so the ball has landed when the check runs.
             t.ball->transform().SetPosition({4.0f, 3.0f, 0.0f});
         },
         [](RestingWorld& t) {
             EXPECT_NEAR(Pos(t.ball).x, 4.0f, 1e-3f);
             EXPECT_NEAR(Pos(t.ball).y, 0.5f, 0.02f);
         }},
        {"a move asked for reaches its target",
         [](RestingWorld& t) {
             // The target keeps the resting height of 0.5, so the move is purely sideways and
             // neither lifts the ball nor presses it into the ground.
             t.body->MovePosition({2.0f, 0.5f});
         },
         [](RestingWorld& t) { EXPECT_NEAR(Pos(t.ball).x, 2.0f, 0.02f); }},
    };
    for (const RestingChange& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new scene and default settings, because the settings are static: a
        // layer pair ignored in one case would otherwise let the ball fall through the ground in
        // the next.
        LoadScene([](engine::Scene&) {});
        engine::Physics2D::ResetSettings();
        Settle();
        // Compared exactly: once write-backs are skipped, even a small remainder between body and
        // transform would stay there, and could pass for a move made by code.
        EXPECT_EQ(Pos(ball), body->position()) << "the pose the ball fell asleep in is on its transform";
        c.change(*this);
        StepSeconds(1.0);
        c.check(*this);
    }
}

} // namespace
