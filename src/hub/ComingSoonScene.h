#pragma once
// ComingSoonScene: the stand-in for a game whose scene is not built yet. It names the game and offers the
// way back to the hub (build index 0), as a "btn-hub" button and as the back key, so every hub entry leads
// somewhere and back. Its texts follow the app's language.
#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace hub {

class ComingSoonScene {
public:
    /// A scene builder showing the game's title and subtitle (the hub's texts textKey + ".title" and
    /// textKey + ".subtitle", as on its card) and a "btn-hub" back button.
    static std::function<void(engine::Scene&)> Builder(std::string textKey);
};

} // namespace hub
