#pragma once
// MergeResets: the merge game's statics joined to the engine's reset (its texts), for the app and the
// game's test fixture alike.

namespace merge {

class MergeResets {
public:
    /// Adds the merge game's reset hooks (and the channel bridge's) to the engine's reset registry.
    static void Register();
};

} // namespace merge
