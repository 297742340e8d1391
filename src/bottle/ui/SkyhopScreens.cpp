#include "bottle/ui/SkyhopScreens.h"

#include "bottle/BottleGameManager.h"
#include "bottle/GamePlayControl.h"
#include "bottle/SkyhopScene.h"
#include "bottle/ui/BottleUIComponents.h"
#include "bottle/ui/DebugOptions.h"
#include "bottle/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"

namespace bottle {

namespace {
/// Above the tap backdrop (0): the HUD, then the screens, then the waiting overlay over everything.
constexpr int HUD_ORDER = 5;
constexpr int SCREENS_ORDER = 10;
constexpr int WAITING_ORDER = 20;

template <class T> T* FindComponent(const char* objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

engine::Transform& CanvasRoot(const char* name, int order) {
    return engine::UIBuilder::MakeCanvas(name, order)->transform();
}
} // namespace

void SkyhopScreens::BuildScene(engine::Scene& scene) {
    SkyhopScene::Build(scene);
    Build();
}

UIManager& SkyhopScreens::Build() {
    RegisterBottleUIComponents();
    auto* object = engine::GameObject::Create("UIManager");
    // Inactive while its references are set: it subscribes to the controllers when it wakes.
    object->SetActive(false);
    auto* manager = object->AddComponent<UIManager>();
    manager->hudRoot = &CanvasRoot("HudCanvas", HUD_ORDER);
    manager->screensRoot = &CanvasRoot("ScreensCanvas", SCREENS_ORDER);
    manager->waitingRoot = &CanvasRoot("WaitingCanvas", WAITING_ORDER);
    std::string error;
    if (auto settings = ScreensSettings::Load(ScreensSettings::DEFAULT_PATH, &error)) {
        manager->screensSettings = std::move(*settings);
    } else {
        engine::Log::Error("[UIM] {}", error);
    }
    // By name: while the scene is built nothing has woken yet, so the Instance() statics are still empty.
    manager->gameManager = FindComponent<BottleGameManager>("BottleGameManager");
    if (GamePlayControl* play = FindComponent<GamePlayControl>("GamePlayControl")) {
        manager->gamePlay = play;
        manager->progressControl = play->progressControl;
    }
    object->SetActive(true);
    DebugOptions::Install();
    return *manager;
}

} // namespace bottle
