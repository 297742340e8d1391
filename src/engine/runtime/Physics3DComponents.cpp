// The 3D physics components' field tables. Fields go through the components' setters, in table order.
// Constraints are a list of axis names ("PositionX" … "RotationZ"), so a prefab reads like its meaning.
#include "engine/runtime/Physics3DComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CylinderCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

#include <array>
#include <string>
#include <utility>

namespace engine {

namespace {

using PrefabField::Property;

// Tells the prefab loader how to read and write the rigid body and five 3D collider shapes, by
// giving the component registry one named table per type. A table entry pairs a getter with a
// setter, so saving runs the first and loading the second. Collider tables are assembled by one
// template that puts the shared entries ahead of the shape's own. Freeze constraints are held as a
// bit mask but travel as names, and the two converters share this one name-to-bit list, so both
// directions agree.
const std::array<std::pair<const char*, std::uint32_t>, 6>& FreezeNames() {
    // Built once, on the first call; callers get a reference to it, so the array has to stay
    // static.
    static const std::array<std::pair<const char*, std::uint32_t>, 6> names = {{
        {"PositionX", FREEZE_POSITION_X},
        {"PositionY", FREEZE_POSITION_Y},
        {"PositionZ", FREEZE_POSITION_Z},
        {"RotationX", FREEZE_ROTATION_X},
        {"RotationY", FREEZE_ROTATION_Y},
        {"RotationZ", FREEZE_ROTATION_Z},
    }};
    return names;
}

// Walks the name list rather than the bits, so the output follows the list's order: a mask of
// FREEZE_ROTATION_Z | FREEZE_POSITION_X gives PositionX, then RotationZ. A mask with none of the
// six bits gives an empty list.
std::vector<std::string> ConstraintNames(const Rigidbody& rb) {
    std::vector<std::string> out;
    for (const auto& [name, bit] : FreezeNames()) {
        if ((rb.constraints() & bit) != 0) {
            out.emplace_back(name);
        }
    }
    return out;
}

// The list replaces the old constraints instead of adding to them, so an empty list unfreezes the
// body. Order and repeats do not matter, because the bits are ORed together.
void SetConstraintNames(Rigidbody& rb, std::vector<std::string> names) {
    std::uint32_t bits = FREEZE_NONE;
    for (const std::string& n : names) {
        for (const auto& [name, bit] : FreezeNames()) {
            // The conditional is evaluated before the OR: a matching name adds its bit, and a pair
            // that differs adds 0. Names are compared whole and case-sensitively.
            bits |= n == name ? bit : 0u;
        }
    }
    rb.SetConstraints(bits);
}

/// The fields every collider has, then the shape's own.
template <class T> ComponentRegistry::FieldTable<T> ColliderFields(ComponentRegistry::FieldTable<T> shape) {
    // These four are typed on Collider, so one definition serves the different shapes.
    // BoxCollider, for example, ends up with five entries, size last.
    ComponentRegistry::FieldTable<T> fields = {
        {"isTrigger", Property<Collider, bool>(&Collider::isTrigger, &Collider::SetIsTrigger)},
        {"center", Property<Collider, glm::vec3>(&Collider::center, &Collider::SetCenter)},
        {"friction", Property<Collider, float>([](const Collider& c) { return c.material().friction; },
                                               [](Collider& c, float v) {
                                                   // The material is set as a whole, so the current one
                                                   // is copied and one member changed. Starting from a
                                                   // fresh PhysicsMaterial would lose the bounciness
                                                   // the collider already has.
                                                   PhysicsMaterial m = c.material();
                                                   m.friction = v;
                                                   c.SetMaterial(m);
                                               })},
        {"bounciness", Property<Collider, float>([](const Collider& c) { return c.material().bounciness; },
                                                 [](Collider& c, float v) {
                                                     // The same copy and write back, needed here so that
                                                     // the friction applied just before survives.
                                                     PhysicsMaterial m = c.material();
                                                     m.bounciness = v;
                                                     c.SetMaterial(m);
                                                 })},
    };
    // The shape's table was taken by value, so its entries can be moved out. Appending them keeps
    // the common fields first, which is also the order they are applied in.
    for (auto& field : shape) {
        fields.push_back(std::move(field));
    }
    return fields;
}

} // namespace

// The strings are the component and field names that prefabs use, so renaming one breaks prefabs
// that carry the old name. A new collider type should pass its entries through ColliderFields to
// get the shared ones.
void RegisterPhysics3DComponents() {
    using namespace PrefabField;
    // Mass, kinematic mode and constraints stand before the two velocities, so the velocity
    // setters run on a body that is already configured.
    ComponentRegistry::Register<Rigidbody>(
        "Rigidbody",
        {
            {"mass", Property<Rigidbody, float>(&Rigidbody::mass, &Rigidbody::SetMass)},
            {"isKinematic", Property<Rigidbody, bool>(&Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)},
            {"useGravity", Property<Rigidbody, bool>(&Rigidbody::useGravity, &Rigidbody::SetUseGravity)},
            {"drag", Property<Rigidbody, float>(&Rigidbody::drag, &Rigidbody::SetDrag)},
            {"angularDrag", Property<Rigidbody, float>(&Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)},
            {"maxAngularVelocity",
             Property<Rigidbody, float>(&Rigidbody::maxAngularVelocity, &Rigidbody::SetMaxAngularVelocity)},
            {"constraints",
             Property<Rigidbody, std::vector<std::string>>(&ConstraintNames, &SetConstraintNames)},
            {"collisionDetectionMode",
             EnumProperty<Rigidbody, ECollisionDetectionMode>(
                 &Rigidbody::collisionDetectionMode, &Rigidbody::SetCollisionDetectionMode,
                 {{"Discrete", ECollisionDetectionMode::Discrete},
                  {"Continuous", ECollisionDetectionMode::Continuous}})},
            {"canSleep", Property<Rigidbody, bool>(&Rigidbody::canSleep, &Rigidbody::SetCanSleep)},
            {"velocity", Property<Rigidbody, glm::vec3>(&Rigidbody::velocity, &Rigidbody::SetVelocity)},
            {"angularVelocity",
             Property<Rigidbody, glm::vec3>(&Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity)},
        });
    ComponentRegistry::Register<BoxCollider>(
        "BoxCollider",
        ColliderFields<BoxCollider>({
            {"size", Property<BoxCollider, glm::vec3>(&BoxCollider::size, &BoxCollider::SetSize)},
        }));
    ComponentRegistry::Register<SphereCollider>(
        "SphereCollider",
        ColliderFields<SphereCollider>({
            {"radius", Property<SphereCollider, float>(&SphereCollider::radius, &SphereCollider::SetRadius)},
        }));
    // The direction is a plain int, not a named enum like collisionDetectionMode, so a prefab
    // gives it as a number.
    ComponentRegistry::Register<CapsuleCollider>(
        "CapsuleCollider",
        ColliderFields<CapsuleCollider>({
            {"radius",
             Property<CapsuleCollider, float>(&CapsuleCollider::radius, &CapsuleCollider::SetRadius)},
            {"height",
             Property<CapsuleCollider, float>(&CapsuleCollider::height, &CapsuleCollider::SetHeight)},
            {"direction",
             Property<CapsuleCollider, int>(&CapsuleCollider::direction, &CapsuleCollider::SetDirection)},
        }));
    ComponentRegistry::Register<CylinderCollider>(
        "CylinderCollider",
        ColliderFields<CylinderCollider>({
            {"radius",
             Property<CylinderCollider, float>(&CylinderCollider::radius, &CylinderCollider::SetRadius)},
            {"height",
             Property<CylinderCollider, float>(&CylinderCollider::height, &CylinderCollider::SetHeight)},
            {"direction",
             Property<CylinderCollider, int>(&CylinderCollider::direction, &CylinderCollider::SetDirection)},
        }));
    // The mesh is set as a whole but stored as two fields, so each setter pairs its new half with
    // the half the collider holds at that moment. After the vertices step the new vertices stand
    // with the old indices; the indices step then completes the mesh.
    ComponentRegistry::Register<MeshCollider>(
        "MeshCollider",
        ColliderFields<MeshCollider>({
            {"vertices",
             Property<MeshCollider, std::vector<glm::vec3>>(
                 [](const MeshCollider& c) { return c.vertices(); },
                 [](MeshCollider& c, std::vector<glm::vec3> v) { c.SetMesh(std::move(v), c.indices()); })},
            {"indices", Property<MeshCollider, std::vector<int>>(
                            [](const MeshCollider& c) {
                                // Converts the unsigned indices to the int list the field works
                                // with. A stored UINT32_MAX comes out as -1, so a marked index
                                // survives saving and loading.
                                return std::vector<int>(c.indices().begin(), c.indices().end());
                            },
                            [](MeshCollider& c, std::vector<int> v) {
                                std::vector<std::uint32_t> indices;
                                // One entry goes out for each one read, so later indices keep
                                // their positions: 0, 1, -1 becomes 0, 1, 4294967295.
                                for (int i : v) {
                                    // A negative index names no vertex: the triangle is left out.
                                    indices.push_back(i < 0 ? UINT32_MAX : static_cast<std::uint32_t>(i));
                                }
                                c.SetMesh(c.vertices(), std::move(indices));
                            })},
        }));
}

} // namespace engine
