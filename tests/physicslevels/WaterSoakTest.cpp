// Soak: the heaviest water level of the shipped pack (its cork pulled, its cup under the stream, its goal
// set out of reach so it runs on) for ten minutes of game time. Every drop ends in the drain or 8 s after
// its first trigger, so the number alive must stay flat: the last minutes hold no more than the first.
#include "LevelsWorld.h"

#include "physicslevels/LevelWaterTrigger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace levels_test {
namespace soak_test {

class WaterSoak : public LevelsWorld {};

TEST_F(WaterSoak, TenMinutesOfPouringKeepTheNumberOfDropsFlat) {
    engine::Resources::SetRoot(fs::path(MINIBOX_SOURCE_DIR) / "assets");
    dt = 1.0f / 30.0f;
    Boot(11); // "Cork and cup"
    ASSERT_EQ(LiveName(), "Level12(Clone)");
    auto* goal = InLevel("Cup/Inside")->GetComponent<physicslevels::LevelWaterTrigger>();
    goal->Num = 1 << 30;
    InLevel("Cork")->transform().SetPosition({3.6f, -5.0f, 0}); // off the stream and out of the splashes
    InLevel("Cup")->transform().SetPosition({-2.4f, -4.6f, 0});

    std::vector<std::size_t> perTenSeconds;
    for (int sample = 0; sample < 60; ++sample) {
        StepSeconds(10.0);
        perTenSeconds.push_back(engine::GameObject::FindGameObjectsWithTag("Water").size());
    }
    EXPECT_FALSE(Manager().winPending());
    EXPECT_GT(goal->DrinkNum, 1000) << "the water reached the cup all along";
    const auto firstTwoMinutes = *std::max_element(perTenSeconds.begin(), perTenSeconds.begin() + 12);
    const auto lastTwoMinutes = *std::max_element(perTenSeconds.end() - 12, perTenSeconds.end());
    std::printf("drops alive, most in the first two minutes: %zu, in the last two: %zu\n", firstTwoMinutes,
                lastTwoMinutes);
    RecordProperty("dropsFirstTwoMinutes", static_cast<int>(firstTwoMinutes));
    RecordProperty("dropsLastTwoMinutes", static_cast<int>(lastTwoMinutes));
    // 5 drops a second, none living past 8 s in the cup: about 40 in the cup and a few falling.
    EXPECT_GT(firstTwoMinutes, 10u);
    EXPECT_LE(firstTwoMinutes, 80u);
    EXPECT_LE(lastTwoMinutes, firstTwoMinutes + 5) << ::testing::PrintToString(perTenSeconds);
}

} // namespace soak_test
} // namespace levels_test
