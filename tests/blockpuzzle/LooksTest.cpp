// The puzzle drawn for real (skipped without an OpenGL display; run under Xvfb): a game in progress shows
// bright shape colours in filled cells, the dark cell shadow in empty ones, and the held shape drawn over
// the board where it would land. The frame is kept in the temp folder as minibox_puzz_look.png for a look by
// eye.
#include "PuzzWorld.h"

#include "engine/render/Bitmap.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Window.h"

#include <filesystem>

namespace {

using blockpuzzle::GameMode;
using puzz_test::PuzzWorld;

class LooksTest : public PuzzWorld {
protected:
    glm::u8vec4 PixelAt(const engine::Bitmap& shot, glm::vec2 screen) {
        return shot.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
};

TEST_F(LooksTest, AGameInProgressShowsColouredCellsShadowsAndThePreview) {
    engine::WindowDef def;
    def.width = 540;
    def.height = 960;
    def.hidden = true;
    def.vsync = false;
    def.highDpi = false;
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::Create(def, &error);
    if (!window) {
        GTEST_SKIP() << "no OpenGL display to render into (" << error << ")";
    }
    ASSERT_TRUE(engine::Renderer::Initialise(*window, &error)) << error;
    StartMode(GameMode::CLASSIC);
    SetTray({9, 3, 15});
    FillRow(7, 3);
    Cell(6, 0)->ConvertToFilledBlock(10);
    Drag(0, 2, 2, false); // hold the square over the board: the preview shows
    Step();
    const std::string path = (std::filesystem::temp_directory_path() / "minibox_puzz_look.png").string();
    engine::Renderer::RequestScreenshot(path);
    engine::Renderer::RenderFrame();
    ASSERT_EQ(engine::Renderer::ScreenshotResult().value_or("pending"), "");
    const auto shot = engine::ImageFile::Read(path, &error);
    ASSERT_TRUE(shot.has_value()) << error;
    // Screen points are from the bottom left; the bitmap's rows are from the top.
    auto at = [&](const engine::Transform& t) {
        const glm::vec2 p = Centre(t);
        return PixelAt(*shot, {p.x, static_cast<float>(shot->height()) - 1 - p.y});
    };
    const glm::u8vec4 filled = at(Cell(7, 0)->transform());
    const glm::u8vec4 empty = at(Cell(4, 6)->transform());
    const glm::u8vec4 preview = at(Cell(2, 2)->transform());
    const auto brightness = [](glm::u8vec4 c) { return c.r + c.g + c.b; };
    EXPECT_GT(brightness(filled), 300) << "a bright shape colour";
    EXPECT_LT(brightness(empty), 150) << "the dark cell shadow";
    EXPECT_GT(brightness(preview), 250) << "the held shape over its preview";
    EXPECT_EQ(Cell(2, 2)->pictureColour.a, 0.5f);
    engine::Input::InjectPointerUp(engine::Input::pointerPosition());
    StepSeconds(0.1);
    Step(3);
    engine::Renderer::RequestScreenshot(
        (std::filesystem::temp_directory_path() / "minibox_puzz_clear.png").string());
    engine::Renderer::RenderFrame();
    Play()->OnGameOver();
    StepSeconds(0.5);
    engine::Renderer::RequestScreenshot(
        (std::filesystem::temp_directory_path() / "minibox_puzz_over.png").string());
    engine::Renderer::RenderFrame();
    Click("btn-home");
    StepSeconds(1.0);
    engine::Renderer::RequestScreenshot(
        (std::filesystem::temp_directory_path() / "minibox_puzz_main.png").string());
    engine::Renderer::RenderFrame();
    engine::Renderer::Shutdown();
}

} // namespace
