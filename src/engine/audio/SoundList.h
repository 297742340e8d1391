#pragma once
// SoundList: a game's table of sound recipes and the two things every game does with it. A game's list
// derives from SoundList<ItsList> and defines only Recipes(); All reads that table once and keeps it, in
// its order, so the registry and the clip library are handed the same recipes every time.
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundRecipeRegistry.h"

#include <vector>

namespace engine {

/// Game is the deriving list; it declares `static std::vector<SoundRecipe> Recipes();`.
template <class Game> class SoundList {
public:
    /// Every sound of the game, in the order of its table; made on the first call.
    static const std::vector<SoundRecipe>& All() {
        static const std::vector<SoundRecipe> recipes = Game::Recipes();
        return recipes;
    }
    /// Registers every sound with the engine's recipe registry (the app's install, a game's test fixture).
    static void Register() { SoundRecipeRegistry::Register(All()); }
    /// Starts making every sound on the clip library's workers; a scene load then waits for them.
    static void Prepare() { AudioClipLibrary::PrepareRecipes(All()); }
};

} // namespace engine
