#pragma once
// ScreensWorld: the scene "Skyhop" with its screens as the game builds it, loaded headless on a screen of
// a chosen size, with the player record fresh; and the moves that end an attempt.
#include "../SkyhopWorld.h"

#include "bottle/ui/SkyhopScreens.h"
#include "bottle/ui/UIManager.h"
#include "bottle/ui/WindowUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace bottle_ui_tests {

class ScreensWorld : public bottle_tests::SkyhopWorld {
protected:
    /// Loads the scene at level `level` on a screen of `size` pixels and runs its first frames (the main
    /// menu is shown).
    void LoadScreens(int level = 0, glm::ivec2 size = {1080, 1920}) {
        engine::Renderer::SetHeadlessScreenSize(size);
        bottle::GameData::Instance().CurrentLevel = level;
        // The hub at index 0 is a marker object, so a way back to it shows.
        LoadBuildList({{"Hub", [](engine::Scene&) { engine::GameObject::Create("HubMarker"); }},
                       {bottle::SkyhopScene::NAME, bottle::SkyhopScreens::BuildScene}},
                      1);
        Step(2);
        manager = bottle::BottleGameManager::Instance();
        play = bottle::GamePlayControl::Instance();
        world = bottle::WorldControl::Instance();
        bottle = bottle::BottleControl::Instance();
        ui = bottle::UIManager::Instance();
    }

    /// The screen types on the stack, bottom first.
    std::vector<bottle::EScreenType> StackTypes() const {
        std::vector<bottle::EScreenType> out;
        for (const auto& screen : ui->ScreenStack()) {
            out.push_back(screen.Get()->ScreenType());
        }
        return out;
    }

    /// The one created screen component of type T, or nullptr.
    template <class T> static T* Screen() {
        for (engine::GameObject* root :
             {engine::GameObject::Find("ScreensCanvas"), engine::GameObject::Find("HudCanvas")}) {
            if (root == nullptr) {
                continue;
            }
            auto found = root->GetComponentsInChildren<T>(true);
            if (!found.empty()) {
                return found.front();
            }
        }
        return nullptr;
    }

    /// Starts an attempt and ends it at the finish, in that frame.
    void Win() {
        manager->StartGame();
        Step(1);
        play->FinishLevel();
    }

    /// Starts an attempt and drops the bottle below the floor: it crashes in the next frame.
    void Lose() {
        manager->StartGame();
        Step(1);
        bottle->transform().SetPosition({0.0f, -5.0f, 0.0f});
        Step(1);
    }

    bottle::UIManager* ui = nullptr;
};

} // namespace bottle_ui_tests
