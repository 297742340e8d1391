// The bottle's model: replaced when the player's bottle changes; a premium bottle sparkles only in flight.
#include "BottleWorld.h"

#include "bottle/PremiumBottle.h"
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

namespace bottle_tests {
namespace {

class BottleModelTest : public BottleWorld {
protected:
    /// The live models under the model root.
    std::vector<engine::Transform*> Models() const {
        std::vector<engine::Transform*> live;
        for (engine::Transform* child : bottle->modelRoot->children()) {
            if (!child->gameObject().IsDestroyed()) {
                live.push_back(child);
            }
        }
        return live;
    }
};

TEST_F(BottleModelTest, AChangeOfBottleReplacesTheModelAndAPremiumOneSparklesInFlight) {
    LoadTables();
    ASSERT_EQ(Models().size(), 1u);
    EXPECT_EQ(Models()[0]->gameObject().GetComponent<bottle::PremiumBottle>(), nullptr);

    bottle::GameData::Instance().SetCurrentBottle(bottle::EBottleType::BottlePremium1);
    Step(1);
    ASSERT_EQ(Models().size(), 1u);
    auto* premium = Models()[0]->gameObject().GetComponent<bottle::PremiumBottle>();
    ASSERT_NE(premium, nullptr);
    ASSERT_NE(premium->particles.Get(), nullptr);
    EXPECT_FALSE(premium->particles->isPlaying());

    bottle->Kick();
    Step(2);
    EXPECT_TRUE(premium->particles->isPlaying());
    StepSeconds(1.6); // down on the next table
    ASSERT_FALSE(bottle->IsInAir());
    EXPECT_FALSE(premium->particles->isPlaying());
}

} // namespace
} // namespace bottle_tests
