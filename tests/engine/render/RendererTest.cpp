/*
 * Renders small scenes through the whole path from game objects and components to
 * Renderer::DrawTo, then reads the offscreen target back and probes single pixels. The GL fixture
 * builds a scene with one orthographic camera whose scale makes world positions easy to turn into
 * pixels, and its tests add sprites, meshes, text, lines, hooks or further cameras before
 * rendering. A second fixture runs without a device and checks coordinate conversion, camera
 * lookup and an empty frame. GL tests must pass the skip check before they render, since the
 * target may be null.
 */
#include "GlTestContext.h"
#include "support/BlockedPath.h"
#include "support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/render/TextRenderer.h"

#include <filesystem>

namespace engine::test {
namespace {

// Compared exactly, which works because the colours behind them use channels of 0 or 1 that turn
// into bytes without rounding. Shaded results such as the lit box are compared with a tolerance
// instead.
constexpr glm::u8vec4 BLUE{0, 0, 255, 255};
constexpr glm::u8vec4 RED{255, 0, 0, 255};
constexpr glm::u8vec4 GREEN{0, 255, 0, 255};
constexpr glm::u8vec4 WHITE{255, 255, 255, 255};

/// A scene with one orthographic camera at z = −10 looking along +z; 2 × 2 world units fill the
/// 64 × 64 target, so one unit is 32 pixels and the world origin is the target's centre.
class RendererScene : public GlTestContext {
protected:
    // Runs before the skip check in the test body, so nothing here may use the device or the
    // target: both can be null at this point.
    void SetUp() override {
        // The base fixture starts the engine, so it has to come before the scene and the camera
        // are made.
        GlTestContext::SetUp();
        // The list must be set before the load, which picks its scene by index 0. The scene's
        // builder is empty, so tests start with nothing but the camera below.
        SceneManager::SetBuildList({SceneEntry{"RenderTest", [](Scene&) {}}});
        SceneManager::LoadSceneNow(0);
        Renderer::SetHeadlessScreenSize({SIZE, SIZE});
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject().SetTag("MainCamera");
        camera->lens.projection = EProjection::Orthographic;
        // Half the visible height: 1 shows y from −1 to 1, so 64 pixels span 2 units.
        camera->lens.orthographicSize = 1.0f;
        // Blue differs from the black that Render() clears to, so a blue pixel proves that the
        // camera did its own clear.
        camera->backgroundColour = {0.0f, 0.0f, 1.0f, 1.0f};
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    }

    /// The pixel (row 0 at the top) where a world point on the z = 0 plane lands.
    static glm::ivec2 PixelOf(glm::vec2 world) {
        // World y points up and image rows run down, hence the minus: (−0.5, 0.5) lands at (16,
        // 16). The right and bottom edges of the view map to 64, one past the last pixel, so
        // probes have to stay inside them.
        return {static_cast<int>(32.0f + world.x * 32.0f), static_cast<int>(32.0f - world.y * 32.0f)};
    }
    Bitmap Render() {
        // Binds the offscreen target as well as clearing it, and resets the draw statistics, so it
        // must come before DrawTo.
        Clear({0.0f, 0.0f, 0.0f, 1.0f});
        Renderer::DrawTo({SIZE, SIZE});
        return Read();
    }
    SpriteRenderer* Sprite(const char* name, glm::vec2 at, glm::vec4 colour, int order = 0) {
        auto* sprite = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        sprite->transform().SetPosition({at, 0.0f});
        sprite->shape = ESpriteShape::Rect;
        // Half a unit is 16 pixels, so a sprite centred at pixel (16, 16) reaches from about 8 to
        // 24 and stays within its quarter of the image.
        sprite->size = {0.5f, 0.5f};
        sprite->colour = colour;
        sprite->sortingOrder = order;
        return sprite;
    }

