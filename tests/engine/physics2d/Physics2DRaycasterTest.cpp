/*
 * Turns injected taps into clicks on a world object whose box collider lies under the pointer, and
 * checks that a UI image in the way keeps them from it. The fixture sets up an orthographic main
 * camera, which makes the scale from pixels to world units constant, and its tap helper steps the
 * world so that the input is handled. The test taps the box, empty space and the covered box in
 * turn, reading one click counter throughout.
 */
#include "engine/physics2d/Physics2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

namespace {

struct Clicked : engine::Component, engine::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};

class Physics2DRaycasterTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->lens.projection = engine::EProjection::Orthographic;
        camera->lens.orthographicSize = 5.0f; // 10 world units over 1920 pixels
    }
    // Press and release go in together at one point before a frame runs, so nothing can look like
    // a drag between them.
    void Tap(glm::vec2 screen) {
        engine::Input::InjectPointerDown(screen);
        engine::Input::InjectPointerUp(screen);
        Step(2);
    }
};

TEST_F(Physics2DRaycasterTest, APointerOverAColliderReachesItsObjectUnlessUICoversIt) {
    auto* box = engine::GameObject::Create("Box");
    box->transform().SetPosition({1.0f, 0.0f, 0.0f}); // 192 pixels right of the centre
    box->AddComponent<engine::BoxCollider2D>(glm::vec2(1.0f));
    auto* clicked = box->AddComponent<Clicked>();
    Step();
    // (540, 960) is the screen's centre and 192 pixels make one unit, so this lands on the middle
    // of the box, which spans x 0.5 to 1.5.
    Tap({540 + 192, 960});
    EXPECT_EQ(clicked->clicks, 1);
    Tap({540 - 192, 960}); // empty world
    EXPECT_EQ(clicked->clicks, 1);

    auto* canvas = engine::UIBuilder::MakeCanvas("Canvas");
    engine::UIBuilder::MakeImage(
        canvas->transform(), "Cover",
        {.anchor = {0.5f, 0.5f}, .position = {0, 0}, .size = {1080, 400}, .colour = glm::vec4(1.0f)});
    Step();
    // The same point that scored a click before; the collider is still there, so only the cover
    // can keep the count at 1.
    Tap({540 + 192, 960}); // the UI is asked first and takes it
    EXPECT_EQ(clicked->clicks, 1);
}

} // namespace
