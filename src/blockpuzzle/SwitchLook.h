#pragma once
// SwitchLook: the knob of a sound or music switch. The switch's SoundButton colours the switch; the knob
// slides to the right while the switch shows its on colour and to the left otherwise, so the state reads
// at a glance and never disagrees with the colour.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace blockpuzzle {

class SoundButton;

class SwitchLook : public engine::Component {
public:
    engine::Ref<SoundButton> switchButton;
    engine::Ref<engine::Image> knob;
    /// The "on" / "off" word on the track; may be null.
    engine::Ref<engine::Text> state;
    /// How far the knob sits from the track's centre.
    float travel = 30.0f;

    void LateUpdate() override { Follow(); }
    /// True while the switch shows its on colour.
    bool IsOn() const;
    /// Moves the knob and sets the state word for the shown state.
    void Follow();

private:
    int shown_ = -1;
};

} // namespace blockpuzzle
