/*
 * Checks the ways a picture leaves the renderer: PNG files written and read back, a screenshot
 * requested before a frame and filled by it, and the window-owning context that starts and stops
 * the renderer. The screenshot test brings up window, scene and renderer by hand, in that order,
 * and shuts the renderer down while the window still exists. The tests that open a window are
 * skipped if that fails.
 */
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "support/BlockedPath.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <filesystem>

#include <unistd.h>

namespace engine::test {
namespace {

/// A file name of this process alone: CTest runs the tests of one program in parallel processes.
std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name)).string();
}

TEST(ImageFile, WritesAPngThatReadsBackPixelForPixel) {
    // Unequal sides expose swapped width and height, and the one pixel with alpha 128 shows that
    // transparency survives the round trip.
    Bitmap image(3, 2, {10, 20, 30, 255});
    image.Set(2, 1, {200, 100, 50, 128});
    const std::string path = TempPath("minibox_image_roundtrip.png");
    std::string error;
    ASSERT_TRUE(ImageFile::WritePng(image, path, &error)) << error;
    const std::optional<Bitmap> back = ImageFile::Read(path, &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->pixels(), image.pixels());
    std::filesystem::remove(path);
}

TEST(ImageFile, FailuresNameTheFile) {
    const testing_support::BlockedPath blocked("image_file");
    const std::string shot = blocked.Below("shot.png").string();
    const std::string in = blocked.Below("in.png").string();
    std::string error;
    EXPECT_FALSE(ImageFile::WritePng(Bitmap(2, 2), shot, &error));
    EXPECT_NE(error.find(shot), std::string::npos) << error;
    EXPECT_FALSE(ImageFile::Read(in, &error).has_value());
    // The string may still hold the first message, but that names the other file, so finding this
    // path proves a new report.
    EXPECT_NE(error.find(in), std::string::npos) << error;
    // This path, unlike the two above, is an ordinary temporary one, so the refusal comes from the
    // image having no pixels.
    EXPECT_FALSE(ImageFile::WritePng(Bitmap(), TempPath("minibox_empty.png"), &error));
    EXPECT_FALSE(std::filesystem::exists(TempPath("minibox_empty.png"))) << "an empty image writes no file";
    EXPECT_TRUE(blocked.Untouched());
}

TEST(Screenshot, ARequestedScreenshotHoldsTheFrameThatWasPresented) {
    WindowDef def;
    def.width = 48;
    def.height = 32;
    def.hidden = true;
    def.vsync = false;
    def.highDpi = false;
    std::string error;
    std::unique_ptr<Window> window = Window::Create(def, &error);
    if (!window) {
        GTEST_SKIP() << "no OpenGL display to render into (" << error << "); run under Xvfb or set DISPLAY";
    }
    // This test does not use the engine fixture, so it resets the loop itself, here and again
    // after shutdown.
    PlayerLoop::Reset();
    SceneManager::SetBuildList({SceneEntry{"RenderTest", [](Scene&) {}}});
    SceneManager::LoadSceneNow(0);
    ASSERT_TRUE(Renderer::Initialise(*window, &error)) << error;
    EXPECT_FALSE(Renderer::IsNull());
    const std::string path = TempPath("minibox_screenshot.png");
    Renderer::RequestScreenshot(path);
    // The request is only noted here. The result appears once RenderFrame has drawn, which is why
    // the camera can still be added after it.
    EXPECT_FALSE(Renderer::ScreenshotResult().has_value());
    auto* camera = GameObject::Create("cam")->AddComponent<Camera>();
    camera->backgroundColour = {1.0f, 0.5f, 0.0f, 1.0f};
    camera->lens.viewportRect = {0.5f, 0.0f, 0.5f, 1.0f}; // the right half; the rest stays black
    Renderer::RenderFrame();
    ASSERT_TRUE(Renderer::ScreenshotResult().has_value());
    EXPECT_EQ(*Renderer::ScreenshotResult(), "");
    const std::optional<Bitmap> shot = ImageFile::Read(path, &error);
    ASSERT_TRUE(shot.has_value()) << error;
    // Compared with the drawable size rather than the 48 × 32 asked for, since the screenshot
    // holds the window's real pixels.
    EXPECT_EQ(shot->width(), window->DrawableSize().x);
    EXPECT_EQ(shot->height(), window->DrawableSize().y);
    EXPECT_EQ(shot->At(0, 0), (glm::u8vec4{0, 0, 0, 255}));
    // Green 0.5 × 255 = 127.5 is stored as 128. The last column lies in the camera's right half,
    // while column 0 above lies outside its viewport and stays black.
    EXPECT_EQ(shot->At(shot->width() - 1, 0), (glm::u8vec4{255, 128, 0, 255}));
    std::filesystem::remove(path);
    // Comes before the window is destroyed at the end of the scope, as the renderer was
    // initialised with it.
    Renderer::Shutdown();
    PlayerLoop::Reset();
    EXPECT_TRUE(Renderer::IsNull());
    // With the renderer gone a capture has to fail with a message that says why, instead of
    // writing a file.
    EXPECT_FALSE(Renderer::CaptureScreenshot(path, &error));
    EXPECT_NE(error.find("headless"), std::string::npos);
}

TEST(RenderContext, StartsTheRendererAndStopsItBeforeTheWindowCloses) {
    WindowDef def;
    def.width = 32;
    def.height = 48;
    def.hidden = true;
    def.vsync = false;
    std::string error;
    std::unique_ptr<RenderContext> context = RenderContext::Open(def, &error);
    if (!context) {
        GTEST_SKIP() << "cannot open a rendering window (" << error << ")";
    }
    EXPECT_FALSE(Renderer::IsNull());
    EXPECT_TRUE(PlayerLoop::HasSystem("render"));
    // The renderer takes its size from the window the context opened, with no separate call here.
    EXPECT_EQ(Renderer::ScreenSize(), context->window().DrawableSize());
    context.reset();
    EXPECT_TRUE(Renderer::IsNull());
}

} // namespace
} // namespace engine::test
