#pragma once
// AnimDemoScene: the animation and audio showcase ("DemoAnim"): tweens (a bouncing badge, a yoyo pulse, a
// sequence of hopping blocks, a spinning value tween), a panel driven by the "anim/ScreenShowHide"
// controller (btn-show, btn-hide), a particle burst from btn-burst, and buttons that play synthesised
// sounds by name (sound-NAME). Each button logs "[DemoAnim] show", "[DemoAnim] hide", "[DemoAnim] burst"
// or "[DemoAnim] sound NAME".
//
// The UI is a camera canvas of the main camera; a second camera draws the particles (layer
// "TransparentFX") after it, so the burst shows over the buttons.
#include <array>
#include <string_view>

namespace engine {
class Scene;
}

namespace demo {

class AnimDemoScene {
public:
    /// The scene's name in the build list.
    static constexpr const char* NAME = "DemoAnim";
    /// The synthesised sounds with a button, in button order (DemoSounds makes them).
    static constexpr std::array<std::string_view, 6> SOUNDS{"demo_tick",  "demo_coin", "demo_pop",
                                                            "demo_chime", "demo_boom", "demo_fanfare"};
    /// The scene builder registered in the build list.
    static void Build(engine::Scene& scene);
};

} // namespace demo
