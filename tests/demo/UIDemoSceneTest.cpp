// The UI showcase driven like a script would: taps at the controls' screen centres through the input
// queue, checked by the log lines they produce.
#include "demo/UIDemoScene.h"
#include "demo/ColourPageView.h"
#include "demo/ColourPages.h"
#include "demo/DemoWorld.h"
#include "demo/UIDemoController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace {

class UIDemoSceneTest : public demo_testing::DemoWorld {
protected:
    void SetUp() override {
        DemoWorld::SetUp();
        Boot(demo::UIDemoScene::Build, demo::UIDemoScene::NAME);
        ClearLog();
    }
    std::vector<std::string> DemoLines() const {
        std::vector<std::string> out;
        for (const auto& line : logs()) {
            if (line.text.starts_with("[DemoUI]")) {
                out.push_back(line.text);
            }
        }
        return out;
    }
    static std::string LabelText(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object != nullptr ? object->GetComponent<engine::Text>()->text() : "(no " + name + ")";
    }
};

TEST_F(UIDemoSceneTest, EachControlLogsItsAction) {
    Tap("btn-open");
    Step(20); // the pop ends
    Tap("btn-close");
    Tap("toggle-sound");
    Tap("toggle-sound");
    Tap("slider-volume"); // the track's centre is half way
    Tap("btn-locked");
    EXPECT_THAT(DemoLines(), testing::ElementsAre("[DemoUI] opened", "[DemoUI] closed", "[DemoUI] sound off",
                                                  "[DemoUI] sound on", "[DemoUI] slider 0.50"));
    EXPECT_EQ(LabelText("label-volume"), "音量 Volume 0.50");
}

TEST_F(UIDemoSceneTest, TheOpenDialogKeepsClicksOffTheBackPanel) {
    Tap("btn-open");
    auto* controller = engine::GameObject::Find("Canvas")->GetComponent<demo::UIDemoController>();
    ASSERT_TRUE(controller->dialogOpen());
    ASSERT_NE(engine::GameObject::Find("dialog"), nullptr); // shown
    Tap("toggle-sound");                                    // under the dim layer
    Tap("slider-volume");                                   // partly under the dialog itself
    Tap("btn-open");
    EXPECT_THAT(DemoLines(), testing::ElementsAre("[DemoUI] opened"));
    Tap("btn-close");
    EXPECT_FALSE(controller->dialogOpen());
    EXPECT_EQ(engine::GameObject::Find("dialog"), nullptr); // hidden objects are not found
    Tap("toggle-sound");
    EXPECT_THAT(DemoLines(),
                testing::ElementsAre("[DemoUI] opened", "[DemoUI] closed", "[DemoUI] sound off"));
}

TEST_F(UIDemoSceneTest, PageDotsFollowTheSnappedPage) {
    auto* pages = engine::GameObject::Find("scroller")->GetComponent<demo::ColourPages>();
    auto bigDot = [pages] {
        for (std::size_t i = 0; i < pages->dots.size(); ++i) {
            if (static_cast<engine::RectTransform&>(pages->dots[i]->transform()).sizeDelta().x > 30) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    EXPECT_EQ(bigDot(), 0);
    Tap("btn-next");
    StepSeconds(0.5);
    EXPECT_EQ(bigDot(), 1);
    Swipe(ScreenCentre("scroller"), -300.0f); // drag left: the next page comes in
    StepSeconds(0.5);
    EXPECT_EQ(bigDot(), 2);
    Swipe(ScreenCentre("scroller"), 40.0f); // too short to turn the page: it springs back
    StepSeconds(0.5);
    EXPECT_EQ(bigDot(), 2);
    EXPECT_THAT(DemoLines(),
                testing::ElementsAre("[DemoUI] clicked btn-next", "[DemoUI] page 2", "[DemoUI] page 3"));
    // Only the snapped page has a view, and it shows its own number (views are reused across pages).
    const auto& views =
        engine::GameObject::Find("scroller")->GetComponent<engine::RecyclingScroller>()->ActiveCellViews();
    ASSERT_EQ(views.size(), 1u);
    auto* view = static_cast<demo::ColourPageView*>(views[0].Get());
    EXPECT_EQ(view->dataIndex, 2);
    EXPECT_EQ(view->number->text(), "3");
}

} // namespace
