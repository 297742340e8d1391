// Colliders: their shapes as Box2D sees them (scale, offset, outlines), and where their fixtures live.
#include "engine/physics2d/Physics2DFixture.h"

#include "engine/physics2d/ChainCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/PolygonDecomposition2D.h"

#include <gmock/gmock.h>

#include <cmath>

using engine::GameObject;
using physics2d_test::Physics2DTest;
using physics2d_test::Pos;

namespace {

// Adds nothing to the shared physics fixture; its name groups the tests below.
class Collider2DShapes : public Physics2DTest {};

struct ScaleCase {
    glm::vec3 scale;
    float restingHeight; // the circle's scaled radius over a floor at y = 0
};

// A ball has a radius of 0.5 at scale 1, and its centre comes to rest one scaled radius above the
// floor: scale 2 gives 0.5 * 2 = 1.0. The last row scales x alone and still expects 1.0, because a
// circle cannot become an ellipse.
TEST_F(Collider2DShapes, ScaledCirclesCollideAtTheirScaledRadius) {
    const std::vector<ScaleCase> cases = {
        {glm::vec3(1.0f), 0.5f},
        {glm::vec3(2.0f), 1.0f},
        {glm::vec3(0.5f), 0.25f},
        {glm::vec3(2.0f, 1.0f, 1.0f), 1.0f}, // a non-uniform scale takes the larger axis
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restingHeight);
        // Each row gets a world of its own, without the floor and ball of the row before. The
        // order keeps the calls paired: the framework's SetUp is closed here, and its final
        // TearDown closes the last SetUp.
        TearDown();
        SetUp();
        Ground();
        GameObject* ball = Ball("Ball", {0.0f, 3.0f});
        ball->transform().SetLocalScale(c.scale);
        // The fall of about 2.5 units takes some 0.7 s, which leaves the ball more than a second
        // to settle.
        StepSeconds(2.0);
        EXPECT_NEAR(Pos(ball).y, c.restingHeight, 0.015f);
    }
}

// The radii are 0.5 * 1.6 = 0.8 and 0.5 * 0.4 = 0.2, so the centres must be 1.0 apart at first
// touch. They start 4 apart and close at 2 units per second, which takes about 1.5 s.
TEST_F(Collider2DShapes, ScaledCirclesTouchEachOtherAtTheSumOfTheirScaledRadii) {
    // Two pieces side by side without gravity, pushed together: they stop at the sum of the scaled radii.
    engine::Physics2D::SetGravity({0.0f, 0.0f});
    GameObject* a = Ball("A", {-2.0f, 0.0f});
    GameObject* b = Ball("B", {2.0f, 0.0f});
    a->transform().SetLocalScale(glm::vec3(1.6f)); // radius 0.8
    b->transform().SetLocalScale(glm::vec3(0.4f)); // radius 0.2
    a->GetComponent<engine::Rigidbody2D>()->SetVelocity({1.0f, 0.0f});
    b->GetComponent<engine::Rigidbody2D>()->SetVelocity({-1.0f, 0.0f});
    // Has to come before the loop, which ends on the notes this log gathers. One side is enough to
    // find the moment of touch.
    Log(a);
    int steps = 0;
    // The limit of 200 keeps the test from hanging if the balls never meet; the assert below then
    // reports it.
    while (Count("A", "CollisionEnter", "B") == 0 && steps++ < 200) {
        Step();
    }
    ASSERT_EQ(Count("A", "CollisionEnter", "B"), 1);
    EXPECT_NEAR(Pos(b).x - Pos(a).x, 1.0f, 0.05f);
}

// A circle of radius 0 leaves the collider in place with no shapes. Scale changes are picked up by
// a step, which is why each one is followed by Step before the count is read.
TEST_F(Collider2DShapes, AZeroScaleHasNoShapeUntilItGrows) {
    GameObject* ball = Ball("Ball", {0.0f, 0.0f});
    ball->transform().SetLocalScale(glm::vec3(0.0f));
    auto* collider = ball->GetComponent<engine::Collider2D>();
    Step();
    EXPECT_EQ(collider->shapeCount(), 0);
    ball->transform().SetLocalScale(glm::vec3(1.0f));
    Step();
    EXPECT_EQ(collider->shapeCount(), 1);
}

