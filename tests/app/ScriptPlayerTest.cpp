// ScriptPlayer's drag: a real gesture through Input and the event system, frame by frame, with the steps that
// fall due during it held back; its ends found like places (covered only by what is drawn above them).
#include "app/ScriptPlayer.h"

#include "app/ClickResolver.h"
#include "app/ReferenceScreen.h"
#include "app/UiBindings.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/PointerHandlers.h"

#include "support/UITestScene.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

// Named, so that a unity build batching this file with others keeps its helpers apart.
namespace script_player_test {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

/// Writes down, once per frame after input, what the pointer and the Space key did in that frame.
struct InputRecorder : engine::Component {
    std::vector<std::string>* out;
    explicit InputRecorder(std::vector<std::string>* o) : out(o) {}
    void Update() override {
        const long frame = engine::Time::currentFrame();
        const glm::vec2 p = engine::Input::pointerPosition();
        const std::string at = fmt::format("{:.0f},{:.0f}", p.x, p.y);
        if (engine::Input::GetPointerDown()) {
            out->push_back(fmt::format("{} down {}", frame, at));
        } else if (engine::Input::GetPointerUp()) {
            out->push_back(fmt::format("{} up {}", frame, at));
        } else if (engine::Input::pointerDelta() != glm::vec2(0.0f)) {
            out->push_back(fmt::format("{} move {}", frame, at));
        }
        if (engine::Input::GetKeyDown("Space")) {
            out->push_back(fmt::format("{} key Space", frame));
        }
    }
};

/// Records the pointer events its object receives.
struct DragProbe : engine::Component,
                   engine::IPointerDownHandler,
                   engine::IPointerUpHandler,
                   engine::IBeginDragHandler,
                   engine::IDragHandler,
                   engine::IEndDragHandler {
    std::vector<std::string>* out;
    glm::vec2 last{0.0f};
    explicit DragProbe(std::vector<std::string>* o) : out(o) {}
    void OnPointerDown(const engine::PointerEventData&) override { out->push_back("down"); }
    void OnPointerUp(const engine::PointerEventData& d) override {
        out->push_back("up");
        last = d.position;
    }
    void OnBeginDrag(const engine::PointerEventData&) override { out->push_back("begin"); }
    void OnDrag(const engine::PointerEventData&) override { out->push_back("drag"); }
    void OnEndDrag(const engine::PointerEventData&) override { out->push_back("end"); }
};

class ScriptPlayerTest : public testing_support::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        app::ReferenceScreen::SetScreenSize({1080, 1920});
        app::ClickResolver::SetHitTest(nullptr);
        app::UiBindings::Install();
        // A window background beneath everything, a piece with a grip on top of it, and a board cell that
        // does not catch the pointer itself (the game finds it under the held piece).
        Panel("Background", nullptr, {0, 0}, {1080, 1920});
        piece =
            Panel("Piece", nullptr, {-300, -500}, {200, 200})->gameObject().AddComponent<DragProbe>(&events);
        Panel("Grip", &piece->transform(), {0, 0}, {80, 80});
        engine::GameObject* board = Box("Board", nullptr, {200, 300}, {400, 400});
        Box("Cell", &board->transform(), {0, 0}, {100, 100});
        popup = &Panel("Popup", nullptr, {200, 300}, {300, 300})->gameObject();
        popup->SetActive(false);
        Box("Recorder", nullptr, {0, 0}, {1, 1})->AddComponent<InputRecorder>(&frames);
        engine::UISystem::UpdateLayouts();
    }
    void TearDown() override {
        engine::Input::RemoveSource("script");
        player.reset();
        app::ClickResolver::SetHitTest(nullptr);
        engine::Application::ClearQuitRequest();
        UITest::TearDown();
    }

    void Play(const std::string& script) {
        player = std::make_unique<app::ScriptPlayer>(app::Script::Parse(script), nullptr);
        engine::Input::SetSource("script", [this] { player->Tick(); });
    }

    DragProbe* piece = nullptr;
    engine::GameObject* popup = nullptr;
    std::vector<std::string> events; // what the piece received
    std::vector<std::string> frames; // what Input did, by frame
    std::unique_ptr<app::ScriptPlayer> player;
};

