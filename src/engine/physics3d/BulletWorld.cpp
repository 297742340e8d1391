#include "engine/physics3d/BulletWorld.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::physics3d_detail {

void BulletWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        updateSingleAabb(m_nonStaticRigidBodies[i]);
    }
}

} // namespace engine::physics3d_detail
