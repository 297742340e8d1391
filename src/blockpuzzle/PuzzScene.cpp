/*
 * Assembles the puzzle scene in code: camera, canvas, a controller object carrying the managers, a
 * music object and the main window. The canvas is made early because the controller and the window
 * both need its transform, and the window comes last, when the managers it may call are in place.
 */
#include "blockpuzzle/PuzzScene.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/BackgroundMusic.h"
#include "blockpuzzle/CurrencyManager.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GameInfo.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/PuzzLook.h"
#include "blockpuzzle/PuzzWindows.h"
#include "blockpuzzle/StackManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"

namespace blockpuzzle {

void PuzzScene::Build(engine::Scene&) {
    // Comes before the main window is instantiated by its path at the end.
    PuzzWindows::Register();
    // The mode is static and survives a scene load, so without this the last game's mode would
    // carry over when home reloads the scene.
    GameController::gameMode = GameMode::CLASSIC;

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColour = PuzzLook::Background();

    engine::Canvas* canvas = engine::UIBuilder::MakeCanvas("UICanvas");

    auto* controller = engine::GameObject::Create("Controller");
    controller->AddComponent<GameController>()->UICanvas = &canvas->transform();
    controller->AddComponent<StackManager>();
    controller->AddComponent<InputManager>();
    auto* info = controller->AddComponent<GameInfo>();
    // Paired by index with ALL_GAME_MODES, so names, modes and the loop's count must change
    // together.
    const char* names[] = {"Classic", "Timed", "Blast", "Advance", "Challenge"};
    for (int i = 0; i < 5; ++i) {
        info->gameModesInfo.push_back({names[i], ALL_GAME_MODES[i], i, true});
    }
    controller->AddComponent<CurrencyManager>();
    auto* effects = controller->AddComponent<engine::AudioSource>();
    controller->AddComponent<AudioManager>()->audioSource = effects;

    // Music gets its own object and AudioSource, apart from the one AudioManager uses for effects.
    auto* music = engine::GameObject::Create("BackgroundMusic");
    music->AddComponent<engine::AudioSource>();
    music->AddComponent<BackgroundMusic>();

    // The main window is part of the scene: it puts itself on the stack when it awakes.
    if (engine::GameObject* main =
            engine::Resources::Instantiate("Prefabs/UIScreens/MainScreen", &canvas->transform())) {
        main->SetName("MainScreen");
    }
}

} // namespace blockpuzzle
