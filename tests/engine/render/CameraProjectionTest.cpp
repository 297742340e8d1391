/*
 * Checks that the camera's conversions between screen pixels, world points, rays and clip space
 * agree with each other and with values worked out by hand. The parameterised tests run each
 * camera in a shared list through round trips, in both directions, and through the centre of its
 * viewport. The single tests then fix what a round trip can't show, such as scale, the direction
 * of the axes and the match with the projection matrix. Each test builds a view matrix from a
 * position and rotation and passes it to the lens together with the screen size.
 */
#include "engine/render/CameraProjection.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// A portrait screen in pixels, with an aspect of 540 / 960 = 0.5625.
constexpr glm::vec2 SCREEN{540.0f, 960.0f};

struct CameraCase {
    std::string name;
    CameraProjection lens;
    glm::vec3 position;
    glm::vec3 eulerDegrees;
};

// Both the field of view and the orthographic size are filled in whatever the kind. Later tests
// rely on the numbers: half of 50° gives the tan 25° check, and 7.5 is half the visible height.
CameraProjection Lens(EProjection kind, glm::vec4 viewport = {0.0f, 0.0f, 1.0f, 1.0f}) {
    CameraProjection lens;
    lens.projection = kind;
    lens.fieldOfView = 50.0f;
    lens.orthographicSize = 7.5f;
    lens.viewportRect = viewport;
    return lens;
}

std::vector<CameraCase> Cameras() {
    return {
        {"OrthographicAtTheOrigin", Lens(EProjection::Orthographic), {0, 0, -10}, {0, 0, 0}},
        {"OrthographicRotatedAndMoved", Lens(EProjection::Orthographic), {3, -2, 5}, {10, 35, 20}},
        {"OrthographicInAViewport",
         Lens(EProjection::Orthographic, {0.25f, 0.1f, 0.5f, 0.6f}),
         {1, 2, -4},
         {0, 0, 0}},
        {"PerspectiveAtTheOrigin", Lens(EProjection::Perspective), {0, 0, -10}, {0, 0, 0}},
        {"PerspectiveLookingDown", Lens(EProjection::Perspective), {0, 8, -6}, {45, 0, 0}},
        {"PerspectiveInAViewport",
         Lens(EProjection::Perspective, {0.5f, 0.5f, 0.5f, 0.5f}),
         {-3, 1, 2},
         {5, -60, 0}},
    };
}

glm::mat4 ViewOf(const CameraCase& c) {
    // glm builds the quaternion from Euler angles in radians, so the degrees in the table have to
    // be converted first.
    return CameraProjection::ViewMatrix(c.position, glm::quat(glm::radians(c.eulerDegrees)));
}

class CameraConversions : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraConversions, ScreenToWorldAndBackReturnsTheSamePixel) {
    const CameraCase& c = GetParam();
    const glm::mat4 view = ViewOf(c);
    // The third component is a depth in front of the camera, not a pixel. Pixel (0, 0) is outside
    // both of the smaller viewports, one of which starts at (135, 96), so the conversion must also
    // hold beyond the viewport's edges.
    for (const glm::vec3 screen :
         {glm::vec3{0, 0, 1}, glm::vec3{270, 480, 10}, glm::vec3{539, 959, 3.5f}, glm::vec3{100, 800, 42}}) {
        const glm::vec3 world = c.lens.ScreenToWorld(screen, view, SCREEN);
        const glm::vec3 back = c.lens.WorldToScreen(world, view, SCREEN);
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        EXPECT_NEAR(back.z, screen.z, 1e-3f);
    }
}

TEST_P(CameraConversions, WorldToScreenAndBackReturnsTheSamePoint) {
    const CameraCase& c = GetParam();
    const glm::mat4 view = ViewOf(c);
    const glm::quat rotation = glm::quat(glm::radians(c.eulerDegrees));
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    for (const glm::vec3 offset : {glm::vec3{0, 0, 5}, glm::vec3{1, -1, 8}, glm::vec3{-2, 3, 20}}) {
        // Offsets are given in the camera's own axes, with +z ahead, so each point is in front of
        // the camera however it is turned.
        const glm::vec3 world = c.position + rotation * offset;
        const glm::vec3 screen = c.lens.WorldToScreen(world, view, SCREEN);
        // Screen z is the depth along the forward axis, not the straight distance: the offset (1,
        // -1, 8) has to give 8, although it is about 8.12 away.
        EXPECT_NEAR(screen.z, glm::dot(world - c.position, forward), 1e-3f);
        const glm::vec3 back = c.lens.ScreenToWorld(screen, view, SCREEN);
        EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
    }
}

