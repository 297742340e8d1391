// The puzzle's looks. Drawn for real (skipped without an OpenGL display; run under Xvfb): a game in progress
// shows bright shape colours in filled cells, the dark cell shadow in empty ones, and the held shape drawn
// over the board where it would land; the frame is kept in the temp folder as minibox_puzz_look.png for a
// look by eye. Laid out on the phone shapes the game ships for, in each language: every label fits its box
// and its button, nothing runs off the screen, buttons never overlap, the switches' knobs show their state
// and an English screen shows no Chinese.
#include "PuzzWorld.h"

#include "blockpuzzle/GameOver.h"
#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/SwitchLook.h"

#include "engine/render/Bitmap.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Window.h"

#include <filesystem>
#include <functional>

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

struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool Overlaps(const Box& o) const {
        return min.x < o.max.x - 0.5f && o.min.x < max.x - 0.5f && min.y < o.max.y - 0.5f &&
               o.min.y < max.y - 0.5f;
    }
    bool Inside(const Box& o) const {
        return min.x >= o.min.x - 0.5f && min.y >= o.min.y - 0.5f && max.x <= o.max.x + 0.5f &&
               max.y <= o.max.y + 0.5f;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.min.x << ", " << b.min.y << ")-(" << b.max.x << ", " << b.max.y << ")";
}

/// A local rectangle of t in screen points (the windows are never turned, only moved and scaled).
Box OnScreen(const engine::RectTransform& t, glm::vec2 min, glm::vec2 max) {
    const glm::mat4& m = t.LocalToWorld();
    const glm::vec3 a = m * glm::vec4(min, 0.0f, 1.0f);
    const glm::vec3 b = m * glm::vec4(max, 0.0f, 1.0f);
    return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
}

Box RectOnScreen(const engine::GameObject& object) {
    const auto& t = engine::UIBuilder::Rect(const_cast<engine::GameObject&>(object));
    const engine::UIRect r = t.rect();
    return OnScreen(t, r.min, r.max());
}

/// Where a label's laid-out text lands: placed in its rectangle by its alignment, as the text draws.
Box TextOnScreen(const engine::Text& text) {
    const engine::RectTransform& t = text.rectTransform();
    const engine::UIRect r = t.rect();
    const glm::vec2 size = text.PreferredSize();
    const int column = static_cast<int>(text.alignment) % 3;
    float left = r.min.x;
    if (!text.wrap) {
        left = column == 0 ? r.min.x : column == 2 ? r.max().x - size.x : r.center().x - size.x * 0.5f;
    }
    const float right = text.wrap ? std::max(left + size.x, r.max().x) : left + size.x;
    const float middle = r.center().y;
    return OnScreen(t, {left, middle - size.y * 0.5f}, {right, middle + size.y * 0.5f});
}

/// True when the UTF-8 text holds a character from the CJK blocks (U+3000 and up to the Hangul start,
/// and the full-width forms).
bool HasChinese(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xE3 && lead <= 0xE9) {
            return true;
        }
        if (lead == 0xEF && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xBC) {
            return true;
        }
    }
    return false;
}

void Visit(engine::Transform& t, const std::function<void(engine::GameObject&)>& visit) {
    if (!t.gameObject().activeSelf()) {
        return;
    }
    visit(t.gameObject());
    for (engine::Transform* child : t.children()) {
        Visit(*child, visit);
    }
}

class WindowLayoutTest : public PuzzWorld {
protected:
    glm::vec2 screen{1080, 1920};
    bool english = false;

