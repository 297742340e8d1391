#pragma once
// SoundRecipeRegistry: the synthesised sounds the program knows, by clip name. The engine knows none of
// its own: each game registers its recipes at install (and each game's test fixture does the same), so a
// name belongs to the game that plays it. Registering a name again replaces its recipe; a clip the library
// already made from the old recipe keeps its sound until AudioClipLibrary::Clear.
#include "engine/audio/SoundRecipe.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundRecipeRegistry {
public:
    /// Adds a recipe, or replaces the one of the same name (keeping its place in the order).
    static void Register(SoundRecipe recipe);
    /// Adds or replaces every recipe of a table, in its order.
    static void Register(const std::vector<SoundRecipe>& recipes);
    /// The recipe of that name, or nullptr. The pointer stays valid until the next Register or Clear.
    static const SoundRecipe* Find(std::string_view name);
    /// Makes the named clip, or returns nullptr for a name without a recipe.
    static std::shared_ptr<AudioClip> Make(std::string_view name);
    /// Every registered recipe, in registration order.
    static const std::vector<SoundRecipe>& All();
    /// Every registered name, in registration order (for messages that list what is known).
    static std::vector<std::string> Names();
    /// Forgets every recipe (tests that register their own).
    static void Clear();
};

} // namespace engine
