/*
 * Turns a click on an object into an upward throw with random spin, and counts it in a tally
 * shared by all instances.
 */
#include "demo/KickOnTap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics3d/Rigidbody.h"

namespace demo {

namespace {
int& Kicks() {
    static int kicks = 0;
    return kicks;
}
} // namespace

void KickOnTap::OnPointerClick(const engine::PointerEventData&) {
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    if (body == nullptr) {
        return;
    }
    // VelocityChange ignores mass, so heavy and light boxes gain the same speed. It adds to the
    // current motion: a box falling at 2 m/s leaves at 4 m/s with the default speed.
    body->AddForce({0.0f, speed, 0.0f}, engine::EForceMode::VelocityChange);
    body->AddTorque({engine::Random::Range(-6.0f, 6.0f), engine::Random::Range(-6.0f, 6.0f),
                     engine::Random::Range(-6.0f, 6.0f)},
                    engine::EForceMode::VelocityChange);
    ++Kicks();
    engine::Log::Info("[DemoPhysics3D] kick {}", gameObject().name());
}

int KickOnTap::kicks() {
    return Kicks();
}

} // namespace demo