    Camera* camera = nullptr;
};

TEST_F(RendererScene, DrawsKnownQuadsLitBoxesAndATextWhereTheCameraPutsThem) {
    GL_TEST_OR_SKIP();
    // Text needs a usable font. When the library reports a problem the test is skipped with that
    // reason rather than failing on missing ink.
    if (auto problem = Renderer::Fonts().Check()) {
        GTEST_SKIP() << *problem;
    }
    Sprite("red", {-0.5f, 0.5f}, {1, 0, 0, 1});
    // Two overlapping sprites: the higher sorting order is on top whatever the creation order.
    Sprite("green on top", {0.5f, 0.5f}, {0, 1, 0, 1}, 2);
    // Created after the green sprite at the same place but with a lower order, so drawing in
    // creation order would leave white on top.
    Sprite("white below", {0.5f, 0.5f}, {1, 1, 1, 1}, 1);
    auto* box =
        GameObject::Create("box")->AddComponent<MeshRenderer>(MeshFactory::Box(glm::vec3(0.5f)), Material{});
    box->transform().SetPosition({-0.5f, -0.5f, 0.0f});
    box->material.colour = {1.0f, 1.0f, 0.0f, 1.0f};
    auto* sun = GameObject::Create("sun")->AddComponent<Light>();
    sun->intensity = 0.5f; // along +z: the face towards the camera gets all of it
    Renderer::SetAmbient(glm::vec3(0.25f));
    auto* label = GameObject::Create("label")->AddComponent<TextRenderer>();
    label->text = "田";
    // 0.6 units is about 19 pixels. Centred near pixel (48, 48), the glyph fits inside the lower
    // right quarter that is scanned below.
    label->lineHeight = 0.6f;
    label->transform().SetPosition({0.5f, -0.5f, 0.0f});

    Bitmap image = Render();
    EXPECT_EQ(image.At(2, 2), BLUE) << "the camera clears to its background";
    EXPECT_EQ(image.At(PixelOf({-0.5f, 0.5f}).x, PixelOf({-0.5f, 0.5f}).y), RED);
    EXPECT_EQ(image.At(PixelOf({0.5f, 0.5f}).x, PixelOf({0.5f, 0.5f}).y), GREEN);
    const glm::u8vec4 lit = image.At(PixelOf({-0.5f, -0.5f}).x, PixelOf({-0.5f, -0.5f}).y);
    // Ambient 0.25 plus light 0.5 gives 0.75 of the yellow, about 191 in red and green. Blue stays
    // exactly 0 because the material has none.
    EXPECT_NEAR(lit.r, 0.75f * 255.0f, 2.0f);
    EXPECT_NEAR(lit.g, 0.75f * 255.0f, 2.0f);
    EXPECT_EQ(lit.b, 0);
    // The text's ink is white and inside its quarter of the screen.
    int ink = 0;
    // Counts pixels that are exactly white, so glyph edges blended with the blue background add
    // nothing. The threshold asks for a body of solid ink, not for a certain outline.
    for (int y = 32; y < 64; ++y) {
        for (int x = 32; x < 64; ++x) {
            ink += image.At(x, y) == WHITE ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20);
    // Describes the latest frame, so it is read before the second Render() below.
    const FrameStats stats = Renderer::LastFrameStats();
    EXPECT_EQ(stats.drawCalls, 2u) << "one instanced box, one batch for sprites and text";

    // Games recolour at run time; the next frame shows it.
    box->material.colour = {0.0f, 1.0f, 1.0f, 1.0f};
    image = Render();
    // Red was about 191 under the yellow material, and cyan has none, so 0 shows that the new
    // colour reached the frame.
    EXPECT_EQ(image.At(PixelOf({-0.5f, -0.5f}).x, PixelOf({-0.5f, -0.5f}).y).r, 0);
}

TEST_F(RendererScene, DisabledObjectsAndCulledLayersAreNotDrawn) {
    GL_TEST_OR_SKIP();
    auto* hidden = Sprite("hidden", {0.0f, 0.0f}, {1, 0, 0, 1});
    auto* culled = Sprite("culled", {0.5f, 0.5f}, {1, 0, 0, 1});
    culled->gameObject().SetLayer(5);
    // Clears bit 5 and leaves the other bits set, so the camera skips layer 5 alone. The other
    // sprite is not on that layer; its inactive object is what hides it.
    camera->cullingMask = ~(1u << 5);
    hidden->gameObject().SetActive(false);
    Bitmap image = Render();
    EXPECT_EQ(image.At(32, 32), BLUE);
    EXPECT_EQ(image.At(PixelOf({0.5f, 0.5f}).x, PixelOf({0.5f, 0.5f}).y), BLUE);
    // Shows that deactivating does not drop the sprite for good: it is drawn again in the next
    // frame without being set up anew.
    hidden->gameObject().SetActive(true);
    image = Render();
    EXPECT_EQ(image.At(32, 32), RED);
}

TEST_F(RendererScene, CamerasDrawByDepthIntoTheirViewports) {
    GL_TEST_OR_SKIP();
    // Four units exceed the two that are visible, so the red covers the whole target. Green on the
    // right can then come only from the second camera clearing over it.
    Sprite("square", {0.0f, 0.0f}, {1, 0, 0, 1})->size = {4.0f, 4.0f};
    auto* overlay = GameObject::Create("overlay")->AddComponent<Camera>();
    overlay->transform().SetPosition({0.0f, 0.0f, -10.0f});
    // Places this camera after the main one. Drawn first, its green half would be covered by the
    // main camera's clear and the red square.
    overlay->depth = 1.0f;
    overlay->backgroundColour = {0.0f, 1.0f, 0.0f, 1.0f};
    // Left edge at 0.5 and width 0.5 of 64 pixels gives columns 32 to 63, so column 10 lies
    // outside it and column 54 inside.
    overlay->lens.viewportRect = {0.5f, 0.0f, 0.5f, 1.0f}; // the right half
    overlay->cullingMask = 0;                              // draws nothing but its clear
    const Bitmap image = Render();
    EXPECT_EQ(image.At(10, 32), RED);
    EXPECT_EQ(image.At(54, 32), GREEN);
    // The second camera carries no tag and must not take over as main, though it draws last.
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(RendererScene, LinesParticlesAndSplineShapesDrawTheirGeometry) {
    GL_TEST_OR_SKIP();
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    // At y = 0.75 the line is centred on row 8, and 0.2 units make it 6.4 pixels thick, so it
    // spans about rows 5 to 11. The probe at y = 0.5 reads row 16, well clear of it.
    line->points = {{-1.0f, 0.75f, 0.0f}, {1.0f, 0.75f, 0.0f}};
    line->style.startWidth = line->style.endWidth = 0.2f;
    line->style.startColour = line->style.endColour = {1, 0, 0, 1};
    auto* particles = GameObject::Create("particles")->AddComponent<ParticleRenderer>();
    particles->particles = {{{-0.5f, -0.5f, 0.0f}, 0.4f, {0, 1, 0, 1}, 0.0f}};
    auto* shape = GameObject::Create("shape")->AddComponent<SpriteShapeRenderer>();
    // A concave "L" of straight edges; its notch stays empty.
    shape->points = {{{0.0f, -1.0f}}, {{1.0f, -1.0f}}, {{1.0f, -0.5f}},
                     {{0.5f, -0.5f}}, {{0.5f, 0.0f}},  {{0.0f, 0.0f}}};
    shape->fillColour = {1, 1, 1, 1};
    const Bitmap image = Render();
    EXPECT_EQ(image.At(32, PixelOf({0.0f, 0.75f}).y), RED);
    EXPECT_EQ(image.At(32, PixelOf({0.0f, 0.5f}).y), BLUE) << "the line is 0.2 units wide";
    EXPECT_EQ(image.At(PixelOf({-0.5f, -0.5f}).x, PixelOf({-0.5f, -0.5f}).y), GREEN);
    EXPECT_EQ(image.At(PixelOf({0.25f, -0.25f}).x, PixelOf({0.25f, -0.25f}).y), WHITE);
    EXPECT_EQ(image.At(PixelOf({0.75f, -0.75f}).x, PixelOf({0.75f, -0.75f}).y), WHITE);
    // The notch at pixel (56, 40) lies within the outline's bounding box, so a fill that ignored
    // the concave corner could paint it. The two white probes above test the upright and the foot.
    EXPECT_EQ(image.At(PixelOf({0.75f, -0.25f}).x, PixelOf({0.75f, -0.25f}).y), BLUE);
}

TEST_F(RendererScene, OverlayHooksDrawInScreenPixelsOverEveryCamera) {
    GL_TEST_OR_SKIP();
    // The hook works in pixels with y upwards: centre 8 and half size 8 cover 0 to 16 from the
    // bottom left, which are rows 48 to 63 of the image. The probe at (4, 60) is inside.
    const Renderer::HookId hook = Renderer::AddOverlayHook([](ScreenDrawList& list) {
        SpriteQuad quad;
        quad.center = {8.0f, 8.0f, 0.0f}; // bottom left corner
        quad.halfX = {8.0f, 0.0f, 0.0f};
        quad.halfY = {0.0f, 8.0f, 0.0f};
        quad.colour = {1, 1, 1, 1};
        list.AddQuad(quad);
    });
    Bitmap image = Render();
    // The image already read keeps its pixels, so removing the hook here leaves the checks on it
    // valid. The next render then shows the background in the corner again.
    Renderer::RemoveHook(hook);
    EXPECT_EQ(image.At(4, 60), WHITE);
    EXPECT_EQ(image.At(30, 30), BLUE);
    image = Render();
    EXPECT_EQ(image.At(4, 60), BLUE);
}

TEST_F(RendererScene, ASpriteMayShowAnImageFileAndABadFileIsReportedByName) {
    GL_TEST_OR_SKIP();
    Bitmap picture(2, 2, {255, 0, 0, 255});
    picture.Set(1, 0, {0, 255, 0, 255}); // top right
    const std::string path = (std::filesystem::temp_directory_path() / "minibox_sprite.png").string();
    std::string error;
    ASSERT_TRUE(ImageFile::WritePng(picture, path, &error)) << error;
    auto* sprite = Sprite("picture", {0.0f, 0.0f}, {1, 1, 1, 1});
    // Fills the whole view, so each of the four texels covers a 32 × 32 pixel quarter and the
    // probes sit away from the seams.
    sprite->size = {2.0f, 2.0f};
    ASSERT_TRUE(sprite->SetImageFile(path));
    std::vector<std::string> errors;
    // The sink holds a reference to the vector, which is declared first and therefore outlives it.
    ScopedLogSink sink([&](ELogLevel level, std::string_view text) {
        if (level == ELogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    const testing_support::BlockedPath blocked("sprite_image");
    const std::string missing = blocked.Below("picture.png").string();
    // The failed load must leave the earlier picture in place, because the render below still
    // expects its green and red.
    EXPECT_FALSE(sprite->SetImageFile(missing));
    // Exactly one error: a second report of the same failure would break this as much as silence
    // would.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(missing), std::string::npos);
    const Bitmap image = Render();
    EXPECT_EQ(image.At(48, 8), GREEN) << "the image keeps its top right corner at the top right";
    EXPECT_EQ(image.At(8, 8), RED);
    std::filesystem::remove(path);
}

/// Headless: no device, but registration and conversions behave.
class NullRenderer : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](Scene&) {}, "RenderTest");
    }
};

TEST_F(NullRenderer, ConvertsPointerPositionsWithoutAGpu) {
    // The expectations below, such as zero draw calls, hold only with no device, so the test steps
    // aside when one is current.
    if (!Renderer::IsNull()) {
        GTEST_SKIP() << "a render device is current";
    }
    Renderer::SetHeadlessScreenSize({540, 960});
    auto* camera = GameObject::Create("cam")->AddComponent<Camera>();
    camera->lens.projection = EProjection::Orthographic;
    camera->lens.orthographicSize = 5.0f;
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    // Screen y counts from the bottom, so 960 is the top edge, at world height 5 for orthographic
    // size 5. The third value is the distance from the camera: −10 + 10 puts the point on z = 0.
    const glm::vec3 top = camera->ScreenToWorldPoint({270.0f, 960.0f, 10.0f});
    EXPECT_NEAR(top.y, 5.0f, 1e-4f);
    EXPECT_NEAR(top.z, 0.0f, 1e-4f);
    // No tag is set here, so main() also finds an untagged camera while it is active. With its
    // object inactive, the last check gets null.
    EXPECT_EQ(Camera::main(), camera);
    Renderer::RenderFrame(); // draws nothing, does not crash
    EXPECT_EQ(Renderer::LastFrameStats().drawCalls, 0u);
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace engine::test
