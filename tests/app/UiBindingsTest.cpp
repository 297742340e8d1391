// UiBindings: a click finds a real UI button's rectangle on the screen, is refused when another UI object
// lies over its centre, and the tree dump reads Text components.
#include "app/UiBindings.h"

#include "app/ClickResolver.h"
#include "app/TreeDump.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/UITestScene.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class UiBindingsTest : public testing_support::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        app::ClickResolver::SetHitTest(nullptr);
        app::UiBindings::Install();
        button = Panel("Button", nullptr, {100, -200}, {300, 120});
        auto* label = Box("Label", &button->transform(), {0, 0}, {300, 120})->AddComponent<engine::Text>();
        label->SetText("开始 Play");
        engine::UISystem::UpdateLayouts();
    }
    void TearDown() override {
        app::ClickResolver::SetHitTest(nullptr);
        UITest::TearDown();
    }

    engine::Image* button = nullptr;
};

TEST_F(UiBindingsTest, AClickGoesToTheCentreOfTheButtonsScreenRectangle) {
    const auto rect = app::ClickResolver::RectOf(button->gameObject());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->min, Screen({100 - 150, -200 - 60}));
    EXPECT_EQ(rect->max, Screen({100 + 150, -200 + 60}));
    const app::ClickTarget target = app::ClickResolver::Resolve("Canvas/Button");
    EXPECT_EQ(target.error, "");
    ASSERT_TRUE(target.point); // the label on top of the button is part of the button
    EXPECT_EQ(*target.point, Screen({100, -200}));
}

TEST_F(UiBindingsTest, AClickOnACoveredButtonNamesWhatCoversIt) {
    Panel("Popup", nullptr, {0, 0}, {1000, 1000});
    engine::UISystem::UpdateLayouts();
    const app::ClickTarget target = app::ClickResolver::Resolve("Button");
    EXPECT_THAT(target.error, HasSubstr("'Button' is covered at its centre (640, 760) by 'Canvas/Popup'"));
    EXPECT_FALSE(target.point);
}

TEST_F(UiBindingsTest, ANameSharedWithACoveredButtonFindsTheOneInTheWindowOnTop) {
    // A window over the button: a full-screen dimming layer, and its own button of the same name.
    auto* window = Box("Settings", nullptr, {0, 0}, {1080, 1920});
    Panel("BlackLay", &window->transform(), {0, 0}, {1080, 1920});
    auto* content = Box("Content", &window->transform(), {0, 0}, {1080, 1920});
    engine::Image* own = Panel("Button", &content->transform(), {0, 300}, {300, 120});
    engine::UISystem::UpdateLayouts();
    for (const char* name : {"Button", "Settings/Content/Button", "Canvas/Settings/Content/Button"}) {
        SCOPED_TRACE(name);
        const app::ClickTarget target = app::ClickResolver::Resolve(name);
        EXPECT_EQ(target.error, "");
        EXPECT_EQ(target.object, &own->gameObject());
        ASSERT_TRUE(target.point);
        EXPECT_EQ(*target.point, Screen({0, 300}));
    }
    // The button beneath stays unclickable by its own path, and names the dimming layer over it.
    EXPECT_THAT(
        app::ClickResolver::Resolve("Canvas/Button").error,
        HasSubstr("'Canvas/Button' is covered at its centre (640, 760) by 'Canvas/Settings/BlackLay'"));
    own->gameObject().SetActive(false);
    EXPECT_THAT(app::ClickResolver::Resolve("Button").error,
                HasSubstr("'Button' is covered at its centre (640, 760) by 'Canvas/Settings/BlackLay'"));
    EXPECT_THAT(app::ClickResolver::Resolve("Settings/Content/Button").error,
                HasSubstr("'Settings/Content/Button' exists but is not active"));
}

TEST_F(UiBindingsTest, TheTreeDumpReadsTextComponents) {
    const auto scenes = app::TreeDump::Capture();
    const auto& canvas = scenes.at(0).at("objects").at(0);
    ASSERT_EQ(canvas.at("name"), "Canvas");
    const auto& label = canvas.at("children").at(0).at("children").at(0);
    EXPECT_EQ(label.at("name"), "Label");
    EXPECT_EQ(label.at("text"), "开始 Play");
    EXPECT_FALSE(canvas.at("children").at(0).contains("text"));
}

} // namespace
