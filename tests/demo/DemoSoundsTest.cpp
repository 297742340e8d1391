#include "demo/DemoSounds.h"
#include "demo/AnimDemoScene.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SoundRecipeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::SoundRecipeRegistry;

// The names the animation showcase's buttons plays, with whether each repeats seamlessly.
struct Played {
    std::string name;
    bool loop;
};
const std::vector<Played>& PlayedNames() {
    static const std::vector<Played> names = {
        {std::string(demo::AnimDemoScene::SOUNDS[0]), false},
        {std::string(demo::AnimDemoScene::SOUNDS[1]), false},
        {std::string(demo::AnimDemoScene::SOUNDS[2]), false},
        {std::string(demo::AnimDemoScene::SOUNDS[3]), false},
        {std::string(demo::AnimDemoScene::SOUNDS[4]), false},
        {std::string(demo::AnimDemoScene::SOUNDS[5]), false},
    };
    return names;
}

TEST(DemoSounds, EveryNameTheGamePlaysIsRegisteredWithItsLoop) {
    demo::DemoSounds::Register();
    for (const Played& played : PlayedNames()) {
        SCOPED_TRACE(played.name);
        const engine::SoundRecipe* recipe = SoundRecipeRegistry::Find(played.name);
        ASSERT_NE(recipe, nullptr);
        EXPECT_EQ(recipe->loop, played.loop);
        ASSERT_NE(engine::AudioClipLibrary::Get("sounds/" + played.name), nullptr);
    }
    EXPECT_EQ(demo::DemoSounds::All().size(), PlayedNames().size()) << "a sound nobody plays";
}

// A recipe copied from another and not renamed gives its clip the wrong name or the other's sound.
TEST(DemoSounds, EachRecipeMakesAnAudibleClipOfItsOwnNameAndSound) {
    std::map<std::vector<float>, std::string> seen;
    for (const engine::SoundRecipe& recipe : demo::DemoSounds::All()) {
        SCOPED_TRACE(recipe.name);
        const auto clip = recipe.make();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), recipe.name);
        const auto& s = clip->samples();
        const float peak = std::abs(*std::max_element(
            s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 0.3f);
        const auto [it, fresh] = seen.emplace(s, recipe.name);
        EXPECT_TRUE(fresh) << "the same sound as " << it->second;
    }
}

} // namespace
