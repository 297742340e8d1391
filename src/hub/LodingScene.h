#pragma once
// LodingScene: the hub's launcher. Each button asks the host for its native advertisement first, then
// requests the game's scene; a failing host call stops the button before its scene request.
#include "engine/core/Component.h"

#include <string>

namespace hub {

class LodingScene : public engine::Component {
public:
    /// The physics puzzle levels' scene; set by the hub scene.
    std::string ScnenName = "PhysicsLevels";

    /// Opens the physics puzzle levels at level index i (stored as the preference "Level").
    void LodingBtn(int i);
    void LodingPlumUIBtn();
    void LodingpuzzBtn();
    void LodingSkyhopBtn();
};

} // namespace hub
