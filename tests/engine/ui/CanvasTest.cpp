// A canvas needs a RectTransform: one on a plain Transform says so, naming its object and the fix.
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

using engine::GameObject;

namespace {

class CanvasTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
        ClearLog();
    }
};

TEST_F(CanvasTest, OnAPlainTransformItWarnsOnceToCreateTheObjectWithARectTransform) {
    GameObject::Create("Hud")->AddComponent<engine::Canvas>();
    Step(3);
    EXPECT_EQ(CountLogsContaining("Canvas on 'Hud', which has no RectTransform"), 1);
    EXPECT_EQ(CountLogsContaining("GameObject::Create<RectTransform>"), 1);
}

TEST_F(CanvasTest, OnARectTransformItSaysNothing) {
    GameObject* hud = GameObject::Create<engine::RectTransform>("Hud");
    hud->AddComponent<engine::Canvas>();
    GameObject::Create<engine::RectTransform>("Layer", &hud->transform())->AddComponent<engine::Canvas>();
    Step(3);
    EXPECT_EQ(CountLogsContaining("Canvas on"), 0);
}

} // namespace
