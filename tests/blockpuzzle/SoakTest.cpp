// Random taps, drags, button presses and back keys on the whole scene, from the main window on. The
// frame count is MINIBOX_PUZZ_SOAK_FRAMES (default 6000); the sanitizer build runs it long.
#include "PuzzWorld.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using puzz_test::PuzzWorld;

/// Frames of menus after which the random player heads for a game, so most of a run is play whatever
/// the menus hold.
constexpr int MENU_PATIENCE_FRAMES = 600;

int SoakFrames() {
    const char* value = std::getenv("MINIBOX_PUZZ_SOAK_FRAMES");
    return value != nullptr ? std::max(1, std::atoi(value)) : 6000;
}

/// The active buttons of the top window (what a player can reach), or of the whole scene without one.
std::vector<engine::Button*> Buttons() {
    if (engine::GameObject* top = blockpuzzle::StackManager::Instance()->PeekWindow()) {
        return top->GetComponentsInChildren<engine::Button>();
    }
    std::vector<engine::Button*> out;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            out.push_back(button);
        }
    }
    return out;
}

/// A player long in the menus heads for a game: presses play, or a mode button once the choice is open.
/// True when it pressed one.
bool HeadForAGame() {
    static const std::set<std::string> towardsPlay = {"btn-play",  "btn-classic", "btn-timed",
                                                      "btn-blast", "btn-advance", "btn-challenge"};
    for (engine::Button* button : Buttons()) {
        if (towardsPlay.contains(button->gameObject().name()) && button->gameObject().activeInHierarchy()) {
            button->Press();
            return true;
        }
    }
    return false;
}

TEST_F(PuzzWorld, RandomInputOnTheWholeSceneNeverBreaksIt) {
    engine::Random::InitState(2024);
    const int frames = SoakFrames();
    int framesInPlay = 0;
    int framesInMenus = 0;
    int mostMoves = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (engine::SceneManager::GetActiveScene()->name() != "puzz") {
            engine::SceneManager::LoadScene("puzz"); // the hub button left; come back
        }
        engine::Application::ClearQuitRequest();
        const glm::vec2 at{engine::Random::Range(0.0f, 1080.0f), engine::Random::Range(0.0f, 1920.0f)};
        switch (engine::Random::Range(0, 400) / 40) { // ten bands of weights
        case 0: {
            // Half the presses go to a tray shape, as a player's would.
            glm::vec2 press = at;
            const blockpuzzle::BlockShapeSpawner* spawner = blockpuzzle::BlockShapeSpawner::Current();
            if (spawner != nullptr && engine::Random::Range(0, 2) == 0) {
                const auto shapes = spawner->TrayShapes();
                if (!shapes.empty()) {
                    press = Centre(shapes[static_cast<std::size_t>(
                                              engine::Random::Range(0, static_cast<int>(shapes.size())))]
                                       ->transform());
                }
            }
            engine::Input::InjectPointerDown(press);
            break;
        }
        case 1:
        case 2:
        case 3:
            engine::Input::InjectPointerMove(at);
            break;
        case 4:
            engine::Input::InjectPointerUp(at);
            break;
        case 5:
            if (engine::Random::Range(0, 20) == 0) {
                engine::Input::InjectKeyDown("Escape");
            }
            break;
        case 6:
            engine::Input::InjectKeyUp("Escape");
            break;
        case 7: {
            const auto buttons = Buttons();
            if (!buttons.empty() && engine::Random::Range(0, 8) == 0) {
                buttons[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(buttons.size())))]
                    ->Press();
            }
            break;
        }
        default:
            break;
        }
        Step();
        if (const blockpuzzle::GamePlay* play = blockpuzzle::GamePlay::Current()) {
            ++framesInPlay;
            framesInMenus = 0;
            mostMoves = std::max(mostMoves, play->MoveCount);
        } else if (++framesInMenus > MENU_PATIENCE_FRAMES && HeadForAGame()) {
            framesInMenus = MENU_PATIENCE_FRAMES - 30; // the mode choice opens next; press again soon
        }
    }
    // The run reached the games and placed shapes, so it exercised more than the menus.
    EXPECT_GT(framesInPlay, frames / 10);
    EXPECT_GT(mostMoves, 0);
    EXPECT_TRUE(ErrorLines().empty()) << testing::PrintToString(ErrorLines());
}

} // namespace
