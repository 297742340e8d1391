// The countdown's time-left label and hurry colour, alone and on a timed game's screen.
#include "PuzzWorld.h"

#include "blockpuzzle/CountdownLabel.h"
#include "blockpuzzle/Timer.h"

#include <gtest/gtest.h>

namespace countdown_label_test {

using blockpuzzle::CountdownLabel;

TEST(CountdownLabel, ShowsWholeSecondsRoundedUpAsMinutesAndSeconds) {
    struct Case {
        float secondsLeft;
        const char* shown;
    };
    // 9.0000004 is what ninety 0.1 s ticks leave of 18 s in floating point: still nine seconds.
    const Case cases[] = {{60.0f, "1:00"}, {59.95f, "1:00"}, {125.0f, "2:05"}, {9.0000004f, "0:09"},
                          {9.05f, "0:10"}, {0.05f, "0:01"},  {0.0f, "0:00"},   {-0.05f, "0:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CountdownLabel::Format(c.secondsLeft), c.shown) << c.secondsLeft;
    }
}

class CountdownOnScreenTest : public puzz_test::PuzzWorld {};

TEST_F(CountdownOnScreenTest, TheLastSecondsShowInTheHurryColour) {
    StartMode(blockpuzzle::GameMode::TIMED);
    engine::GameObject* bar = Find("TimeBar");
    ASSERT_NE(bar, nullptr);
    auto* countdown = bar->GetComponent<CountdownLabel>();
    ASSERT_NE(countdown, nullptr);
    auto* label = FindIn("TimeBar", "TimeLeft")->GetComponent<engine::Text>();
    const auto* fill = countdown->fill.Get();
    EXPECT_EQ(fill->color, countdown->calmColour);
    // Frame by frame to the last shown second before the hurry, then to the first one of it.
    auto stepUntilShown = [&](const std::string& text) {
        for (int frame = 0; frame < 4000 && label->text() != text; ++frame) {
            Step();
        }
        ASSERT_EQ(label->text(), text);
    };
    stepUntilShown("0:10");
    EXPECT_EQ(fill->color, countdown->calmColour);
    stepUntilShown("0:09");
    EXPECT_EQ(fill->color, countdown->hurryColour);
}

} // namespace countdown_label_test
