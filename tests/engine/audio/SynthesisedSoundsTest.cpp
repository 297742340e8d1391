/*
 * Checks the built-in recipes as data: each is made into a clip and tested for level, quiet edges,
 * and a name and sound of its own. The clips come from AllMade, which builds them on first use and
 * shares them between the tests that walk the whole list. Lookups by name go through
 * SynthesisedSounds::Find and Make, or through AudioClipLibrary, which also takes resource paths.
 */
#include "engine/audio/SynthesisedSounds.h"
#include "engine/audio/AudioClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

using engine::AudioClipLibrary;
using engine::SynthesisedSounds;

// Every built-in clip, made once for the whole file (making them all takes a moment in a debug build).
struct Made {
    // Points into the list that All() returns, so that list must stay alive and unmoved for as
    // long as the cached entries are used.
    const engine::SoundRecipe* recipe;
    std::shared_ptr<engine::AudioClip> clip;
};
const std::vector<Made>& AllMade() {
    // A function-local static runs this lambda once, on the first call; later calls return the
    // same vector.
    static const std::vector<Made> made = [] {
        std::vector<Made> out;
        for (const auto& recipe : SynthesisedSounds::All()) {
            out.push_back({&recipe, recipe.make()});
        }
        return out;
    }();
    return made;
}

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) {
        peak = std::max(peak, std::abs(v));
    }
    return peak;
}

TEST(SynthesisedSounds, EveryClipIsAudibleBelowFullScaleAndStartsAndEndsAtSilence) {
    for (const auto& [recipe, clip] : AllMade()) {
        SCOPED_TRACE(std::string(recipe->name));
        // A failed ASSERT leaves the whole test, so the clips after a missing or very short one go
        // unchecked.
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), recipe->name);
        ASSERT_GT(clip->frames(), 100u);
        const auto& s = clip->samples();
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
        const float peak = Peak(s);
        EXPECT_GT(peak, 0.3f);
        EXPECT_LT(peak, 0.99f);
        EXPECT_LT(std::abs(s.front()), 1e-3f);
        EXPECT_LT(std::abs(s.back()), 1e-3f);
        // No click at either edge: the first and last millisecond stay well under the clip's peak.
        const std::size_t ms = static_cast<std::size_t>(clip->sampleRate() / 1000);
        EXPECT_LT(Peak({s.begin(), s.begin() + ms}), 0.5f * peak);
        EXPECT_LT(Peak({s.end() - ms, s.end()}), 0.5f * peak);
    }
}

TEST(SynthesisedSounds, EveryNameIsUniqueAndSoundsDifferent) {
    std::set<std::string> names;
    // Keyed by the full sample data: emplace fails only when an earlier clip has identical
    // samples, and then returns that entry, whose name goes into the message.
    std::map<std::vector<float>, std::string> seen;
    for (const auto& [recipe, clip] : AllMade()) {
        EXPECT_TRUE(names.emplace(recipe->name).second) << "duplicate " << recipe->name;
        const auto [it, fresh] = seen.emplace(clip->samples(), std::string(recipe->name));
        EXPECT_TRUE(fresh) << recipe->name << " is the same sound as " << it->second;
    }
}

TEST(SynthesisedSounds, SameRecipeMakesTheSameSamples) {
    const auto* recipe = SynthesisedSounds::Find("bomb_explode");
    ASSERT_NE(recipe, nullptr);
    // Makes the clip twice and compares exactly, so a recipe must not draw on random state that
    // carries over between calls.
    EXPECT_EQ(recipe->make()->samples(), recipe->make()->samples());
    EXPECT_EQ(SynthesisedSounds::Make("no_such_sound"), nullptr);
}

// Names the game code plays: sound groups of the bottle game, resource paths of the physics pack, loops.
TEST(SynthesisedSounds, TheGamesNamesAreAllBuiltIn) {
    struct Case {
        const char* name;
        bool loop;
    };
    const Case cases[] = {
        {"bottle_jump", false},      {"level_done", false},    {"level_lose", false},
        {"vacuum_edited", false},    {"wood_shelf_02", false}, {"skateboard_rolling", true},
        {"ventilator", true},        {"light_on", false},      {"sounds/LevelClear", false},
        {"sounds/DragStart", false}, {"music_hub", true},      {"music_puzzle", true},
        {"line_clear_4", false},     {"bomb_explode", false},  {"merge_pop", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = AudioClipLibrary::Get(c.name);
        ASSERT_TRUE(clip);
        // Searches by the clip's own name, since the case's name may be a resource path such as
        // "sounds/LevelClear" and not a recipe name.
        const auto* recipe = SynthesisedSounds::Find(clip->name());
        ASSERT_NE(recipe, nullptr);
        EXPECT_EQ(recipe->loop, c.loop);
    }
    // Compares pointers, so both names must lead to the same clip object, not to two equal copies.
    EXPECT_EQ(AudioClipLibrary::Get("sounds/LevelClear"), AudioClipLibrary::Get("LevelClear"))
        << "a resource path and a plain name share one clip";
}

} // namespace
