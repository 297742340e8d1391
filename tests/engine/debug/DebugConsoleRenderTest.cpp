#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/OptionsContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace engine::test {
namespace {

/// The back buffer after one frame of the player loop, read before it is presented.
std::optional<Bitmap> FrameAfterRun() {
    PlayerLoop::RunFrame(1.0f / 60.0f);
    const std::string path =
        (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-console.png")).string();
    std::string error;
    if (!Renderer::CaptureScreenshot(path, &error)) {
        ADD_FAILURE() << error;
        return std::nullopt;
    }
    std::optional<Bitmap> shot = ImageFile::Read(path, &error);
    std::filesystem::remove(path);
    return shot;
}

// The console draws over the game's frame in the window (after the renderer), and only while open.
TEST(DebugConsoleRender, DrawsOverTheGameFrameOnlyWhileOpen) {
    WindowDef def;
    def.width = 240;
    def.height = 240;
    def.hidden = true;
    def.vsync = false;
    def.highDpi = false;
    std::string error;
    PlayerLoop::Reset();
    std::unique_ptr<RenderContext> context = RenderContext::Open(def, &error);
    if (!context) {
        GTEST_SKIP() << "cannot open a rendering window (" << error << "); run under Xvfb or set DISPLAY";
    }
    ASSERT_TRUE(DebugConsole::Attach(context->window(), &error)) << error;
    EXPECT_TRUE(PlayerLoop::HasSystem("debug-console"));
    OptionsContainer options;
    options.AddAction("Go", "Utilities", "Go", [] {});
    DebugConsole::SetOptions(&options);
    SceneManager::SetBuildList({SceneEntry{"ConsoleTest", [](Scene&) {
                                               auto* camera =
                                                   GameObject::Create("cam")->AddComponent<Camera>();
                                               camera->backgroundColour = {1.0f, 1.0f, 1.0f, 1.0f};
                                           }}});
    SceneManager::LoadSceneNow(0);

    const std::optional<Bitmap> closed = FrameAfterRun();
    DebugConsole::SetOpen(true);
    const std::optional<Bitmap> open = FrameAfterRun();
    ASSERT_TRUE(closed && open);
    // Inside the console's window (it opens at the top left), the white game frame is covered.
    const int x = 60;
    const int y = 60;
    EXPECT_EQ(closed->At(x, y), (glm::u8vec4{255, 255, 255, 255}));
    EXPECT_NE(open->At(x, y), (glm::u8vec4{255, 255, 255, 255}));

    DebugConsole::Detach();
    EXPECT_FALSE(PlayerLoop::HasSystem("debug-console"));
    PlayerLoop::Reset();
    context.reset();
}

} // namespace
} // namespace engine::test
