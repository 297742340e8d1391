/*
 * Loads the controllers used by the games from the source tree's assets folder and checks that
 * each declares the parameters and states listed for it. Every table entry becomes a test of its
 * own, run between two clearings of the controller cache. An animator only warns about an unknown
 * name and carries on, so a name changed in the data but not in the code shows up here as a
 * failure.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/data/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::AnimatorController;

// An entry lists only the names that must be there; an empty list checks nothing of that kind, and
// extra names in the asset are allowed.
struct ShippedController {
    const char* path;
    std::vector<std::string> parameters; // the triggers and integers the games set on it
    std::vector<std::string> states;     // the states the games play by name
};

class AnimatorAssets : public ::testing::TestWithParam<ShippedController> {
protected:
    // Through the real resource store, the way the games load them.
    void SetUp() override {
        // The cache is static: a controller left by another test under the same path would be
        // returned in place of the asset.
        AnimatorController::ClearCache();
        engine::Resources::SetRoot(std::filesystem::path(MINIBOX_SOURCE_DIR) / "assets");
    }
    void TearDown() override { AnimatorController::ClearCache(); }
};

TEST_P(AnimatorAssets, LoadsAndDeclaresWhatTheGamesUse) {
    const ShippedController& c = GetParam();
    std::string error;
    auto controller = AnimatorController::Load(c.path, &error);
    ASSERT_NE(controller, nullptr) << error;
    for (const auto& p : c.parameters) {
        // FindParameter gives an index, so 0 is a valid find and a negative value means absent.
        // The parameter's type is not compared.
        EXPECT_GE(controller->FindParameter(p), 0) << c.path << " lacks parameter " << p;
    }
    for (const auto& s : c.states) {
        EXPECT_GE(controller->FindState(s), 0) << c.path << " lacks state " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, AnimatorAssets,
    ::testing::Values(ShippedController{"anim/ScreenShowHide", {"show", "hide"}, {}},
                      ShippedController{"anim/GameOverFade", {"Fade", "Idle"}, {}},
                      ShippedController{"anim/PopupOpenClose", {"Open", "Close"}, {}},
                      ShippedController{"anim/BlackLayFade", {"FadeIn", "FadeOut"}, {}},
                      ShippedController{"anim/Checkpoint", {"Use"}, {}},
                      ShippedController{"anim/Loudspeaker", {"Loudspeaker"}, {}},
                      ShippedController{"anim/ColliderReaction", {"onCollide", "onLeave", "onDisable"}, {}},
                      ShippedController{"anim/HandClick", {"Click"}, {}},
                      ShippedController{"anim/CircularArrow", {}, {"lerp"}},
                      ShippedController{"anim/MergePiece", {"Level"}, {"Level0", "Level9"}}),
    [](const ::testing::TestParamInfo<ShippedController>& p) {
        // Test names may not contain a slash, so the folder is cut off: "anim/HandClick" becomes
        // "HandClick".
        return std::string(p.param.path).substr(std::string("anim/").size());
    });

} // namespace
