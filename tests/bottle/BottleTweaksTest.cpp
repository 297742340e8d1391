// The tuning panel: sliders stored under "pp" + name, shown to three decimals rounded down, and driving
// the bottle's flight values from the panel's first frame on.
#include "BottleWorld.h"
#include "SkyhopWorld.h"

#include "bottle/BottleTweaks.h"
#include "bottle/BottleTweaksPanel.h"
#include "bottle/TweakableFloat.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace bottle_tests {
namespace {

// Tests the tuning sliders twice, once on panel parts wired by hand and once on the panel the
// loaded scene contains. The hand-wired test builds each row with Slider(), stores values first
// and steps only once everything is connected. The scene test opens and hides the panel with
// PressF2() and compares the bottle's flight values through ExpectFlight(). In both, moving a
// slider has to reach the bottle at once, without another frame.
class BottleTweaksTest : public BottleWorld {
protected:
    bottle::TweakableFloat* Slider(engine::Transform& parent, const std::string& name, float min, float max) {
        auto* object = engine::GameObject::Create(name, &parent);
        auto* tweak = object->AddComponent<bottle::TweakableFloat>();
        tweak->slider = object->AddComponent<engine::Slider>();
        tweak->value =
            engine::GameObject::Create("Value", &object->transform())->AddComponent<engine::Text>();
        tweak->minValue = min;
        tweak->maxValue = max;
        tweak->nameParam = name;
        return tweak;
    }
};

TEST_F(BottleTweaksTest, StoredSlidersDriveTheFlightFromTheFirstFrame) {
    engine::PlayerPrefs::SetFloat("ppGravity", 30.0f);
    // The fourth decimal tells the two kinds of rounding apart: 9.87654 to the nearest thousandth
    // would read 9.877, rounded down it reads 9.876.
    engine::PlayerPrefs::SetFloat("ppVertical", 9.87654f);
    bottle::TweakableFloat* vertical = nullptr;
    // Has to run before the wiring below, because the bottle pointer is null until the scene is
    // built and is copied into the tweaks.
    LoadTables();
    auto* panel = engine::GameObject::Create("Tweaks");
    auto* view = engine::GameObject::Create("View", &panel->transform());
    auto* tweaks = panel->AddComponent<bottle::BottleTweaks>();
    tweaks->rootView = view;
    tweaks->bottle = bottle;
    tweaks->gravity = Slider(view->transform(), "Gravity", 10.0f, 40.0f);
    tweaks->horizontalSpeed = Slider(view->transform(), "Horizontal", 1.0f, 5.0f);
    vertical = Slider(view->transform(), "Vertical", 5.0f, 15.0f);
    tweaks->verticalSpeed = vertical;
    Step(2);
    EXPECT_FLOAT_EQ(bottle->gravity, 30.0f);
    // Never stored: the slider's minimum.
    EXPECT_EQ(bottle->firstKickVector, glm::vec3(1.0f, 9.87654f, 0.0f));
    EXPECT_EQ(vertical->value->text(), "9.876");
    vertical->slider->SetValue(12.5f);
    // No Step() since SetValue(), so the slider's change must pass to both the bottle and the
    // stored value within the call.
    EXPECT_FLOAT_EQ(bottle->firstKickVector.y, 12.5f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ppVertical"), 12.5f);
}

class BottleTweaksPanelTest : public SkyhopWorld {
protected:
    // Holds the key for one frame and releases it, so that a second call counts as a new press.
    // The two frames after the release run before the caller looks at the panel.
    void PressF2() {
        engine::Input::InjectKeyDown(bottle::BottleTweaksPanel::TOGGLE_KEY);
        Step(1);
        engine::Input::InjectKeyUp(bottle::BottleTweaksPanel::TOGGLE_KEY);
        Step(2);
    }
    // Filled by position, so the order of the fields must match the braces in the test.
    struct Flight {
        float gravity;
        glm::vec3 kick;
        float speed;
        float overshoot;
    };
    Flight Now() const {
        return {bottle->gravity, bottle->firstKickVector, bottle->speedKoeff, bottle->overshootTimeKoeff};
    }
    // The kick is compared exactly and the floats with gtest's small tolerance, so opening the
    // panel may not round the kick at all.
    void ExpectFlight(const Flight& f, const char* when) const {
        EXPECT_FLOAT_EQ(bottle->gravity, f.gravity) << when;
        EXPECT_EQ(bottle->firstKickVector, f.kick) << when;
        EXPECT_FLOAT_EQ(bottle->speedKoeff, f.speed) << when;
        EXPECT_FLOAT_EQ(bottle->overshootTimeKoeff, f.overshoot) << when;
    }
};

// The panel in the scene: hidden, it leaves the flight alone; F2 opens it at the bottle's own values, its
// sliders then drive the bottle, and F2 hides it again.
TEST_F(BottleTweaksPanelTest, HiddenItLeavesTheFlightAloneAndF2OpensItAtTheBottlesValues) {
#ifdef NDEBUG
    GTEST_SKIP() << "only debug builds place the panel";
#endif
    LoadSkyhop(0);
    engine::GameObject* canvas = engine::GameObject::Find("TweaksCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* panel = canvas->GetComponent<bottle::BottleTweaksPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown());
    const Flight rig{25.082f, {2.615f, 11.138f, 0.0f}, 1.0f, 1.6f}; // the bottle's defaults
    ExpectFlight(rig, "hidden");
    PressF2();
    ASSERT_TRUE(panel->IsShown());
    ExpectFlight(rig, "opened");
    // Opening has also stored the bottle's own gravity, under a lower-case key unlike the one in
    // the test above.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ppgravity"), rig.gravity);
    panel->tweaks->gravity->slider->SetValue(30.0f);
    EXPECT_FLOAT_EQ(bottle->gravity, 30.0f);
    PressF2();
    EXPECT_FALSE(panel->IsShown());
}

} // namespace
} // namespace bottle_tests
