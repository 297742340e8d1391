#pragma once
// RenderDemoScene: the renderer's showcase ("DemoRender"). A lit turntable of generated meshes (boxes,
// cylinders, a lathe bottle) on a plane floor under a perspective camera, with signed-distance sprites,
// a line, a closed spline shape and a Chinese + Latin world text; the overlay shows the frame's draw
// statistics and the way back to the hub.
namespace engine {
class Scene;
}

namespace demo {

class RenderDemoScene {
public:
    /// The scene's name in the build list.
    static constexpr const char* NAME = "DemoRender";
    /// The scene builder registered in the build list.
    static void Build(engine::Scene& scene);
};

} // namespace demo
