#pragma once
// HubScene: builds the hub, the scene at build index 0: a title, a card per game, the physics puzzle level
// buttons and the channel entries, over a slowly drifting background.
namespace engine {
class Scene;
}

namespace hub {

class HubScene {
public:
    static constexpr const char* NAME = "Hub";
    /// The scene builder registered at build index 0.
    static void Build(engine::Scene& scene);
};

} // namespace hub