// The turn of 90 degrees maps the offset (1, 0) to (0, 1), which is added to the position (1, 1)
// and gives the centre (1, 2). The same turn swaps the sides, so a box of 2 by 0.5 has bounds of
// 0.5 by 2.
TEST_F(Collider2DShapes, OffsetAndRotationPlaceABoxOnItsObject) {
    auto* go = GameObject::Create("Box");
    go->transform().SetPosition({1.0f, 1.0f, 0.0f});
    go->transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    auto* box = go->AddComponent<engine::BoxCollider2D>(glm::vec2(2.0f, 0.5f));
    box->SetOffset({1.0f, 0.0f}); // one unit along the object's x axis, which points up after the turn
    Step();
    const engine::Bounds2D b = box->bounds();
    EXPECT_NEAR(b.center().x, 1.0f, 0.02f);
    EXPECT_NEAR(b.center().y, 2.0f, 0.02f);
    EXPECT_NEAR(b.size().x, 0.5f, 0.05f) << "the long side now runs along y";
    EXPECT_NEAR(b.size().y, 2.0f, 0.05f);
}

TEST_F(Collider2DShapes, AColliderWithoutARigidbodyIsStaticAndFollowsItsTransform) {
    GameObject* ground = Ground(0.0f, 4.0f);
    GameObject* ball = Ball("Ball", {0.0f, 0.5f});
    StepSeconds(0.5);
    EXPECT_EQ(ground->GetComponent<engine::Collider2D>()->attachedRigidbody(), nullptr);
    StepSeconds(1.0); // long enough for the ball to fall asleep
    // The point of the test is that a moved static collider wakes what rests on it, so the ball
    // has to be asleep first.
    ASSERT_FALSE(ball->GetComponent<engine::Rigidbody2D>()->IsAwake());
    ground->transform().SetPosition({0.0f, -0.2f, 0.0f}); // lift the floor a little into the resting ball
    StepSeconds(0.5);
    // The ground's centre lies 0.5 below its top, so moving it from y = -0.5 to -0.2 raises the
    // top to 0.3, and the ball rests at 0.3 + 0.5 = 0.8.
    EXPECT_NEAR(Pos(ball).y, 0.8f, 0.02f) << "the sleeping ball woke and was pushed up";
}

TEST_F(Collider2DShapes, ABodyRestingOnADestroyedFloorFallsInTheSameFrame) {
    GameObject* floor = Ground(0.0f, 4.0f);
    GameObject* ball = Ball("Ball", {0.0f, 0.5f});
    StepSeconds(1.0);
    ASSERT_FALSE(ball->GetComponent<engine::Rigidbody2D>()->IsAwake());
    // Destroyed in the first of five fixed steps of one frame: the floor is freed at the end of the
    // frame, but it must stop holding the ball from the next step on.
    dt = 0.1f;
    floor->AddComponent<physics2d_test::FixedHook>([floor] { engine::Destroy(floor); });
    Step(); // the hook starts; its first FixedUpdate comes with the next frame
    // Taken after the frame in which the hook only starts, so the floor still stands at this
    // point.
    const float resting = Pos(ball).y;
    Step();
    // Four free steps of 0.02 s fall about 0.04, well over the 0.003 asked for. A floor that held
    // the ball until the end of the frame would leave no drop at all.
    EXPECT_LT(Pos(ball).y, resting - 0.003f) << "fell for the four steps after the destroy";
}

// Needs no physics world, since it works on plain outlines. A simple outline of n points splits
// into n - 2 triangles, so the L with 6 points gives 4 and the U with 8 gives 6. Equal area then
// rules out triangles that overlap or cover a notch.
TEST(PolygonDecomposition, CutsConcaveOutlinesIntoTrianglesOfTheSameArea) {
    const std::vector<std::vector<glm::vec2>> outlines = {
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},                 // an L
        {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, // a U
        {{0, 2}, {0, 0}, {1, 1}, {2, 0}, {2, 2}},                         // clockwise, with a notch
    };
    for (const auto& outline : outlines) {
        const auto triangles = engine::Triangulate(outline);
        EXPECT_EQ(triangles.size(), outline.size() - 2);
        float area = 0;
        for (const auto& t : triangles) {
            const float a2 = engine::SignedArea2({t[0], t[1], t[2]});
            EXPECT_GT(a2, 0.0f) << "counter-clockwise triangles";
            area += a2;
        }
        // The third outline runs clockwise and has a negative signed area, hence the absolute
        // value; its triangles must still come out counter-clockwise.
        EXPECT_NEAR(area, std::abs(engine::SignedArea2(outline)), 1e-4f);
    }
}

