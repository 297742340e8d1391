#include "blockpuzzle/PuzzSounds.h"
#include "blockpuzzle/ScoreRules.h"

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

// The names the block puzzle plays, with whether each repeats seamlessly.
struct Played {
    std::string name;
    bool loop;
};
const std::vector<Played>& PlayedNames() {
    static const std::vector<Played> names = {
        {"block_select", false},     {"block_place", false},  {"block_not_placed", false},
        {"line_clear_1", false},     {"line_clear_2", false}, {"line_clear_3", false},
        {"line_clear_4", false},     {"bomb_explode", false}, {"puzzle_click", false},
        {"puzzle_game_over", false}, {"coin", false},         {"music_puzzle", true},
    };
    return names;
}

TEST(PuzzSounds, EveryNameTheGamePlaysIsRegisteredWithItsLoop) {
    blockpuzzle::PuzzSounds::Register();
    for (const Played& played : PlayedNames()) {
        SCOPED_TRACE(played.name);
        const engine::SoundRecipe* recipe = SoundRecipeRegistry::Find(played.name);
        ASSERT_NE(recipe, nullptr);
        EXPECT_EQ(recipe->loop, played.loop);
        ASSERT_NE(engine::AudioClipLibrary::Get("sounds/" + played.name), nullptr);
    }
    EXPECT_EQ(blockpuzzle::PuzzSounds::All().size(), PlayedNames().size()) << "a sound nobody plays";
    for (int lines = 1; lines <= 6; ++lines) {
        EXPECT_NE(SoundRecipeRegistry::Find(blockpuzzle::ScoreRules::LineClearSoundName(lines)), nullptr)
            << lines;
    }
}

// A recipe copied from another and not renamed gives its clip the wrong name or the other's sound.
TEST(PuzzSounds, EachRecipeMakesAnAudibleClipOfItsOwnNameAndSound) {
    std::map<std::vector<float>, std::string> seen;
    for (const engine::SoundRecipe& recipe : blockpuzzle::PuzzSounds::All()) {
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
