/*
 * Checks a game's sound recipes from two sides: the names it plays must resolve in the shared
 * registry and clip library, and the recipes must make distinct clips that are loud enough.
 * ExpectRegistered looks names up in the registry, so the list has to be registered before it
 * runs.
 */
#include "support/SoundListChecks.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SoundRecipeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace testing_support {

namespace {
// Compares by magnitude, so a negative swing counts: {0.1, -0.5} gives 0.5. The samples must not
// be empty, because the found element is dereferenced.
float Peak(const std::vector<float>& s) {
    return std::abs(
        *std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
}
} // namespace

void SoundListChecks::ExpectRegistered(const std::vector<engine::SoundRecipe>& recipes,
                                       const std::vector<PlayedSound>& played) {
    for (const PlayedSound& sound : played) {
        SCOPED_TRACE(sound.name);
        const engine::SoundRecipe* recipe = engine::SoundRecipeRegistry::Find(sound.name);
        ASSERT_NE(recipe, nullptr);
        EXPECT_EQ(recipe->loop, sound.loop);
        ASSERT_NE(engine::AudioClipLibrary::Get("sounds/" + sound.name), nullptr);
    }
    EXPECT_EQ(recipes.size(), played.size()) << "a sound nobody plays";
}

// A recipe copied from another and not renamed gives its clip the wrong name or the other's sound.
void SoundListChecks::ExpectEachRecipeMakesItsOwnClip(const std::vector<engine::SoundRecipe>& recipes) {
    std::map<std::vector<float>, std::string> seen;
    for (const engine::SoundRecipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        const auto clip = recipe.make();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), recipe.name);
        EXPECT_GT(Peak(clip->samples()), 0.3f);
        // The whole sample vector is the key, and emplace keeps the first entry, so a clash names
        // the earlier recipe.
        const auto [it, fresh] = seen.emplace(clip->samples(), recipe.name);
        EXPECT_TRUE(fresh) << "the same sound as " << it->second;
    }
}

} // namespace testing_support
