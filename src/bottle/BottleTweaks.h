#pragma once
// BottleTweaks: the on-screen tuning panel of the flight: its sliders drive the bottle's gravity, first kick
// vector, flip-speed factor and overshoot factor while the game runs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace bottle {

class BottleControl;
class TweakableFloat;

class BottleTweaks : public engine::Component {
public:
    engine::Ref<TweakableFloat> gravity;
    engine::Ref<TweakableFloat> horizontalSpeed;
    engine::Ref<TweakableFloat> verticalSpeed;
    engine::Ref<TweakableFloat> speedFlip;
    engine::Ref<TweakableFloat> overshootKoeff;
    engine::Ref<BottleControl> bottle;
    engine::Ref<engine::GameObject> rootView;

    void Awake() override;
    void Start() override;
    void Show();
    void Hide();

private:
    void ApplyKickVector();
};

} // namespace bottle
