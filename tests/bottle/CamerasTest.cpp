// The cameras: the field of view by aspect, the forward-only follow (both ways in VIP mode), Align, the
// aspect-scaled offset and the VIP camera swap.
#include "SkyhopWorld.h"

#include "bottle/CameraFollow.h"
#include "bottle/CameraFovAdjuster.h"
#include "bottle/CameraVipMode.h"

#include <gtest/gtest.h>

namespace bottle_tests {
namespace {

using bottle::CameraFollow;

// Covers the camera arithmetic on bare screen sizes first, then the follow and the VIP swap in a
// loaded scene. CameraTest keeps the shared camera in follow and gives it a simple offset, and its
// helpers move the bottle and switch VIP mode without running a frame, so each check sees the
// effect of one call.
TEST(CameraFovAdjuster, KeepsTheReferenceWidthNeverBelowTheMinimum) {
    struct Case {
        glm::ivec2 screen;
        float fov;
    };
    // The tangent of half the angle grows with the height for a given width: at 1080x2400,
    // tan(30°) × 2400/1920 = 0.722, which gives 71.6°. 1536x2048 would come to about 47° and is
    // held at 60°.
    for (const Case c : {Case{{1080, 1920}, 60.0f}, Case{{1080, 2400}, 71.6f}, Case{{1536, 2048}, 60.0f},
                         Case{{540, 1170}, 70.26f}}) {
        bottle::CameraFovAdjuster adjuster;
        EXPECT_NEAR(adjuster.FovFor(c.screen), c.fov, 0.1f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(CameraFollowOffset, ShrinksOnTallerScreensAndGrowsOnWiderOnes) {
    const glm::vec3 offset{-0.9f, 1.0f, 2.0f};
    EXPECT_EQ(CameraFollow::OffsetForScreen(offset, {1080, 1920}, {1080, 1920}), offset);
    // The factor is the screen's aspect over the reference aspect: 0.45 / 0.5625 = 0.8.
    EXPECT_NEAR(CameraFollow::OffsetForScreen(offset, {1080, 1920}, {1080, 2400}).x, -0.9f * 0.8f, 1e-5f);
    EXPECT_NEAR(CameraFollow::OffsetForScreen(offset, {1080, 1920}, {1536, 2048}).z,
                2.0f * (16.0f / 9.0f) / (4.0f / 3.0f), 1e-4f);
}

class CameraTest : public SkyhopWorld {
protected:
    void SetUp() override {
        SkyhopWorld::SetUp();
        LoadSkyhop(0);
        follow = CameraFollow::Instance();
        follow->offset = {2.0f, 0.0f, 0.0f};
    }
    float CameraX() const { return follow->transform().position().x; }
    void MoveBottleTo(float x) {
        bottle->transform().SetPosition({x, 1.5f, 0.0f});
        // Called directly so that no physics step moves the bottle in between.
        follow->LateUpdate();
    }
    void SetVip(bool on) {
        auto& data = bottle::GameData::Instance();
        data.IsVip = on;
        data.SetVipModeEnabled(on);
    }
    CameraFollow* follow = nullptr;
};

TEST_F(CameraTest, FollowsForwardOnlyUnlessInVipMode) {
    const float start = bottle->transform().position().x;
    follow->Align();
    EXPECT_FLOAT_EQ(CameraX(), start);
    MoveBottleTo(start + 1.5f); // still within the offset: the camera waits
    EXPECT_FLOAT_EQ(CameraX(), start);
    // The camera aims for the bottle's x less the offset of 2: 1.5 gives -0.5, behind it, and 3
    // gives 1.
    MoveBottleTo(start + 3.0f);
    EXPECT_FLOAT_EQ(CameraX(), start + 1.0f);
    MoveBottleTo(start); // back: the camera stays
    EXPECT_FLOAT_EQ(CameraX(), start + 1.0f);
    SetVip(true);
    MoveBottleTo(start);
    EXPECT_FLOAT_EQ(CameraX(), start - 2.0f);
}

TEST_F(CameraTest, VipModeSwapsTheCamerasAtOnce) {
    auto* modes = follow->gameObject().GetComponent<bottle::CameraVipMode>();
    ASSERT_NE(modes, nullptr);
    EXPECT_TRUE(modes->standardCamera->activeSelf());
    EXPECT_FALSE(modes->vipCamera->activeSelf());
    SetVip(true);
    EXPECT_FALSE(modes->standardCamera->activeSelf());
    EXPECT_TRUE(modes->vipCamera->activeSelf());
    SetVip(false);
    EXPECT_TRUE(modes->standardCamera->activeSelf());
}

} // namespace
} // namespace bottle_tests
