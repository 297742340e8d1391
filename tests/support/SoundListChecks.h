#pragma once
// SoundListChecks: the checks every game's sound list passes. A game's test holds the table of names the
// game plays and hands it here with its list, so a sound the game plays but never registered, a loop flag
// that disagrees, a recipe nobody plays, or a recipe copied from another and not renamed fails the same way
// in every game.
#include "engine/audio/SoundRecipe.h"

#include <string>
#include <vector>

namespace testing_support {

/// A name the game plays, as it plays it, and whether that sound repeats seamlessly.
struct PlayedSound {
    std::string name;
    bool loop = false;
};

class SoundListChecks {
public:
    /// Registers List's sounds the way the game does, then expects every played name to have a recipe
    /// with the same loop flag and a clip the library makes, and no recipe beyond the played names.
    template <class List> static void ExpectPlayedNamesRegistered(const std::vector<PlayedSound>& played) {
        List::Register();
        ExpectRegistered(List::All(), played);
    }
    /// Expects each recipe to make an audible clip of its own name, whose samples no other recipe of the
    /// table makes.
    static void ExpectEachRecipeMakesItsOwnClip(const std::vector<engine::SoundRecipe>& recipes);

private:
    static void ExpectRegistered(const std::vector<engine::SoundRecipe>& recipes,
                                 const std::vector<PlayedSound>& played);
};

} // namespace testing_support
