#pragma once
// Small builders for UI tests (the engine's and the app's): a canvas on the reference screen and rectangles
// placed in canvas units.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

namespace testing_support {

class UITest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
        canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }

public:
    static engine::RectTransform& Rect(engine::GameObject& object) {
        return static_cast<engine::RectTransform&>(object.transform());
    }
    /// A child rectangle centred at (x, y) from the parent's centre, of the given size.
    engine::GameObject* Box(const std::string& name, engine::Transform* parent, glm::vec2 centre,
                            glm::vec2 size) {
        auto* object = engine::GameObject::Create<engine::RectTransform>(
            name, parent ? parent : &canvasObject->transform());
        Rect(*object).SetSizeDelta(size);
        Rect(*object).SetAnchoredPosition(centre);
        return object;
    }
    engine::Image* Panel(const std::string& name, engine::Transform* parent, glm::vec2 centre,
                         glm::vec2 size) {
        return Box(name, parent, centre, size)->AddComponent<engine::Image>();
    }
    /// Screen pixel of a canvas point given from the canvas centre (the reference screen: 1 unit = 1 pixel).
    static glm::vec2 Screen(glm::vec2 fromCentre) { return glm::vec2(540.0f, 960.0f) + fromCentre; }
    void Tap(glm::vec2 fromCentre) {
        engine::Input::InjectPointerDown(Screen(fromCentre));
        engine::Input::InjectPointerUp(Screen(fromCentre));
        Step(2);
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

} // namespace testing_support
