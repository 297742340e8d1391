#pragma once
// Collider2D: the base of the 2D collider shapes. A collider's fixtures go on the body of the nearest
// enabled Rigidbody2D on its object or an ancestor, or else on a static body of its own. Its shape is
// described in its object's local space (so offset and the transform's scale apply) and rebuilt whenever its
// size, scale or placement on the body changes. A trigger collider is a Box2D sensor.
#include "engine/core/Component.h"
#include "engine/physics2d/Affine2D.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

/// Surface response of a collider.
struct PhysicsMaterial2D {
    /// Coulomb friction, usually 0 to 1; two colliders combine as the square root of the product.
    float friction = 0.4f;
    /// Restitution, 0 (no bounce) to 1; two colliders combine as the larger.
    float bounciness = 0.0f;
};

/// An axis-aligned box in world space.
struct Bounds2D {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 center() const { return (min + max) * 0.5f; }
    glm::vec2 size() const { return max - min; }
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// Registers with the scene's physics world; the fixtures are built at the next physics sync.
    void OnEnable() override;
    /// Removes the fixtures; every contact the collider had ends with an exit, delivered at once.
    void OnDisable() override;

    bool isTrigger() const { return isTrigger_; }
    /// A trigger reports overlaps (OnTrigger…2D) and never pushes.
    void SetIsTrigger(bool trigger);
    /// The shape's centre offset in the object's local space.
    glm::vec2 offset() const { return offset_; }
    void SetOffset(const glm::vec2& offset);
    /// Mass per unit area; used only by a rigidbody with useAutoMass.
    float density() const { return density_; }
    void SetDensity(float density);
    const PhysicsMaterial2D& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial2D& material);

    /// The rigidbody carrying this collider's fixtures; nullptr for a static collider (or before the first
    /// sync).
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    /// Number of Box2D fixtures the collider has now (0 while disabled or scaled to nothing).
    int shapeCount() const { return static_cast<int>(fixtures_.size()); }
    /// The world box around the collider's fixtures (zero-size at the object when it has none).
    Bounds2D bounds() const;
    /// True when the world point lies inside one of the collider's fixtures (never for edges and chains).
    bool OverlapPoint(const glm::vec2& point) const;
    /// True while this collider touches (or, for triggers, overlaps) the other one.
    bool IsTouching(const Collider2D& other) const;
    /// True while it touches any collider whose object's layer is in the mask.
    bool IsTouchingLayers(std::uint32_t layerMask = 0xFFFFFFFFu) const;

protected:
    Collider2D() = default;
    /// Receives one Box2D shape in the body's frame; it is copied into a fixture.
    using ShapeSink = std::function<void(const b2Shape&)>;
    /// Produces the collider's shapes: points in the object's local space (offset included) are mapped
    /// through `toBody` into the body's frame. Emitting nothing is valid (a degenerate size, a zero scale).
    virtual void BuildShapes(const Affine2D& toBody, const ShapeSink& sink) const = 0;
    /// Asks for a rebuild at the next physics sync (size or point changes in the derived shapes).
    void MarkShapeDirty();

private:
    friend class PhysicsWorld2D;
    friend class ContactTracker2D;
    friend class Physics2D;
    friend class Rigidbody2D;

    bool isTrigger_ = false;
    glm::vec2 offset_{0.0f};
    float density_ = 1.0f;
    PhysicsMaterial2D material_;

    // World-owned state: set by PhysicsWorld2D only.
    PhysicsWorld2D* world_ = nullptr; // registered in this world from first enable until destruction
    std::size_t worldIndex_ = SIZE_MAX;
    std::uint32_t serial_ = 0;        // unique for the process: orders pairs and breaks query ties
    Rigidbody2D* attached_ = nullptr; // invariant: attached_ lists this collider in attached_->attached_
    b2Body* body_ = nullptr;          // the body carrying fixtures_: attached_'s body or ownBody_
    b2Body* ownBody_ = nullptr;       // the static body of a collider without a rigidbody
    std::vector<b2Fixture*> fixtures_;
    std::uint64_t syncedChange_ = UINT64_MAX; // transform changeCount the fixtures were built for
    int layer_ = -1;                          // object layer the fixtures were filtered with
    bool shapeDirty_ = true;
    Affine2D placement_; // the map the fixtures were built with
    // The components (of the object, then of the body's object) that override a stay callback, gathered
    // when GameObject::componentAddCount and Object::DestroyedCount stood at these and attached_ was this.
    std::vector<Component*> stayReceivers_;
    std::uint64_t receiversAdds_ = UINT64_MAX;
    std::uint64_t receiversDestroyed_ = 0;
    const Rigidbody2D* receiversBody_ = nullptr;
};

} // namespace engine
