#pragma once
// HubResets: puts the hub's statics back with the engine's reset (engine::ResetRegistry).
namespace hub {

class HubResets {
public:
    /// Adds the hub's hooks (and the channel bridge's, which the hub links) to the reset registry.
    static void Register();
};

} // namespace hub
