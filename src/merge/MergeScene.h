#pragma once
// MergeScene: builds the merge game's scene "GameScene": the world from its template (camera, box, danger
// zone, the groups pieces and effects live in), the manager with its pools, and the three screens (start
// with the seven look sets, play, end) with texts in the app's language.
#include <string>

namespace engine {
class Scene;
}

namespace merge {

class MergeScene {
public:
    static constexpr const char* NAME = "GameScene";
    /// The world's template: the scene's objects other than the manager and the screens.
    static constexpr const char* WORLD = "merge/GameWorld";
    /// The piece and burst templates the manager's pools are made from.
    static constexpr const char* PIECE = "merge/Circle";
    static constexpr const char* EFFECT = "merge/Effect";
    /// Pieces made when the scene starts.
    static constexpr int POOL_SIZE = 30;

    /// The scene builder registered under NAME.
    static void Build(engine::Scene& scene);
};

} // namespace merge
