#pragma once
// GameController: the puzzle's current mode (one static value every part reads) and the canvas windows
// open on.
#include "blockpuzzle/GameMode.h"
#include "blockpuzzle/Singleton.h"

namespace engine {
class Transform;
}

namespace blockpuzzle {

class GameController : public Singleton<GameController> {
public:
    /// The mode being played or chosen; CLASSIC when the scene starts and whenever the main window opens.
    static inline GameMode gameMode = GameMode::CLASSIC;
    /// The parent of every window.
    engine::Ref<engine::Transform> UICanvas;

    void Awake() override;
    /// Quits the application 0.5 s later.
    void QuitGame();
    /// Always false: there is no reachability check on this platform, and nothing depends on the answer.
    static bool isInternetAvailable() { return false; }
};

} // namespace blockpuzzle
