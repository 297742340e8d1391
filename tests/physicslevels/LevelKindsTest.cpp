// The level kinds through real physics: bodies are moved in and out of triggers and the fixed steps deliver
// the contacts. Water goals and drops, the food goal, the candy, the sound trigger, corn and watermelon.
#include "LevelsWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "physicslevels/FoodTrigger.h"
#include "physicslevels/LevelCandy.h"
#include "physicslevels/LevelWater.h"
#include "physicslevels/LevelWaterTrigger.h"
#include "physicslevels/ToiletTrigger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace levels_test {
namespace kinds_test {

// A drop needs both the "Water" tag and the LevelWaterItem component, because the water goal asks
// for both.
json Drop(const std::string& name, glm::vec2 at) {
    return Body(name, at, "Water", {{{"type", "LevelWaterItem"}}}, 0.12f);
}

// Each test describes only the objects it needs; the fixture wraps them into a playable level and
// moves them with real contacts, not by calling the trigger methods.
class LevelKinds : public LevelsWorld {
protected:
    /// One level of the given objects, loaded.
    void BootLevel(std::vector<json> parts, const std::string& kind = "Eat") {
        // Every level needs a goal; one far off keeps the parts' own goals optional.
        parts.push_back(Trigger("FarGoal", {40, 40}, {1, 1}, {{{"type", "LevelClearTriggerCount"}}}));
        WriteLevel("00", LevelJson("T", kind, parts));
        // A second level gives a win somewhere to go, so storage reads 1 both after the win and
        // after the load.
        WriteLevel("01", ReachLevel("Next"));
        Boot(0);
    }
    // Looks the object up in the live level at each call, so no pointer into an older copy is
    // kept.
    engine::GameObject& Part(const std::string& path) {
        engine::GameObject* found = InLevel(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
};

// The goal has to remember which drops it has seen. Drop 0 enters three times and counts 1, drops
// 1 to 8 bring the count to 9, and drop 9 makes the tenth.
TEST_F(LevelKinds, TheTenthDistinctDropWinsAtOnceAndADropComingBackCountsOnce) {
    std::vector<json> parts = {Trigger("Cup", {0, 0}, {1, 1}, {{{"type", "LevelWaterTrigger"}}})};
    for (int i = 0; i < 10; ++i) {
        // The drops wait in a column at x = -4, one unit apart, clear of the cup and of each
        // other.
        parts.push_back(Drop(fmt::format("D{}", i), {-4.0f, static_cast<float>(i)}));
    }
    BootLevel(parts, "Water");
    auto* goal = Part("Cup").GetComponent<physicslevels::LevelWaterTrigger>();
    // Drop 0 goes in, out and in again: one count.
    for (int pass = 0; pass < 3; ++pass) {
        MoveTo(Part("D0"), {0, 0});
        MoveTo(Part("D0"), {-4, 0});
    }
    EXPECT_EQ(goal->DrinkNum, 1);
    for (int i = 1; i < 9; ++i) {
        MoveTo(Part(fmt::format("D{}", i)), {0, 0});
    }
    EXPECT_EQ(goal->DrinkNum, 9);
    EXPECT_FALSE(Manager().winPending());
    // The last drop is placed directly and given just two frames, so a goal with any noticeable
    // delay would fail the checks that follow.
    Part("D9").transform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_TRUE(goal->isWin);
    EXPECT_TRUE(Manager().winPending()) << "the water goal wins with no delay";
    EXPECT_EQ(Stored(), 1);
}

// Num is 1, so a single wrong count would win the level. The ball has the tag but no component,
// the second drop the component but no tag, and the juice the component with a foreign tag.
TEST_F(LevelKinds, OnlyObjectsWithTheGoalsTagAndADropComponentAreCounted) {
    BootLevel({Trigger("Cup", {0, 0}, {1, 1}, {{{"type", "LevelWaterTrigger"}, {"fields", {{"Num", 1}}}}}),
               Body("Ball", {-4, 0}, "Water"), Drop("Untagged", {-4, 2}),
               Body("Juice", {-4, 4}, "Juice", {{{"type", "LevelWaterItem"}}})});
    // Drop always writes the "Water" tag, so it is taken off after loading.
    Part("Untagged").SetTag("Untagged");
    MoveTo(Part("Ball"), {0, 0});
    MoveTo(Part("Untagged"), {0, 0.2f});
    MoveTo(Part("Juice"), {0, -0.2f});
    EXPECT_EQ(Part("Cup").GetComponent<physicslevels::LevelWaterTrigger>()->DrinkNum, 0);
    EXPECT_FALSE(Manager().winPending());
}

// One kind of trigger and the times between which a drop that touched it must vanish. A negative
// aliveAt skips the check that it is still there.
struct DrainCase {
    const char* name;
    const char* tag;
    float aliveAt; // seconds after the contact when the drop must still be there (-1: none)
    float goneAt;
};

class Drains : public LevelKinds, public ::testing::WithParamInterface<DrainCase> {};

// For the ordinary trigger the drop is checked about 7.77 s after contact, then moved into a
// second trigger, and 0.25 s later it must be gone. Had the second contact restarted the eight
// seconds, it would still be alive. For the drain both waits are zero, so it must be gone right
// after the move.
TEST_P(Drains, ADropInTheDrainVanishesAtOnceAndElsewhereEightSecondsAfterItsFirstTrigger) {
    BootLevel({Trigger("Zone", {0, 0}, {1, 1}, {}, GetParam().tag), Trigger("Other", {3, 0}, {1, 1}, {}),
               Drop("D", {-4, 0})});
    engine::GameObject* drop = &Part("D");
    // The raw pointer would dangle after the drop is destroyed; the reference turns null and can
    // be tested.
    engine::Ref<engine::GameObject> ref(drop);
    MoveTo(*drop, {0, 0});
    if (GetParam().aliveAt >= 0) {
        // Two frames are taken off for the steps already spent in the move that made the contact.
        StepSeconds(GetParam().aliveAt - 2.0 / 60.0);
        ASSERT_NE(ref.Get(), nullptr);
        // A later trigger does not put the end off.
        MoveTo(*drop, {3, 0});
    }
    StepSeconds(GetParam().goneAt - std::max(0.0f, GetParam().aliveAt));
    EXPECT_EQ(ref.Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(LevelWaterItem, Drains,
                         ::testing::Values(DrainCase{"Drain", "CleaWater", -1, 0.0f},
                                           DrainCase{"OtherTrigger", "Untagged", 7.8f, 8.05f}),
                         [](const auto& c) { return std::string(c.param.name); });

// The tap is turned by 90 degrees, so its right axis points up and its left one down, the way the
// drops are pushed.
TEST_F(LevelKinds, TheSourcePoursADropEveryFifthOfASecondPushedAlongItsLeft) {
    // The drain is there because a water source without one is refused by the pack. It lies 60
    // units below, too far for a drop to reach it and upset the count within the second.
    BootLevel(
        {{{"name", "Tap"},
          {"transform", {{"position", {0, 0, 0}}, {"rotation", {0, 0, 90}}}},
          {"components", {{{"type", "LevelWater"}, {"fields", {{"WaterItem", "physicslevels/WaterDrop"}}}}}}},
         Trigger("Drain", {0, -60}, {200, 1}, {}, "CleaWater")});
    engine::GameObject& tap = Part("Tap");
    EXPECT_EQ(tap.transform().childCount(), 1) << "the first drop comes at once";
    StepSeconds(1.0);
    // One drop at the start and one every 0.2 s make 1 + 5 = 6 after a second.
    EXPECT_EQ(tap.transform().childCount(), 6);
    engine::Transform* first = tap.transform().GetChild(0);
    EXPECT_LT(first->gameObject().GetComponent<engine::Rigidbody2D>()->velocity().y, -1.0f)
        << "pushed down: the source's right axis points up";
}

// The stone has the tag but no FootNum and is ignored, and the apple counts once although it
// enters twice. The pear makes two, which reaches Num and starts the delay.
TEST_F(LevelKinds, TheFoodGoalCountsEachFoodOnceAndFiresOneSecondAfterTheLast) {
    BootLevel({Trigger("Mouth", {0, 0}, {1, 1}, {{{"type", "FoodTrigger"}, {"fields", {{"Num", 2}}}}}),
               Body("Apple", {-4, 0}, "Item", {{{"type", "FootNum"}}}),
               Body("Pear", {-4, 2}, "Item", {{{"type", "FootNum"}}}), Body("Stone", {-4, 4}, "Item")});
    auto* mouth = Part("Mouth").GetComponent<physicslevels::FoodTrigger>();
    MoveTo(Part("Stone"), {0, 0});
    MoveTo(Part("Apple"), {0, 0});
    MoveTo(Part("Apple"), {-4, 0});
    MoveTo(Part("Apple"), {0, 0});
    EXPECT_EQ(mouth->CurrNum, 1);
    MoveTo(Part("Pear"), {0, 0.3f});
    // The pear did count: reaching Num resets the counter in the same contact, so 0 is read here
    // and not 2.
    EXPECT_EQ(mouth->CurrNum, 0) << "the count starts again";
    StepSeconds(0.9);
    // 0.9 s lie before the one-second delay and 1.1 s after it, which pins the moment of the win
    // from both sides.
    EXPECT_FALSE(Manager().winPending());
    StepSeconds(0.2);
    EXPECT_TRUE(Manager().winPending());
}

// The scale loses 0.5 in x and y at each pass, from 2 to 1.5, 1 and 0.5, while z stays at 1. A
// pass is the tip going in and coming out again, with isTong true only in between.
TEST_F(LevelKinds, TheCandyShrinksAtEachPassAndWinsOneSecondAfterTheThirdOnce) {
    BootLevel({{{"name", "Candy"},
                {"transform", {{"position", {0, 0, 0}}, {"scale", {2, 2, 1}}}},
                {"components",
                 {{{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.5}, {"isTrigger", true}}}},
                  {{"type", "LevelCandy"}}}}},
               Body("Tip", {-4, 0}, "Tong", {}, 0.2f),
               Body("Ball", {-4, 3}, "Item", {}, 0.2f)});
    auto* candy = Part("Candy").GetComponent<physicslevels::LevelCandy>();
    MoveTo(Part("Ball"), {0, 0}); // not a "Tong": no pass
    MoveTo(Part("Ball"), {-4, 3});
    for (int pass = 1; pass <= 3; ++pass) {
        MoveTo(Part("Tip"), {0, 0});
        EXPECT_TRUE(candy->isTong);
        MoveTo(Part("Tip"), {-4, 0});
        EXPECT_FALSE(candy->isTong);
        // The count is compared for passes one and two only, because the third replaces it with
        // -100, checked after the loop.
        if (pass < 3) {
            EXPECT_EQ(candy->TongNum, pass);
        }
        EXPECT_FLOAT_EQ(Part("Candy").transform().localScale().x, 2.0f - 0.5f * static_cast<float>(pass));
        EXPECT_FLOAT_EQ(Part("Candy").transform().localScale().y, 2.0f - 0.5f * static_cast<float>(pass));
        EXPECT_FLOAT_EQ(Part("Candy").transform().localScale().z, 1.0f);
    }
    EXPECT_EQ(candy->TongNum, -100);
    StepSeconds(0.9);
    EXPECT_FALSE(Manager().winPending());
    StepSeconds(0.2);
    EXPECT_TRUE(Manager().winPending());
    StepSeconds(2.1); // the next level
    // Past the banner storage still reads 1, so the candy has won once and not again.
    EXPECT_EQ(Stored(), 1);
}

// playOnAwake is off, so a sound heard here can come only from the trigger. The leaf lacks the
// item tag and must leave it silent.
TEST_F(LevelKinds, TheSoundTriggerPlaysOnceForTheFirstItem) {
    BootLevel({Trigger("Bowl", {0, 0}, {1, 1},
                       {{{"type", "AudioSource"},
                         {"fields", {{"clip", "sounds/toilet_flush"}, {"playOnAwake", false}}}},
                        {{"type", "ToiletTrigger"}, {"fields", {{"audio", "Bowl"}}}}}),
               Body("Paper", {-4, 0}, "Item"), Body("Leaf", {-4, 2}, "Untagged")});
    auto* audio = Part("Bowl").GetComponent<engine::AudioSource>();
    MoveTo(Part("Leaf"), {0, 0});
    EXPECT_FALSE(audio->isPlaying());
    MoveTo(Part("Paper"), {0, 0.2f});
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_TRUE(Part("Bowl").GetComponent<physicslevels::ToiletTrigger>()->isPlay);
    // Stopping the source makes a second start visible; without this the first sound might still
    // be playing and hide the difference.
    audio->Stop();
    MoveTo(Part("Paper"), {-4, 0});
    MoveTo(Part("Paper"), {0, 0});
    EXPECT_FALSE(audio->isPlaying());
}

// The delay is random between two and four seconds, so the test looks at 1.9 s, before the
// earliest pop, and at 4.1 s, after the latest.
TEST_F(LevelKinds, TheCornPopsAfterTwoToFourSecondsWhereTheCobStoodAndKicksItsPiecesUp) {
    // The piece sits 0.5 to the right within "Pop". When that group moves to the cob at (-2, -1),
    // the piece lands at x = -2 + 0.5 = -1.5 and y = -1.
    json piece = Body("Piece", {0.5f, 0}, "Item");
    BootLevel({{{"name", "Cob"}, {"transform", {{"position", {-2, -1, 0}}}}},
               {{"name", "Pop"}, {"active", false}, {"children", {piece}}},
               {{"name", "Corn"},
                {"components",
                 {{{"type", "LevelItemCorn"},
                   {"fields", {{"obj", "Pop"}, {"com", "Cob"}, {"bone", {"Pop/Piece"}}}}}}}}});
    StepSeconds(1.9);
    EXPECT_FALSE(Part("Pop").activeSelf());
    EXPECT_TRUE(Part("Cob").activeSelf());
    StepSeconds(2.2);
    ASSERT_TRUE(Part("Pop").activeSelf());
    EXPECT_FALSE(Part("Cob").activeSelf());
    EXPECT_GT(Part("Pop/Piece").transform().position().y, -1.0f) << "kicked up from where the cob stood";
    // The kick is straight up, so x must still be exactly where the move put it.
    EXPECT_NEAR(Part("Pop/Piece").transform().position().x, -1.5f, 1e-3);
}

// The melon is not cut itself: it is switched off and the prepared object named in its field is
// switched on. The spoon goes first, to show that only the knife's tag does this.
TEST_F(LevelKinds, TheKnifeCutsTheWatermelonIntoItsCutFormWithJuice) {
    BootLevel({Trigger("Melon", {0, 0}, {1, 1},
                       {{{"type", "LevelItemWatermelon"}, {"fields", {{"Watermelon", "Cut"}}}}}),
               {{"name", "Cut"}, {"active", false}},
               Body("Spoon", {-4, 2}, "Item"),
               Body("Knife", {-4, 0}, "Knife")});
    MoveTo(Part("Spoon"), {0, 0});
    EXPECT_TRUE(Part("Melon").activeSelf());
    MoveTo(Part("Knife"), {0, 0.2f});
    EXPECT_FALSE(Part("Melon").activeSelf());
    EXPECT_TRUE(Part("Cut").activeSelf());
    // The burst is found by a lookup within the level, so it belongs to the level and goes away
    // with it.
    EXPECT_NE(InLevel("BloodExplosion(Clone)"), nullptr) << "the juice bursts where the melon was";
}

} // namespace kinds_test
} // namespace levels_test
