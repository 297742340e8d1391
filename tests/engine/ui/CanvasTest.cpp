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

// The draw layers in draw order are a snapshot: enabling and disabling canvases while the list is walked,
// and taking another list meanwhile (a callback that asks again), change neither list, and the next list
// sees the change.
TEST_F(CanvasTest, TheLayerListIsASnapshotThatOuterAndInnerWalksKeep) {
    const auto layer = [](const char* name, int order) {
        auto* canvas = GameObject::Create<engine::RectTransform>(name)->AddComponent<engine::Canvas>();
        canvas->sortingOrder = order;
        return canvas;
    };
    const auto names = [](const engine::Canvas::List& list) {
        std::vector<std::string> out;
        for (engine::Canvas* c : list) {
            out.push_back(c->gameObject().name());
        }
        return out;
    };
    layer("Top", 5);
    engine::Canvas* bottom = layer("Bottom", -1);
    engine::Canvas* middle = layer("Middle", 0);
    layer("SameAsMiddle", 0); // the same order, enabled later: drawn later
    struct Pass {
        engine::Canvas* at; // the change is made while the walk is at this canvas
        bool middleActive;
        const char* added; // a layer enabled meanwhile, under all the others
        std::vector<std::string> outer, inner;
    };
    // The second pass reuses the buffers the first gave back.
    const Pass passes[] = {
        {middle,
         false,
         "Late",
         {"Bottom", "Middle", "SameAsMiddle", "Top"},
         {"Late", "Bottom", "SameAsMiddle", "Top"}},
        {bottom,
         true,
         "Later",
         {"Late", "Bottom", "SameAsMiddle", "Top"},
         {"Late", "Later", "Bottom", "SameAsMiddle", "Middle", "Top"}},
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.added);
        std::vector<std::string> outer, inner;
        for (engine::Canvas* c : engine::Canvas::ActiveCanvases()) {
            outer.push_back(c->gameObject().name());
            if (c == pass.at) {
                middle->gameObject().SetActive(pass.middleActive);
                layer(pass.added, -5);
                inner = names(engine::Canvas::ActiveCanvases());
            }
        }
        EXPECT_EQ(outer, pass.outer);
        EXPECT_EQ(inner, pass.inner);
    }
    EXPECT_EQ(names(engine::Canvas::ActiveCanvases()), passes[1].inner);
}

} // namespace
