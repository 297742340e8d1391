// Physics a player trusts: however many pieces fall, from wherever and whenever, none leaves the box or
// passes through a wall or another piece, and a pile comes to rest instead of jittering for ever.
#include "MergeWorld.h"

#include "engine/core/Random.h"

#include <glm/glm.hpp>

#include <cmath>

namespace merge_test {
namespace {

class PhysicsTest : public MergeWorld {
protected:
    /// The bottom of the danger zone.
    static constexpr float DANGER_LINE = 3.0f;

    void SetUp() override {
        MergeWorld::SetUp();
        // The pile may rise as high as it likes here: no game over clears it.
        if (engine::GameObject* zone = engine::GameObject::Find("DangerZone")) {
            zone->SetActive(false);
        }
    }

    struct Body {
        glm::vec2 at;
        float r;
    };
    /// The simulated pieces: those that fall and push (not those vanishing or waiting).
    std::vector<Body> Bodies() {
        std::vector<Body> out;
        for (Circle* piece : Manager()->ActiveCircles()) {
            if (!piece->IsVanishing() && piece->rigid->simulated()) {
                out.push_back(
                    {glm::vec2(piece->transform().position()), 0.5f * piece->transform().localScale().x});
            }
        }
        return out;
    }

    /// Every piece inside the box, and no two pieces nearer than half their radii's sum (one passing
    /// through another). Returns the first fault.
    static std::string Fault(const std::vector<Body>& bodies) {
        constexpr float SLOP = 0.15f; // what the solver lets a contact sink in under an impact
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const Body& b = bodies[i];
            if (std::abs(b.at.x) > WALL - b.r + SLOP || b.at.y < FLOOR_TOP + b.r - SLOP ||
                !std::isfinite(b.at.y)) {
                return "a piece of radius " + std::to_string(b.r) + " is outside the box at (" +
                       std::to_string(b.at.x) + ", " + std::to_string(b.at.y) + ")";
            }
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                const float d = glm::distance(b.at, bodies[j].at);
                if (d < 0.5f * (b.r + bodies[j].r)) {
                    return "two pieces pass through each other at (" + std::to_string(b.at.x) + ", " +
                           std::to_string(b.at.y) + ")";
                }
            }
        }
        return {};
    }
};

// 400 pieces at random places, levels and times, at the pace the game spawns them; every step is checked.
TEST_F(PhysicsTest, FourHundredRandomDropsStayInTheBox) {
    engine::Random::InitState(2024);
    int dropped = 0;
    double nextDrop = 0;
    double clearedAt = -10;
    int clears = 0;
    engine::Ref<Circle> latest; // the piece still falling from its drop
    double latestAt = 0;
    double now = 0;
    int steps = 0;
    while (dropped < 400 || now < nextDrop + 4.0) {
        // A pile up to the danger line would end a game: the clear-the-box reward empties it, and the drops
        // go on.
        float top = FLOOR_TOP;
        for (Circle* piece : Manager()->ActiveCircles()) {
            const bool falling = piece == latest.Get() && now < latestAt + 1.5;
            if (piece->rigid->simulated() && !falling && glm::length(piece->rigid->velocity()) < 0.3f) {
                top =
                    std::max(top, piece->transform().position().y + 0.5f * piece->transform().localScale().x);
            }
        }
        if (top > DANGER_LINE && now >= clearedAt + 1.0) {
            Manager()->ItemBoom();
            host().Reply(channel::ADManager::OBJECT_NAME, channel::ADManager::REWARD_METHOD, "");
            clearedAt = now;
            ++clears;
        }
        if (dropped < 400 && now >= nextDrop) {
            const int level = engine::Random::Range(0, 5);
            Circle* piece = Place(level, 0.0f, Circle::HOVER_Y);
            const float half = 0.5f * piece->transform().localScale().x;
            piece->transform().SetPosition(
                {engine::Random::Range(-WALL + half, WALL - half), Circle::HOVER_Y, 0.0f});
            ++dropped;
            latest = piece;
            latestAt = now;
            // A new piece comes 1 s after a drop at the soonest; a player drops it at once or takes a while.
            nextDrop = now + engine::Random::Range(1.0f, 1.8f);
        }
        Step();
        now += dt;
        ++steps;
        const std::string fault = Fault(Bodies());
        ASSERT_TRUE(fault.empty()) << "step " << steps << ", " << dropped << " dropped: " << fault;
    }
    EXPECT_GT(Manager()->score, 0) << "the pieces merged on the way";
    EXPECT_LT(clears, 40) << "the pile is cleared now and then, not at every drop";
}

// A pile left alone comes to rest: nothing keeps bouncing or creeping once the merges are over.
TEST_F(PhysicsTest, RestingPileComesToRest) {
    engine::Random::InitState(7);
    for (int i = 0; i < 60; ++i) {
        const int level = engine::Random::Range(0, 6);
        Place(level, engine::Random::Range(-2.3f, 2.3f), Circle::HOVER_Y);
        StepSeconds(0.25);
    }
    StepSeconds(6.0);
    const std::vector<Body> before = Bodies();
    ASSERT_GT(before.size(), 10u);
    StepSeconds(2.0);
    const std::vector<Body> after = Bodies();
    ASSERT_EQ(before.size(), after.size()) << "merges still going on";
    float moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        moved = std::max(moved, glm::distance(before[i].at, after[i].at));
    }
    EXPECT_LT(moved, 0.01f);
    for (Circle* piece : Manager()->ActiveCircles()) {
        EXPECT_LT(glm::length(piece->rigid->velocity()), 0.05f);
    }
}

// A piece never hangs on a wall by friction: dropped against it, it slides down to the floor.
TEST_F(PhysicsTest, PieceAgainstAWallSlidesDownToTheFloor) {
    const float r = Radius(3);
    Circle* piece = Place(3, WALL - r, Circle::HOVER_Y);
    piece->rigid->SetVelocity({6.0f, 0.0f}); // pressed into the wall as it falls
    StepSeconds(3.0);
    EXPECT_NEAR(piece->transform().position().y, FLOOR_TOP + r, 0.05f);
}

} // namespace
} // namespace merge_test
