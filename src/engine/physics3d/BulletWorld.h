#pragma once
// BulletWorld: the Bullet dynamics world under PhysicsWorld3D. Internal to the 3D physics library.
//
// Bullet refreshes the bounds of every object in the world before each step and PhysicsWorld3D did the same
// before each query, although furniture hardly ever moves: with a hundred static colliders in a level, that
// refresh was most of a frame's physics. Here only the bodies Bullet moves (dynamic and kinematic) are
// refreshed there; a static object's bounds are computed when it is added and each time it is placed
// (PhysicsWorld3D::AddToWorld and PlaceOwnObject), which is the only way static objects move.
//
// What holds: every object that is not a non-static rigid body has up-to-date bounds whenever its pose or
// shape changes. Anything that sets such an object's pose directly must call updateSingleAabb after it.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine::physics3d_detail {

class BulletWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// The bounds of the awake dynamic bodies (a teleport wakes a body) and of every kinematic body (moved
    /// without waking).
    void updateAabbs() override;
};

} // namespace engine::physics3d_detail