// The notch spans x from -1 to 1 with its floor at y = 1, so a ball of radius 0.5 rests at 1.5.
// Had the outline been closed over to its convex hull, the ball would stop on top at 2.5.
TEST_F(Collider2DShapes, AConcavePolygonHoldsABallInItsNotch) {
    auto* cup = GameObject::Create("Cup");
    cup->AddComponent<engine::PolygonCollider2D>(
        std::vector<glm::vec2>{{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}});
    GameObject* ball = Ball("Ball", {0.0f, 3.0f});
    StepSeconds(2.0);
    EXPECT_GT(cup->GetComponent<engine::Collider2D>()->shapeCount(), 1);
    EXPECT_NEAR(Pos(ball).y, 1.5f, 0.02f) << "rests on the notch's floor";
    EXPECT_NEAR(Pos(ball).x, 0.0f, 0.02f);
}

// Each ball starts 2 units away at 3 units per second and touches the line after about 0.5 s. Both
// aim at x = 0, the inner point where two segments join, so the joint is covered as well.
TEST_F(Collider2DShapes, AnEdgeCollidesFromBothSides) {
    engine::Physics2D::SetGravity({0.0f, 0.0f});
    auto* line = GameObject::Create("Line");
    line->AddComponent<engine::EdgeCollider2D>(std::vector<glm::vec2>{{-3, 0}, {0, 0.0f}, {3, 0}});
    GameObject* above = Ball("Above", {0.0f, 2.0f});
    GameObject* below = Ball("Below", {0.0f, -2.0f});
    above->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, -3.0f});
    below->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 3.0f});
    StepSeconds(2.0);
    EXPECT_GT(Pos(above).y, 0.4f);
    EXPECT_LT(Pos(below).y, -0.4f);
}

// The points run up the left side, along the top and down the right side, which is clockwise. The
// loop must hold the ball on its inside in this winding too.
TEST_F(Collider2DShapes, AClockwiseChainLoopKeepsABallInside) {
    auto* box = GameObject::Create("Box");
    // The final true closes the outline with the edge from (2, -2) back to (-2, -2). That edge is
    // the floor, on which the ball rests at -2 + 0.5 = -1.5.
    box->AddComponent<engine::ChainCollider2D>(std::vector<glm::vec2>{{-2, -2}, {-2, 2}, {2, 2}, {2, -2}},
                                               true);
    GameObject* ball = Ball("Ball", {0.0f, 0.0f});
    ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({5.0f, 3.0f});
    StepSeconds(3.0);
    EXPECT_LT(std::abs(Pos(ball).x), 2.0f);
    EXPECT_NEAR(Pos(ball).y, -1.5f, 0.05f) << "resting on the loop's floor";
}

// One row of the size table: `set` puts a collider on the given object and sizes it, and `warning`
// is a part of the line that must be logged.
struct SizeCase {
    const char* what;
    std::function<void(GameObject&)> set;
    const char* warning; // "" when the size is a right one
};

// Zero is the border: a zero radius and a flat box pass without a word, while a negative or NaN
// value is reported. For a box one negative side is enough.
TEST_F(Collider2DShapes, ANegativeSizeIsWarnedAboutWithItsFix) {
    const std::vector<SizeCase> cases = {
        {"negative radius",
         [](GameObject& go) { go.AddComponent<engine::CircleCollider2D>()->SetRadius(-1.0f); },
         "CircleCollider2D on 'Piece': radius -1 is negative or NaN"},
        {"NaN radius",
         [](GameObject& go) { go.AddComponent<engine::CircleCollider2D>()->SetRadius(std::nanf("")); },
         "give a radius of 0 or more"},
        {"box with one negative side",
         [](GameObject& go) {
             go.AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, -1.0f});
         },
         "mirror the object with a negative transform scale instead"},
        {"zero radius", [](GameObject& go) { go.AddComponent<engine::CircleCollider2D>()->SetRadius(0.0f); },
         ""},
        {"flat box",
         [](GameObject& go) {
             go.AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 0.0f});
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the lines of the row before, so the counts below belong to this row alone.
        ClearLog();
        GameObject* piece = GameObject::Create("Piece");
        c.set(*piece);
        Step();
        if (*c.warning == '\0') {
            EXPECT_EQ(CountLogsContaining("Collider2D on"), 0);
        } else {
            // Exactly one line, although the size is set and then a step runs: the step must not
            // repeat the warning.
            EXPECT_EQ(CountLogsContaining(c.warning), 1);
        }
        // The destruction is carried out by the step after it, so the next "Piece" starts alone.
        engine::Destroy(piece);
        Step();
    }
}

} // namespace
