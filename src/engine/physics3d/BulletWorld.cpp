#include "engine/physics3d/BulletWorld.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::physics3d_detail {

void BulletWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        // A sleeping dynamic body stays put: everything that places one wakes it. A kinematic body is
        // moved without waking, so it is refreshed asleep or not.
        if (body->isActive() || body->isKinematicObject()) {
            updateSingleAabb(body);
        }
    }
}

} // namespace engine::physics3d_detail
