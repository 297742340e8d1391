#pragma once
// PuzzScene: builds the block puzzle scene "puzz" (build index 2): the camera, the canvas, the managers
// and the main window.
namespace engine {
class Scene;
}

namespace blockpuzzle {

class PuzzScene {
public:
    static constexpr const char* NAME = "puzz";
    static constexpr int BUILD_INDEX = 2;
    /// The scene builder.
    static void Build(engine::Scene& scene);
};

} // namespace blockpuzzle
