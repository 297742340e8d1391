#pragma once
// PuzzResets: registers the block puzzle's statics with the engine's reset: the input lock's touch flag
// (open), the mode (classic), the string table (read again, warnings again), the theme warnings and the
// managers' static events (no subscriber left), plus the channel bridge the puzzle uses. The managers need
// nothing: their Instance is a Ref. Called by the app and by the puzzle's test fixture; registering twice is
// harmless.
namespace blockpuzzle {

class PuzzResets {
public:
    /// Adds the puzzle's hooks (and the channel's) to engine::ResetRegistry.
    static void Register();
};

} // namespace blockpuzzle
