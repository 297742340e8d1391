// Random presses, drags, button clicks, rewards and back keys on the merge scene for a long run: nothing
// breaks, every piece stays accounted for. The frame count is MINIBOX_MERGE_SOAK_FRAMES (default 6000); the
// sanitizer build runs it long.
#include "MergeWorld.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

#include <cstdlib>

namespace merge_test {
namespace {

// Text with no leading number makes atoi give 0, which is raised to 1: a value of "abc" runs a
// single frame, not the default 6000.
int SoakFrames() {
    const char* value = std::getenv("MINIBOX_MERGE_SOAK_FRAMES");
    return value != nullptr ? std::max(1, std::atoi(value)) : 6000;
}

// The list is gathered afresh at each button roll and used at once, because a press or a scene
// change can destroy buttons and leave older pointers dangling.
std::vector<engine::Button*> ActiveButtons() {
    std::vector<engine::Button*> out;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            out.push_back(button);
        }
    }
    return out;
}

class MergeSoak : public MergeWorld {};

TEST_F(MergeSoak, RandomInputForAWholeRunNeverBreaksTheGame) {
    // The fixed seed starts the generator from the same state in every run, so a failing sequence
    // of input can be played again.
    engine::Random::InitState(77);
    const int frames = SoakFrames();
    bool pressed = false;
    int games = 0, mostPieces = 0, framesInPlay = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const glm::vec2 at{engine::Random::Range(0.0f, 1080.0f), engine::Random::Range(0.0f, 1920.0f)};
        // The roll is 0 to 999 and the branches below are tried in order. Rolls 40 to 139 move the
        // pointer only while it is down; with the pointer up they fall through to the button
        // branch, which then takes 40 to 149, about 11 percent of frames instead of 1.
        const int roll = engine::Random::Range(0, 1000);
        if (engine::GameObject::Find("HubMarker") != nullptr) {
            engine::SceneManager::LoadScene(merge::MergeScene::NAME); // back from the hub, as a player would
        } else if (roll < 40) {
            pressed ? engine::Input::InjectPointerUp(at) : engine::Input::InjectPointerDown(at);
            pressed = !pressed;
        } else if (roll < 140 && pressed) {
            engine::Input::InjectPointerMove(at);
        } else if (roll < 150) {
            // A button: mostly those of play, the way out seldom.
            auto buttons = ActiveButtons();
            if (!buttons.empty()) {
                engine::Button* b =
                    buttons[static_cast<std::size_t>(engine::Random::Range(0, int(buttons.size())))];
                const std::string& name = b->gameObject().name();
                const bool out = name == "btn-back" || name == "btn-hub";
                // A way out is pressed only one time in twenty, otherwise the run would spend too
                // many of its frames away from play.
                if (!out || engine::Random::Range(0, 20) == 0) {
                    // The comparison adds 0 or 1. It stands before the press, since name may refer
                    // into an object that the press takes away.
                    games += name == "btn-start";
                    b->Press();
                }
            }
        } else if (roll < 153) {
            engine::Input::InjectKeyDown("Space");
        } else if (roll < 158) {
            // The reward is sent whether or not a video was asked for, so the game has to bear a
            // reply it does not expect.
            host().Reply(channel::ADManager::OBJECT_NAME, channel::ADManager::REWARD_METHOD, "");
        } else if (roll == 999) {
            // This test must come before the next one, which would otherwise take 999 as a key
            // release.
            engine::Input::InjectKeyDown("Escape");
        } else if (roll > 990) {
            engine::Input::InjectKeyUp("Space");
            engine::Input::InjectKeyUp("Escape");
        }
        Step();
        if (PlumGameManager* m = Manager()) {
            const int pieces = static_cast<int>(m->ActiveCircles().size());
            mostPieces = std::max(mostPieces, pieces);
            framesInPlay += m->mainGameGroup && m->mainGameGroup->activeSelf() && !m->isGameOver;
            ASSERT_GE(m->score, 0);
            for (Circle* piece : m->ActiveCircles()) {
                ASSERT_GE(piece->level, 0);
                ASSERT_LE(piece->level, Circle::TOP_LEVEL);
                const glm::vec3 p = piece->transform().position();
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << piece->gameObject().name();
            }
        }
    }
    // The message, and so front(), is evaluated only when the expectation fails, that is when the
    // list has an entry.
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
    EXPECT_GT(games, 0);
    EXPECT_GT(mostPieces, 3) << "the random player dropped pieces";
    // The last three checks prove that the run really played: with 6000 frames more than 1500 must
    // have been in an unfinished game.
    EXPECT_GT(framesInPlay, frames / 4);
}

} // namespace
} // namespace merge_test
