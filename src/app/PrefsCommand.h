#pragma once
// PrefsCommand: `minibox prefs ...`, reading and writing the store through engine::PlayerPrefs.
//   list              one line per key: KEY<TAB>TYPE<TAB>VALUE, ordered by key
//   get KEY           the value as text; exit 1 when the key is missing
//   set KEY TYPE V    stores V as int, float or string; exit 2 when V is not of that type
//   delete KEY        removes the key (a missing key is fine)
// list and get open the store read-only (a missing store reads as empty); a store that cannot be opened
// exits 2, as the game does.
#include "app/CommandLine.h"

#include <ostream>

namespace app {

class PrefsCommand {
public:
    /// Runs the command against the store at options.prefsPath (default: PlayerPrefs::DefaultPath())
    /// and returns the exit status. Results go to out, one-line reasons for failures to err.
    static int Run(const PrefsOptions& options, std::ostream& out, std::ostream& err);
};

} // namespace app
