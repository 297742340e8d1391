#pragma once
// Physics2DRaycaster: lets the event system hit objects by their 2D colliders (asked after the UI), through
// the main camera: the pointer's screen point becomes a world point and the topmost collider there is hit.
namespace engine {

class Physics2DRaycaster {
public:
    /// Registers the raycaster with the event system; installing twice is harmless.
    static void Install();
};

} // namespace engine
