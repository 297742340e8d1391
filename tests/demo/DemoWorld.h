#pragma once
// DemoWorld: boots one showcase scene headless behind a stand-in hub at build index 0 (the engine set-up of
// TestWorld installs the UI and event systems), and taps objects through the input queue at their screen
// centres.
#include "support/TestWorld.h"

#include "demo/DemoComponents.h"
#include "demo/DemoSounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <functional>
#include <string>

namespace demo_testing {

class DemoWorld : public testing_support::TestWorld {
protected:
    /// Loads the showcase at build index 1 (index 0 is an empty "Hub") and runs its first frame.
    void Boot(std::function<void(engine::Scene&)> build, const std::string& name) {
        demo::DemoSounds::Register();
        demo::RegisterDemoComponents();
        LoadBuildList({{"Hub", [](engine::Scene&) {}}, {name, std::move(build)}}, 1);
        Step();
    }

    /// The screen point (pixels, bottom-left origin) at the centre of a UI object's rectangle; a missing
    /// object fails the test and gives a point off the screen.
    static glm::vec2 ScreenCentre(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        if (object == nullptr) {
            ADD_FAILURE() << "no object " << name;
            return {-1000, -1000};
        }
        const glm::vec3 world = static_cast<engine::RectTransform&>(object->transform()).WorldCenter();
        const engine::Canvas* canvas = engine::Canvas::Of(*object);
        return canvas != nullptr ? canvas->WorldToScreen(world) : glm::vec2(world);
    }

    /// Presses and releases the pointer at a screen point, like a finger.
    void TapAt(glm::vec2 screen) {
        engine::Input::InjectPointerDown(screen);
        engine::Input::InjectPointerUp(screen);
        Step(2);
    }
    void Tap(const std::string& name) { TapAt(ScreenCentre(name)); }

    /// Drags horizontally from a screen point over five frames and lets go.
    void Swipe(glm::vec2 from, float dx) {
        engine::Input::InjectPointerDown(from);
        Step();
        for (int i = 1; i <= 5; ++i) {
            engine::Input::InjectPointerMove(from + glm::vec2(dx * static_cast<float>(i) / 5.0f, 0));
            Step();
        }
        engine::Input::InjectPointerUp(from + glm::vec2(dx, 0));
        Step();
    }

    static std::string ActiveSceneName() { return engine::SceneManager::GetActiveScene()->name(); }
};

} // namespace demo_testing
