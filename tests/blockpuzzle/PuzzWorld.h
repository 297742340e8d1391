#pragma once
// PuzzWorld: the puzzle scene "puzz" booted headless on a 1080 × 1920 screen (canvas units are pixels),
// with the hub as build index 0, helpers to start a mode, fill cells, set the tray and drag a shape onto
// a cell through the event system like a player.
#include "support/TestWorld.h"

#include "blockpuzzle/Block.h"
#include "blockpuzzle/BlockPuzzleComponents.h"
#include "blockpuzzle/BlockShapeSpawner.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/GamePlayUI.h"
#include "blockpuzzle/InGameHelp.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/PuzzResets.h"
#include "blockpuzzle/PuzzScene.h"
#include "blockpuzzle/PuzzSounds.h"
#include "blockpuzzle/ScoreManager.h"
#include "blockpuzzle/ScoreRules.h"
#include "blockpuzzle/ShapeInfo.h"
#include "blockpuzzle/SoundButton.h"
#include "blockpuzzle/StackManager.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"

#include <functional>
#include <string>
#include <vector>

namespace puzz_test {

using blockpuzzle::GameMode;

class PuzzWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        blockpuzzle::PuzzResets::Register();
        blockpuzzle::PuzzSounds::Register();
        blockpuzzle::RegisterBlockPuzzleComponents();
        TestWorld::SetUp();
        BootPuzzle();
    }

    /// Loads the puzzle behind its hub and runs its first frame.
    void BootPuzzle() {
        if (skipHelp) {
            MarkHelpSeen();
        }
        LoadBuildList({{"Hub", [](engine::Scene&) { engine::GameObject::Create("HubMarker"); }},
                       {"Skyhop", [](engine::Scene&) {}},
                       {"puzz", blockpuzzle::PuzzScene::Build}},
                      2);
        Step();
    }

    static void MarkHelpSeen() {
        engine::PlayerPrefs::SetInt("isBasicHelpShown", 1);
        for (GameMode mode : blockpuzzle::ALL_GAME_MODES) {
            engine::PlayerPrefs::SetInt(blockpuzzle::InGameHelp::HelpShownKey(mode), 1);
        }
    }

    static engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }

    /// Presses a button from code and lets the input lock pass.
    void Click(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_NE(object->GetComponent<engine::Button>(), nullptr) << name;
        object->GetComponent<engine::Button>()->Press();
        StepSeconds(0.3);
    }

    void PressBack() {
        engine::Input::InjectKeyDown("Escape");
        Step();
        engine::Input::InjectKeyUp("Escape");
        Step();
    }

    /// The descendant of the named window with that name (depth first), or nullptr.
    static engine::GameObject* FindIn(const std::string& window, const std::string& name) {
        engine::GameObject* root = Find(window);
        std::function<engine::GameObject*(engine::Transform&)> visit =
            [&](engine::Transform& t) -> engine::GameObject* {
            for (engine::Transform* child : t.children()) {
                if (child->gameObject().name() == name) {
                    return &child->gameObject();
                }
                if (engine::GameObject* found = visit(*child)) {
                    return found;
                }
            }
            return nullptr;
        };
        return root != nullptr ? visit(root->transform()) : nullptr;
    }
    void ClickIn(const std::string& window, const std::string& name) {
        engine::GameObject* object = FindIn(window, name);
        ASSERT_NE(object, nullptr) << window << "/" << name;
        object->GetComponent<engine::Button>()->Press();
        StepSeconds(0.3);
    }

    /// From the main window to a running game of the mode (tray dealt, first check done).
    void StartMode(GameMode mode) {
        Click("btn-play");
        Click("btn-" + LowerName(mode));
        StepSeconds(0.8);
    }

    static std::string LowerName(GameMode mode) {
        std::string name = blockpuzzle::GameModeName(mode);
        for (char& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return name;
    }

    std::vector<std::string> Stack() { return blockpuzzle::StackManager::Instance()->StackNames(); }
    blockpuzzle::GamePlay* Play() { return blockpuzzle::GamePlay::Current(); }
    blockpuzzle::BlockShapeSpawner* Spawner() { return blockpuzzle::BlockShapeSpawner::Current(); }
    blockpuzzle::Block* Cell(int r, int c) { return Play()->FindBlock(r, c); }
    int Score() { return blockpuzzle::ScoreManager::Current()->Score; }

    /// Fills cells with catalogue id 0 (a single red cell), as a restored game would.
    void Fill(std::initializer_list<std::pair<int, int>> cells) {
        for (const auto& [r, c] : cells) {
            Cell(r, c)->ConvertToFilledBlock(0);
        }
    }
    void FillRow(int r, int except = -1) {
        for (int c = 0; c < Play()->TotalColumns(); ++c) {
            if (c != except) {
                Cell(r, c)->ConvertToFilledBlock(0);
            }
        }
    }

    /// Replaces the tray with shapes of these ids (−1 leaves a slot empty).
    void SetTray(std::vector<int> ids) {
        auto* spawner = Spawner();
        for (std::size_t i = 0; i < spawner->ShapeContainers.size(); ++i) {
            engine::Transform& slot = *spawner->ShapeContainers[i];
            if (auto* shape = blockpuzzle::BlockShapeSpawner::ShapeIn(slot)) {
                shape->transform().SetParent(nullptr, false);
                engine::Destroy(&shape->gameObject());
            }
            if (i < ids.size() && ids[i] >= 0) {
                spawner->CreateShapeWithID(slot, ids[i]);
            }
        }
        StepSeconds(0.4); // the slide-in
    }
    blockpuzzle::ShapeInfo* TrayShape(int slot) {
        return blockpuzzle::BlockShapeSpawner::ShapeIn(
            *Spawner()->ShapeContainers[static_cast<std::size_t>(slot)]);
    }
    static glm::vec2 Centre(const engine::Transform& t) {
        return glm::vec2(static_cast<const engine::RectTransform&>(t).WorldCenter());
    }

    /// Drags the shape in the slot so its reference block lands on cell (r, c) moved by nudge (world units),
    /// and drops it.
    void Drag(int slot, int r, int c, bool release = true, glm::vec2 nudge = {0.0f, 0.0f}) {
        blockpuzzle::ShapeInfo* shape = TrayShape(slot);
        ASSERT_NE(shape, nullptr) << "slot " << slot;
        const glm::vec2 start = Centre(shape->transform());
        engine::Input::InjectPointerDown(start);
        Step();
        // Where the reference block sits relative to the pointer once the shape is held at full size.
        const glm::vec2 offset = glm::vec2(shape->firstBlock.block->transform().position()) - start;
        const engine::Canvas* canvas = engine::Canvas::Of(Play()->gameObject());
        const float lift = Play()->dragLift * (canvas != nullptr ? canvas->scaleFactor() : 1.0f);
        const glm::vec2 target = Centre(Cell(r, c)->transform()) + nudge - offset - glm::vec2(0, lift);
        engine::Input::InjectPointerMove(start + glm::vec2(0, 40));
        Step();
        engine::Input::InjectPointerMove(target);
        Step();
        if (release) {
            engine::Input::InjectPointerUp(target);
            Step();
        }
    }

    bool skipHelp = true;
};

} // namespace puzz_test