    /// Checks the open window: labels inside their boxes, their buttons and the screen; buttons apart and on
    /// the screen; no Chinese in English.
    void CheckWindow(const std::string& name) {
        SCOPED_TRACE(name);
        engine::GameObject* root = Find(name);
        ASSERT_NE(root, nullptr);
        const Box screenBox{{0, 0}, screen};
        std::vector<std::pair<std::string, Box>> buttons;
        Visit(root->transform(), [&](engine::GameObject& object) {
            if (object.GetComponent<engine::Button>() != nullptr) {
                const Box box = RectOnScreen(object);
                EXPECT_TRUE(box.Inside(screenBox)) << object.name() << " " << box << " is off the screen";
                for (const auto& [other, otherBox] : buttons) {
                    EXPECT_FALSE(box.Overlaps(otherBox)) << object.name() << " overlaps " << other;
                }
                buttons.emplace_back(object.name(), box);
            }
            const auto* text = object.GetComponent<engine::Text>();
            if (text == nullptr || text->text().empty()) {
                return;
            }
            const std::string what = object.name() + " \"" + text->text() + "\"";
            const glm::vec2 size = text->PreferredSize();
            const glm::vec2 room = text->rectTransform().rect().size;
            if (!text->wrap) {
                EXPECT_LE(size.x, room.x + 0.5f) << what << " is wider than its box";
            }
            EXPECT_LE(size.y, room.y + 0.5f) << what << " has more lines than its box holds";
            const Box drawn = TextOnScreen(*text);
            EXPECT_TRUE(drawn.Inside(screenBox)) << what << " " << drawn << " runs off the screen";
            for (engine::Transform* up = object.transform().parent(); up != nullptr; up = up->parent()) {
                if (up->gameObject().GetComponent<engine::Button>() != nullptr) {
                    EXPECT_TRUE(drawn.Inside(RectOnScreen(up->gameObject())))
                        << what << " runs out of its button " << up->gameObject().name();
                    break;
                }
            }
            if (english) {
                EXPECT_FALSE(HasChinese(text->text())) << what << " is not English";
            }
        });
    }

    void Spawn(const std::string& name) {
        blockpuzzle::StackManager::Instance()->SpawnUIScreen(name, true);
        StepSeconds(0.5);
    }

    /// Every window of the puzzle that the player reads, opened the way the game opens it.
    void CheckEveryWindow() {
        CheckWindow("MainScreen");
        Click("btn-play");
        CheckWindow("SelectMode");
        PressBack();
        StepSeconds(0.5);
        Click("btn-settings");
        CheckWindow("Settings");
        PressBack();
        StepSeconds(0.5);
        PressBack();
        StepSeconds(0.5);
        CheckWindow("Quit-Confirm-Game");
        PressBack();
        StepSeconds(0.5);
        for (GameMode mode : {GameMode::CLASSIC, GameMode::TIMED}) {
            StartMode(mode);
            blockpuzzle::GamePlayUI::Instance()->alertWindow->SetActive(true);
            CheckWindow("GamePlay");
            blockpuzzle::GamePlayUI::Instance()->alertWindow->SetActive(false);
            Click("btn-pause");
            StepSeconds(0.3);
            CheckWindow("Paused");
            Click("btn-close");
            Play()->OnGameOver();
            StepSeconds(0.5);
            CheckWindow("GameOver");
            Click("btn-home");
            StepSeconds(0.3);
        }
        StartMode(GameMode::CLASSIC);
        for (const char* help : {"Help-TimeMode", "Help-Bomb-Mode", "Help-Advance-Mode", "Help-Classic"}) {
            Spawn(help);
            CheckWindow(help);
            PressBack();
            StepSeconds(0.5);
        }
    }
};

TEST_F(WindowLayoutTest, EveryLabelFitsAndNoButtonsOverlapOnEachScreenInEachLanguage) {
    const glm::vec2 screens[] = {{1080, 1920}, {1080, 2340}, {1440, 1920}};
    for (const bool inEnglish : {false, true}) {
        for (const glm::vec2 size : screens) {
            SCOPED_TRACE(testing::Message()
                         << (inEnglish ? "English " : "Chinese ") << size.x << "x" << size.y);
            screen = size;
            english = inEnglish;
            blockpuzzle::PuzzStrings::SetLanguage(inEnglish ? blockpuzzle::EPuzzLanguage::English
                                                            : blockpuzzle::EPuzzLanguage::Chinese);
            engine::Renderer::SetHeadlessScreenSize(glm::ivec2(size));
            engine::SceneManager::LoadScene("puzz");
            Step(2);
            CheckEveryWindow();
        }
    }
    EXPECT_EQ(CountLogsContaining("[PuzzStrings] no text"), 0) << "a window asks for a text the tables lack";
}

TEST_F(WindowLayoutTest, TheSwitchKnobFollowsTheSwitchedState) {
    auto* look = Find("btn-sound")->GetComponent<blockpuzzle::SwitchLook>();
    ASSERT_NE(look, nullptr);
    const auto knobX = [&] { return engine::UIBuilder::Rect(look->knob->gameObject()).anchoredPosition().x; };
    const bool before = look->IsOn();
    EXPECT_EQ(knobX() > 0, before);
    Click("btn-sound");
    Step();
    EXPECT_NE(look->IsOn(), before);
    EXPECT_EQ(knobX() > 0, look->IsOn()) << "the knob moved with the colour";
    EXPECT_EQ(look->state->text(), blockpuzzle::PuzzStrings::Tr(look->IsOn() ? "switch.on" : "switch.off"));
}

} // namespace
