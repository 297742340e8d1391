#pragma once
// TunedBulletWorld: the bare Bullet world of the benchmarks, tuned as a careful Bullet user would tune a
// level of furniture that never moves, and as the engine's own world is: static objects get their bounds
// once, when they are added (call Place after adding one), and each step refreshes only the bounds of the
// awake dynamic bodies and of the kinematic ones. Bullet's default refreshes every object's every step.
#include <btBulletDynamicsCommon.h>

namespace bench {

class TunedBulletWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// Bounds of a static object just added, with the contact margin a step's refresh gives.
    void Place(btCollisionObject& object) { updateSingleAabb(&object); }

    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isActive() || body->isKinematicObject()) {
                updateSingleAabb(body);
            }
        }
    }
};

} // namespace bench
