#pragma once
// AudioComponents: the audio library's placeable components, registered with the prefab loader.

namespace engine {

/// Registers AudioSource and AudioListener with their fields. Safe to call again.
void RegisterAudioComponents();

} // namespace engine
