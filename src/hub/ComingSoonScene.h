#pragma once
// ComingSoonScene: the stand-in for a game whose scene is not built yet. It names the game and offers the
// way back to the hub (build index 0), so every hub entry leads somewhere and back.
#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace hub {

class ComingSoonScene {
public:
    /// A scene builder showing the game's title and subtitle and a "btn-hub" back button.
    static std::function<void(engine::Scene&)> Builder(std::string title, std::string subtitle);
};

} // namespace hub