TEST_P(CameraConversions, TheViewportCentreLiesOnTheForwardAxis) {
    const CameraCase& c = GetParam();
    const glm::vec4 viewport = c.lens.PixelViewport(SCREEN);
    // The pixel viewport holds x, y, width and height. The rectangle (0.5, 0.5, 0.5, 0.5) becomes
    // (270, 480, 270, 480), with its centre at (405, 720).
    const glm::vec2 centre{viewport.x + viewport.z * 0.5f, viewport.y + viewport.w * 0.5f};
    const glm::vec3 world = c.lens.ScreenToWorld({centre, 6.0f}, ViewOf(c), SCREEN);
    const glm::vec3 expected = c.position + glm::quat(glm::radians(c.eulerDegrees)) * glm::vec3(0, 0, 6);
    EXPECT_NEAR(glm::distance(world, expected), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Render, CameraConversions, ::testing::ValuesIn(Cameras()),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(CameraProjection, OrthographicSizeIsHalfTheVisibleHeightWithXToTheRight) {
    const CameraProjection lens = Lens(EProjection::Orthographic);
    // glm's constructor takes w first, so (1, 0, 0, 0) is the identity rotation.
    const glm::mat4 view = CameraProjection::ViewMatrix({2, 1, -10}, glm::quat(1, 0, 0, 0));
    // Top right corner of the screen: y = 1 + 7.5, x = 2 + 7.5 × 540 / 960.
    const glm::vec3 corner = lens.ScreenToWorld({540, 960, 10}, view, SCREEN);
    EXPECT_NEAR(corner.x, 2.0f + 7.5f * 540.0f / 960.0f, 1e-4f);
    EXPECT_NEAR(corner.y, 8.5f, 1e-4f);
    EXPECT_NEAR(corner.z, 0.0f, 1e-4f);
    const glm::vec3 bottomLeft = lens.ScreenToWorld({0, 0, 10}, view, SCREEN);
    // The bottom edge is 1 - 7.5, so screen y grows upwards from the bottom of the screen.
    EXPECT_NEAR(bottomLeft.y, -6.5f, 1e-4f);
}

TEST(CameraProjection, PerspectiveSpreadsWithDistanceAndRaysPassThroughThePixel) {
    const CameraProjection lens = Lens(EProjection::Perspective);
    const glm::mat4 view = CameraProjection::ViewMatrix({0, 0, 0}, glm::quat(1, 0, 0, 0));
    const glm::vec3 nearTop = lens.ScreenToWorld({270, 960, 1}, view, SCREEN);
    const glm::vec3 farTop = lens.ScreenToWorld({270, 960, 4}, view, SCREEN);
    // The field of view is vertical: the top edge is 25° above the axis, at about 0.466 for a
    // depth of 1 and 1.865 for a depth of 4.
    EXPECT_NEAR(nearTop.y, std::tan(glm::radians(25.0f)), 1e-4f);
    EXPECT_NEAR(farTop.y, 4.0f * nearTop.y, 1e-4f);
    const Ray ray = lens.ScreenPointToRay({400, 700}, view, SCREEN);
    // Any point along the ray must project to the same pixel. Its depth isn't compared, because 10
    // units along a slanted ray is less than 10 units of depth.
    const glm::vec3 alongRay = ray.origin + ray.direction * 10.0f;
    const glm::vec3 pixel = lens.WorldToScreen(alongRay, view, SCREEN);
    EXPECT_NEAR(pixel.x, 400.0f, 1e-2f);
    EXPECT_NEAR(pixel.y, 700.0f, 1e-2f);
}

TEST(CameraProjection, TheProjectionMatrixAgreesWithWorldToScreen) {
    for (const EProjection kind : {EProjection::Orthographic, EProjection::Perspective}) {
        const CameraProjection lens = Lens(kind);
        const glm::mat4 view =
            CameraProjection::ViewMatrix({1, 2, -3}, glm::quat(glm::radians(glm::vec3(10, 20, 0))));
        const glm::vec3 world{1.5f, 2.5f, 4.0f};
        const glm::vec4 clip = lens.ProjectionMatrix(lens.Aspect(SCREEN)) * view * glm::vec4(world, 1.0f);
        // The division by w matters for perspective, where w varies with depth; for the
        // orthographic lens it is 1.
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec3 screen = lens.WorldToScreen(world, view, SCREEN);
        // Maps -1..1 to 0..540, and y likewise to 0..960 without a flip. This simple form is
        // enough because the lens covers the full screen.
        EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * SCREEN.x, screen.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1.0f) * 0.5f * SCREEN.y, screen.y, 1e-2f);
    }
}

} // namespace
} // namespace engine::test
