// The tuning panel: sliders stored under "pp" + name, shown to three decimals rounded down, and driving
// the bottle's flight values from the panel's first frame on.
#include "BottleWorld.h"

#include "bottle/BottleTweaks.h"
#include "bottle/TweakableFloat.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace bottle_tests {
namespace {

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
    engine::PlayerPrefs::SetFloat("ppVertical", 9.87654f);
    bottle::TweakableFloat* vertical = nullptr;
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
    EXPECT_FLOAT_EQ(bottle->firstKickVector.y, 12.5f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ppVertical"), 12.5f);
}

} // namespace
} // namespace bottle_tests
