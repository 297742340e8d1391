#pragma once
// BottleResets: registers the bottle game's statics with the engine's reset: the player record is read
// again from the store on the next GameData::Instance(). GameSettings needs nothing: its Instance is a
// Ref. Called by the app and by the bottle game's test fixture; registering twice is harmless.
namespace bottle {

class BottleResets {
public:
    /// Adds the bottle game's hooks to engine::ResetRegistry.
    static void Register();
};

} // namespace bottle
