/*
 * Checks the geometry of UI rectangles: placement from anchors, pivot and offsets, following a
 * parent's resize, moves through the plain transform, reparenting, and the canvas scale for
 * different screens. The tests set properties and read the results back at once, without stepping
 * a frame, so derived sizes and positions must be current on the next read. Expected values are in
 * the parent's local space or canvas units, except for the canvas corners, which are compared with
 * screen pixels.
 */
#include "engine/ui/RectTransform.h"

#include "support/UITestScene.h"

#include <glm/gtc/epsilon.hpp>

namespace {

using testing_support::UITest;

class RectTransformTest : public UITest {};

struct PlacementCase {
    // Shown by SCOPED_TRACE, so a failure in the loop tells which case it belongs to.
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Size is the anchor span times the parent's size, plus sizeDelta. The bottom band spans 1 ×
    // 400 wide and 0 high, giving 400 × 30; its pivot sits 5 above the parent's bottom edge at
    // -100, hence a minimum y of -95.
    glm::vec2 expectedMin, expectedSize; // in the parent's local space (parent 400 × 200, centred pivot)
};

TEST_F(RectTransformTest, PlacesTheRectangleByAnchorsPivotAndOffsets) {
    const PlacementCase cases[] = {
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25},
         {100, 50}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {100, 50},
         {-190, 30},
         {100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80}, {380, 160}},
        {"bottom band, pivot bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {-200, -95}, {400, 30}},
    };
    auto* parent = Box("Parent", nullptr, {0, 0}, {400, 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* child = Box("Child", &parent->transform(), {0, 0}, {1, 1});
        auto& rt = Rect(*child);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchoredPosition);
        // The local position is the pivot's, so the rectangle's minimum is added to reach its
        // lower-left corner. For the top-left case the pivot is at (-200 + 10, 100 - 20) = (-190,
        // 80), and 50 of height below it gives (-190, 30).
        const glm::vec2 min = glm::vec2(rt.localPosition()) + rt.rect().min;
        EXPECT_NEAR(min.x, c.expectedMin.x, 1e-3f);
        EXPECT_NEAR(min.y, c.expectedMin.y, 1e-3f);
        EXPECT_NEAR(rt.size().x, c.expectedSize.x, 1e-3f);
        EXPECT_NEAR(rt.size().y, c.expectedSize.y, 1e-3f);
        engine::Destroy(child);
        // Destruction completes at the end of a frame; stepping here clears the child before the
        // next case adds its own.
        Step();
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
    auto* parent = Box("Parent", nullptr, {0, 0}, {400, 200});
    auto* child = Box("Child", &parent->transform(), {0, 0}, {0, 0});
    Rect(*child).SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, offsets are margins: 400 - 10 - 10 = 380 wide.
    // After the parent grows to 600 × 300 the margins stay and the child becomes 580 × 280.
    Rect(*child).SetOffsetMin({10, 10});
    Rect(*child).SetOffsetMax({-10, -10});
    EXPECT_NEAR(Rect(*child).size().x, 380, 1e-3f);
    Rect(*parent).SetSizeDelta({600, 300});
    EXPECT_NEAR(Rect(*child).size().x, 580, 1e-3f);
    EXPECT_NEAR(Rect(*child).size().y, 280, 1e-3f);
    EXPECT_NEAR(Rect(*child).offsetMin().x, 10, 1e-3f);
    EXPECT_NEAR(Rect(*child).offsetMax().y, -10, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheLocalPositionMovesTheAnchoredPosition) {
    auto* box = Box("Box", nullptr, {0, 0}, {100, 100});
    Rect(*box).SetAnchors({0, 1}, {0, 1});
    Rect(*box).SetAnchoredPosition({50, -50});
    const glm::vec3 before = box->transform().localPosition();
    box->transform().SetLocalPosition(before + glm::vec3(30, 0, 0)); // what a move tween does
    // The anchors did not move, so the shift of 30 goes into the anchored position: 50 + 30 = 80.
    // If it were not stored there, the resize below would place the box from the old value and
    // undo the move.
    EXPECT_NEAR(Rect(*box).anchoredPosition().x, 80, 1e-3f);
    Rect(*box).SetSizeDelta({200, 100}); // a later layout change keeps the moved place
    EXPECT_NEAR(box->transform().localPosition().x, before.x + 30, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
    auto* a = Box("A", nullptr, {-200, 0}, {300, 300});
    auto* b = Box("B", nullptr, {200, 300}, {300, 300});
    auto* child = Box("Child", &a->transform(), {10, 20}, {50, 50});
    const glm::vec3 world = child->transform().position();
    // Relative to the canvas centre the child is at (-190, 20). Keeping that place under B, at
    // (200, 300), takes an anchored position of (-390, -280).
    child->transform().SetParent(&b->transform(), true);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child->transform().position(), world, 1e-3f)));
    const glm::vec2 anchored = Rect(*child).anchoredPosition();
    // Those same numbers now apply relative to A, so the child moves in the world while its
    // anchored position stays.
    child->transform().SetParent(&a->transform(), false); // keeps the local placement instead
    EXPECT_NEAR(Rect(*child).anchoredPosition().x, anchored.x, 1e-3f);
    EXPECT_NEAR(Rect(*child).anchoredPosition().y, anchored.y, 1e-3f);
}

struct ScreenCase {
    const char* name;
    glm::ivec2 screen;
    // The geometric mean of the width ratio to 1080 and the height ratio to 1920. For 1080 × 2340
    // the ratios are 1 and about 1.219, so the scale is about 1.104.
    float expectedScale;
};

TEST_F(RectTransformTest, CanvasScalesTheReferenceScreenToEveryAspect) {
    const ScreenCase cases[] = {
        {"9:16 at reference size", {1080, 1920}, 1.0f},
        {"9:16 half size", {540, 960}, 0.5f},
        {"9:19.5", {1080, 2340}, std::sqrt(2340.0f / 1920.0f)},
        {"3:4", {1536, 2048}, std::sqrt((1536.0f / 1080.0f) * (2048.0f / 1920.0f))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Renderer::SetHeadlessScreenSize(c.screen);
        // Applies the new screen size directly, as no frame is stepped in this loop.
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f);
        // Corner 2 is the one with the largest x and y. It equals the screen size in pixels
        // because the canvas starts at the origin and its scaled size fills the screen.
        const auto corners = Rect(*canvasObject).GetWorldCorners();
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.screen.x), 0.01f); // the canvas covers the screen
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.screen.y), 0.01f);
    }
}

} // namespace
