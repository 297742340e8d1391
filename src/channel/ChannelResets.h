#pragma once
// ChannelResets: registers the channel bridge's statics with the engine's reset, so a new run or test owes
// no reward from an earlier one. The bridge and the host timer need nothing: their Instance is a Ref, and
// an engine reset leaves no object alive. Called by the app and by the fixture of every game that uses the
// bridge; registering twice is harmless.
namespace channel {

class ChannelResets {
public:
    /// Adds the channel's hooks to engine::ResetRegistry.
    static void Register();
};

} // namespace channel
