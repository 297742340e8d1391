#pragma once
// HubComponents: the hub's components a template may place, registered with the prefab loader.

namespace hub {

/// Registers the background, the scene loader and the channel entries with their fields. Safe to call
/// again.
void RegisterHubComponents();

} // namespace hub
