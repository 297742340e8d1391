#include "bottle/RigidBodyInfoUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/DebugConsole.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace bottle {

void RigidBodyInfoUI::Update() {
    engine::Text* text = label.Get();
    engine::Rigidbody* rb = body.Get();
    if (text == nullptr || rb == nullptr) {
        return;
    }
    if (onlyWithConsole) {
        const bool show = engine::DebugConsole::IsOpen();
        if (text->gameObject().activeSelf() != show) {
            text->gameObject().SetActive(show);
        }
        if (!show) {
            return; // a hidden readout is not formatted and laid out every frame
        }
    }
    const float z = engine::EulerFromQuat(rb->rotation()).z;
    text->SetText(Format(rb->angularVelocity().z, z, rb->velocity().y));
}

std::string RigidBodyInfoUI::Format(float angularVelocityZ, float zDegrees, float velocityY) {
    return fmt::format("avZ:{}\nnaZ:{}\nvY:{}", angularVelocityZ, NegatedWrappedAngle(zDegrees), velocityY);
}

float RigidBodyInfoUI::NegatedWrappedAngle(float zDegrees) {
    float angle = std::fmod(-zDegrees, 360.0f);
    while (angle < 0.0f) {
        angle += 360.0f;
    }
    // fmod keeps the sign of a zero (-0 for a multiple of 360), and a tiny negative remainder plus 360 can
    // round to 360 itself; both belong at 0.
    return (angle >= 360.0f || angle == 0.0f) ? 0.0f : angle;
}

} // namespace bottle
