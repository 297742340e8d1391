#pragma once
// Physics3DRaycaster: lets the event system hit objects by their 3D colliders (asked after the UI and the
// 2D colliders), through the main camera: the pointer's screen point becomes a ray from the camera and the
// nearest collider along it is hit.
namespace engine {

class Physics3DRaycaster {
public:
    /// Registers the raycaster with the event system; installing twice is harmless.
    static void Install();
};

} // namespace engine
