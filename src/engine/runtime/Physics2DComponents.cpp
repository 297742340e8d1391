// The 2D physics components' field tables. Fields go through the components' setters, in table order; a
// setter that switches another setting off comes before it in each table (mass before useAutoMass, a
// distance before autoConfigureDistance), so that what Prefab::Write emits reads back the same.
#include "engine/runtime/Physics2DComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/ChainCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/RevoluteJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SpringJoint2D.h"

namespace engine {

namespace {

using PrefabField::Property;

/// The fields every collider has, then the shape's own.
template <class T>
ComponentRegistry::FieldTable<T> Physics2DColliderFields(ComponentRegistry::FieldTable<T> shape) {
    // The accessors are those of Collider2D, so one list serves each shape type T. Shared fields
    // stand first and are therefore applied before the shape's own.
    ComponentRegistry::FieldTable<T> fields = {
        {"isTrigger", Property<Collider2D, bool>(&Collider2D::isTrigger, &Collider2D::SetIsTrigger)},
        {"offset", Property<Collider2D, glm::vec2>(&Collider2D::offset, &Collider2D::SetOffset)},
        {"density", Property<Collider2D, float>(&Collider2D::density, &Collider2D::SetDensity)},
        {"friction", Property<Collider2D, float>([](const Collider2D& c) { return c.material().friction; },
                                                 [](Collider2D& c, float v) {
                                                     // Friction and bounciness live in one material that
                                                     // can only be set whole. The setter copies the
                                                     // current material, changes one value and sets it
                                                     // again, so the other survives. From friction 0.4
                                                     // and bounciness 0, reading friction 0.2 and then
                                                     // bounciness 0.5 gives (0.2, 0), then (0.2, 0.5).
                                                     PhysicsMaterial2D m = c.material();
                                                     m.friction = v;
                                                     c.SetMaterial(m);
                                                 })},
        {"bounciness",
         Property<Collider2D, float>([](const Collider2D& c) { return c.material().bounciness; },
                                     [](Collider2D& c, float v) {
                                         // Starts from the collider's current material, which
                                         // already holds a friction read just before; a fresh
                                         // PhysicsMaterial2D here would throw that friction away.
                                         PhysicsMaterial2D m = c.material();
                                         m.bounciness = v;
                                         c.SetMaterial(m);
                                     })},
    };
    // The shape table is a by-value parameter, so its entries can be moved out. Appending keeps
    // their relative order, which matters for tables with order-dependent setters.
    for (auto& field : shape) {
        fields.push_back(std::move(field));
    }
    return fields;
}

/// The fields every joint has, then the joint's own.
template <class T>
ComponentRegistry::FieldTable<T> Physics2DJointFields(ComponentRegistry::FieldTable<T> own) {
    // connectedBody is a reference to another component, not plain data, hence ReferenceProperty.
    // connectedAnchor stands before autoConfigureConnectedAnchor so that the flag from the file
    // has the last word over whatever setting the anchor did.
    ComponentRegistry::FieldTable<T> fields = {
        {"connectedBody", PrefabField::ReferenceProperty<Joint2D, Rigidbody2D>(&Joint2D::connectedBody,
                                                                               &Joint2D::SetConnectedBody)},
        {"anchor", Property<Joint2D, glm::vec2>(&Joint2D::anchor, &Joint2D::SetAnchor)},
        {"connectedAnchor",
         Property<Joint2D, glm::vec2>(&Joint2D::connectedAnchor, &Joint2D::SetConnectedAnchor)},
        {"autoConfigureConnectedAnchor", Property<Joint2D, bool>(&Joint2D::autoConfigureConnectedAnchor,
                                                                 &Joint2D::SetAutoConfigureConnectedAnchor)},
        {"enableCollision", Property<Joint2D, bool>(&Joint2D::enableCollision, &Joint2D::SetEnableCollision)},
    };
    // The joint's own fields follow the shared ones, so the connected body and anchors are handled
    // before a distance or limit.
    for (auto& field : own) {
        fields.push_back(std::move(field));
    }
    return fields;
}

} // namespace

// Registers the concrete types only; Collider2D and Joint2D are not placeable themselves and
// contribute their fields through the two helpers above. The strings are the names used in prefab
// files, so changing one orphans existing data. When adding a field, check whether its setter
// alters another field and place it accordingly.
void RegisterPhysics2DComponents() {
    using namespace PrefabField;
    // Order matters for mass and useAutoMass. For a body saved with mass 3 and useAutoMass true,
    // SetMass(3) switches the flag off and SetUseAutoMass(true) switches it on again. In the
    // reverse order the body would end with the flag off. The velocities are fields as well, so an
    // instance can start out moving.
    ComponentRegistry::Register<Rigidbody2D>(
        "Rigidbody2D",
        {
            {"bodyType",
             EnumProperty<Rigidbody2D, ERigidbodyType2D>(&Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType,
                                                         {{"Dynamic", ERigidbodyType2D::Dynamic},
                                                          {"Kinematic", ERigidbodyType2D::Kinematic},
                                                          {"Static", ERigidbodyType2D::Static}})},
            {"simulated", Property<Rigidbody2D, bool>(&Rigidbody2D::simulated, &Rigidbody2D::SetSimulated)},
            {"mass", Property<Rigidbody2D, float>(&Rigidbody2D::mass, &Rigidbody2D::SetMass)},
            {"useAutoMass",
             Property<Rigidbody2D, bool>(&Rigidbody2D::useAutoMass, &Rigidbody2D::SetUseAutoMass)},
            {"gravityScale",
             Property<Rigidbody2D, float>(&Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)},
            {"drag", Property<Rigidbody2D, float>(&Rigidbody2D::drag, &Rigidbody2D::SetDrag)},
            {"angularDrag",
             Property<Rigidbody2D, float>(&Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag)},
            {"freezeRotation",
             Property<Rigidbody2D, bool>(&Rigidbody2D::freezeRotation, &Rigidbody2D::SetFreezeRotation)},
            {"collisionDetectionMode",
             EnumProperty<Rigidbody2D, ECollisionDetectionMode2D>(
                 &Rigidbody2D::collisionDetectionMode, &Rigidbody2D::SetCollisionDetectionMode,
                 {{"Discrete", ECollisionDetectionMode2D::Discrete},
                  {"Continuous", ECollisionDetectionMode2D::Continuous}})},
            {"velocity", Property<Rigidbody2D, glm::vec2>(&Rigidbody2D::velocity, &Rigidbody2D::SetVelocity)},
            {"angularVelocity",
             Property<Rigidbody2D, float>(&Rigidbody2D::angularVelocity, &Rigidbody2D::SetAngularVelocity)},
        });
    // The size is the box's single own field; its position comes from the shared offset.
    ComponentRegistry::Register<BoxCollider2D>(
        "BoxCollider2D",
        Physics2DColliderFields<BoxCollider2D>({
            {"size", Property<BoxCollider2D, glm::vec2>(&BoxCollider2D::size, &BoxCollider2D::SetSize)},
        }));
    // Like the box, with a radius in place of the size.
    ComponentRegistry::Register<CircleCollider2D>(
        "CircleCollider2D", Physics2DColliderFields<CircleCollider2D>({
                                {"radius", Property<CircleCollider2D, float>(&CircleCollider2D::radius,
                                                                             &CircleCollider2D::SetRadius)},
                            }));
    // The outline is a list of paths, each a list of points. The collider offers access by index
    // only, so the getter and setter convert between that and one nested vector.
    ComponentRegistry::Register<PolygonCollider2D>(
        "PolygonCollider2D",
        Physics2DColliderFields<PolygonCollider2D>({
            {"paths", Property<PolygonCollider2D, std::vector<std::vector<glm::vec2>>>(
                          [](const PolygonCollider2D& c) {
                              // Collects the paths in index order, the order in which the setter
                              // puts them back. A collider without paths yields an empty list.
                              std::vector<std::vector<glm::vec2>> paths;
                              for (int i = 0; i < c.pathCount(); ++i) {
                                  paths.push_back(c.GetPath(i));
                              }
                              return paths;
                          },
                          [](PolygonCollider2D& c, std::vector<std::vector<glm::vec2>> paths) {
                              // The count is set first so that each index passed to SetPath
                              // exists, and so that surplus paths from before do not remain. Two
                              // paths lead to SetPathCount(2), SetPath(0, ...) and SetPath(1,
                              // ...); an empty list sets the count to 0 and skips the loop.
                              c.SetPathCount(static_cast<int>(paths.size()));
                              for (std::size_t i = 0; i < paths.size(); ++i) {
                                  // paths is this setter's own copy, so each inner vector can be
                                  // handed over without copying its points.
                                  c.SetPath(static_cast<int>(i), std::move(paths[i]));
                              }
                          })},
        }));
    // The points are replaced as a whole, never one at a time. The getter is a lambda without a
    // declared return type, so it returns by value even if points() gives a reference.
    ComponentRegistry::Register<EdgeCollider2D>(
        "EdgeCollider2D",
        Physics2DColliderFields<EdgeCollider2D>({
            {"points", Property<EdgeCollider2D, std::vector<glm::vec2>>(
                           [](const EdgeCollider2D& c) { return c.points(); },
                           [](EdgeCollider2D& c, std::vector<glm::vec2> p) { c.SetPoints(std::move(p)); })},
        }));
    // Same point list as the edge collider plus a loop flag, which is applied after the points are
    // in place.
    ComponentRegistry::Register<ChainCollider2D>(
        "ChainCollider2D",
        Physics2DColliderFields<ChainCollider2D>({
            {"points", Property<ChainCollider2D, std::vector<glm::vec2>>(
                           [](const ChainCollider2D& c) { return c.points(); },
                           [](ChainCollider2D& c, std::vector<glm::vec2> p) { c.SetPoints(std::move(p)); })},
            {"loop", Property<ChainCollider2D, bool>(&ChainCollider2D::loop, &ChainCollider2D::SetLoop)},
        }));
    // distance has to precede autoConfigureDistance. With distance 2 and the flag true in the
    // file, SetDistance(2) turns the flag off and the next field turns it on again; swapped, the
    // joint would lose its automatic distance on reading.
    ComponentRegistry::Register<DistanceJoint2D>(
        "DistanceJoint2D",
        Physics2DJointFields<DistanceJoint2D>({
            {"distance",
             Property<DistanceJoint2D, float>(&DistanceJoint2D::distance, &DistanceJoint2D::SetDistance)},
            {"autoConfigureDistance",
             Property<DistanceJoint2D, bool>(&DistanceJoint2D::autoConfigureDistance,
                                             &DistanceJoint2D::SetAutoConfigureDistance)},
            {"maxDistanceOnly", Property<DistanceJoint2D, bool>(&DistanceJoint2D::maxDistanceOnly,
                                                                &DistanceJoint2D::SetMaxDistanceOnly)},
        }));
    // Follows the same order as the distance joint for the same reason; frequency and dampingRatio
    // come after the pair.
    ComponentRegistry::Register<SpringJoint2D>(
        "SpringJoint2D",
        Physics2DJointFields<SpringJoint2D>({
            {"distance",
             Property<SpringJoint2D, float>(&SpringJoint2D::distance, &SpringJoint2D::SetDistance)},
            {"autoConfigureDistance",
             Property<SpringJoint2D, bool>(&SpringJoint2D::autoConfigureDistance,
                                           &SpringJoint2D::SetAutoConfigureDistance)},
            {"frequency",
             Property<SpringJoint2D, float>(&SpringJoint2D::frequency, &SpringJoint2D::SetFrequency)},
            {"dampingRatio",
             Property<SpringJoint2D, float>(&SpringJoint2D::dampingRatio, &SpringJoint2D::SetDampingRatio)},
        }));
    // lowerAngle and upperAngle share one setter, SetLimits, and arrive one after the other, so
    // each setter must pass a valid pair even while the other end is still old. From limits 0 and
    // 0, reading 20 and 60 calls SetLimits(20, 20), then SetLimits(20, 60). Whether the limits
    // apply is the separate useLimits flag.
    ComponentRegistry::Register<RevoluteJoint2D>(
        "RevoluteJoint2D",
        Physics2DJointFields<RevoluteJoint2D>({
            {"useLimits",
             Property<RevoluteJoint2D, bool>(&RevoluteJoint2D::useLimits, &RevoluteJoint2D::SetUseLimits)},
            // The limits are one pair: each field keeps the other end.
            {"lowerAngle", Property<RevoluteJoint2D, float>(&RevoluteJoint2D::lowerAngle,
                                                            [](RevoluteJoint2D& j, float v) {
                                                                // If the new lower end lies above the current upper
                                                                // end, the upper is pulled up to it, so lower never
                                                                // exceeds upper. With limits 0 and 10, a lower end
                                                                // of 30 gives (30, 30); a lower end of -30 leaves
                                                                // the upper end at 10.
                                                                j.SetLimits(v, std::max(v, j.upperAngle()));
                                                            })},
            {"upperAngle", Property<RevoluteJoint2D, float>(&RevoluteJoint2D::upperAngle,
                                                            [](RevoluteJoint2D& j, float v) {
                                                                // The mirror case: the lower end is pulled down when
                                                                // the new upper end is below it. As upperAngle is
                                                                // applied last, it wins over a contradictory
                                                                // lowerAngle: 50 then 10 gives (10, 10).
                                                                j.SetLimits(std::min(v, j.lowerAngle()), v);
                                                            })},
            {"useMotor",
             Property<RevoluteJoint2D, bool>(&RevoluteJoint2D::useMotor, &RevoluteJoint2D::SetUseMotor)},
            {"motorSpeed",
             Property<RevoluteJoint2D, float>(&RevoluteJoint2D::motorSpeed, &RevoluteJoint2D::SetMotorSpeed)},
            {"maxMotorTorque", Property<RevoluteJoint2D, float>(&RevoluteJoint2D::maxMotorTorque,
                                                                &RevoluteJoint2D::SetMaxMotorTorque)},
        }));
}

} // namespace engine