TEST_F(ScriptPlayerTest, ADragPressesMovesOnEachFrameReleasesAndOnlyThenRunsTheStepsDueMeanwhile) {
    // Piece centre: screen (240, 460). Cell centre: (740, 1260). A point [100, 100] is screen (100, 1820).
    Play(R"([{"frame": 3, "drag": ["Piece", "Cell"], "frames": 4},
             {"frame": 4, "key": "Space"},
             {"frame": 5, "tap": [100, 100]},
             {"frame": 12, "drag": [[540, 960], [540, 860]]}])");
    Step(25);
    EXPECT_THAT(frames, ElementsAreArray(
                            {"3 down 240,460", "4 move 365,660", "5 move 490,860", "6 move 615,1060",
                             "7 move 740,1260", "8 up 740,1260",
                             // held back by the drag, both run in the frame after its release;
                             // Input gives the key's release a frame, and the tap waits behind it
                             "9 key Space", "10 down 100,1820", "11 up 100,1820",
                             // the default drag: ten moves of 10 pixels, released in the 11th frame
                             "12 down 540,960", "13 move 540,970", "14 move 540,980", "15 move 540,990",
                             "16 move 540,1000", "17 move 540,1010", "18 move 540,1020", "19 move 540,1030",
                             "20 move 540,1040", "21 move 540,1050", "22 move 540,1060", "23 up 540,1060"}));
    // Through the event system the piece saw one whole drag, ending where the cell is.
    EXPECT_THAT(events, ElementsAreArray({"down", "begin", "drag", "drag", "drag", "drag", "up", "end"}));
    EXPECT_EQ(piece->last, glm::vec2(740, 1260));
    EXPECT_FALSE(player->Failed());
    EXPECT_FALSE(player->IsDragging());
    EXPECT_EQ(player->PendingCount(), 0u);
}

TEST_F(ScriptPlayerTest, ADragWhoseEndIsMissingInactiveOrUnderAPopupFailsTheRunBeforePressing) {
    struct Case {
        const char* drag;
        std::function<void()> arrange;
        const char* failure;
    };
    const std::vector<Case> cases = {
        {R"(["Nope", "Cell"])", [] {}, "script step 1: drag from: no active object 'Nope' (frame"},
        {R"(["Piece", "Cell"])", [this] { piece->gameObject().SetActive(false); },
         "script step 1: drag from: 'Piece' exists but is not active"},
        {R"(["Piece", "Cell"])", [this] { popup->SetActive(true); },
         "script step 1: drag to: 'Cell' is covered at its centre (740, 1260) by 'Canvas/Popup'"},
        {R"([[10, 10], "Canvas/Board/Nope"])", [] {},
         "script step 1: drag to: no active object 'Canvas/Board/Nope'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        piece->gameObject().SetActive(true);
        popup->SetActive(false);
        c.arrange();
        events.clear();
        frames.clear();
        engine::Application::ClearQuitRequest();
        Play(fmt::format(R"([{{"frame": 0, "key": "Space"}}, {{"frame": 0, "drag": {}}},
                              {{"frame": 0, "tap": [5, 5]}}])",
                         c.drag));
        Step(3);
        ASSERT_TRUE(player->Failed());
        EXPECT_THAT(player->failure(), HasSubstr(c.failure));
        EXPECT_TRUE(engine::Application::IsQuitRequested());
        EXPECT_TRUE(events.empty());
        // The step before the drag ran; nothing of the drag or after it reached the pointer.
        EXPECT_THAT(frames, testing::Each(HasSubstr("key Space")));
        EXPECT_EQ(player->PendingCount(), 1u);
    }
}

} // namespace
} // namespace script_player_test
