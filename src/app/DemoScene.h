#pragma once
// DemoScene: a small scene that reacts to everything a script can do, so the runner has something real
// to drive until the hub takes index 0. Its objects:
//   Input          logs "[Demo] pointer down (X, Y)" / "[Demo] pointer up (X, Y)" in reference pixels,
//                  "[Demo] key down NAME" / "[Demo] key up NAME", and "[Demo] back" when back goes down
//   Canvas/PlayButton  a 400 × 160 button at the screen centre: a press and release on it logs
//                  "[Demo] PlayButton clicked" and calls the host's "ShowVideo"
//   Canvas/PlayButton/Label  text "Play"
//   Canvas/Counter text "Rewards: N"
//   Canvas/Hidden  an inactive button
//   ShowADManager  on the host message "RewardCallBack": counts it, logs "[Demo] reward N", updates Counter
#include <string>

namespace engine {
class Scene;
}

namespace app {

class DemoScene {
public:
    /// The scene builder registered in the build list.
    static void Build(engine::Scene& scene);
};

} // namespace app
