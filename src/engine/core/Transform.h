#pragma once
// Transform: position, rotation and scale of a game object, and its place in the hierarchy.
// Angles in the Euler API are degrees, applied z first, then x, then y. World values are cached and
// recomputed lazily after any change to the object or an ancestor: a change bumps only the moved
// transform's own count, and a descendant finds out when it is read, by comparing the sum of the counts
// up its chain with the sum its cache was made at. Moving a parent thus costs the same with 1 or 100
// children.
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace engine {

enum class ESpace { Self, World };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);
    /// Local rotation as Euler angles in degrees, each in [0, 360).
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// The world scale, ignoring any skew a rotated parent may add.
    glm::vec3 lossyScale() const;

    /// Sets the local position and rotation together (one change notification).
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    const glm::mat4& LocalToWorld() const;
    /// The inverse of LocalToWorld, kept until the next change (bodies written back under a parent use it
    /// every step).
    const glm::mat4& WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 right() const { return TransformDirection({1, 0, 0}); }
    glm::vec3 up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 forward() const { return TransformDirection({0, 0, 1}); }

    void Translate(const glm::vec3& delta, ESpace space = ESpace::Self);
    /// Rotates by Euler angles in degrees, in local or world axes.
    void Rotate(const glm::vec3& degrees, ESpace space = ESpace::Self);

    Transform* parent() const { return parent_; }
    /// Moves this object under parent (nullptr: to the root of its scene). With worldPositionStays the
    /// world position, rotation and scale are kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The child at index, or nullptr when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// A descendant by a slash path of names ("Panel/Button"), active or not; nullptr when none.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves this object after its siblings (drawn on top of them in UI).
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

    /// Increases whenever this transform or an ancestor changes; physics uses it to notice moves made by
    /// code.
    std::uint64_t changeCount() const;
    /// Increases whenever any transform changes: unchanged since a moment, no transform moved since.
    static std::uint64_t anyChangeCount();
    /// Marks this transform as followed by a system (physics colliders and bodies); it stays marked.
    void Watch();
    /// Increases whenever a watched transform changes, or an ancestor of one: unchanged since a moment,
    /// nothing a system follows moved since (a camera or a shadow moving every frame does not count).
    static std::uint64_t watchedChangeCount();

protected:
    /// Called after the parent changed (RectTransform recomputes its placement here).
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}
    /// Called after any local value changed.
    virtual void OnLocalChanged() {}
    /// Called after this transform moved among its siblings (UI draws and lays out in sibling order).
    virtual void OnSiblingIndexChanged() {}
    void MarkChanged();

private:
    friend class GameObject;
    friend class ObjectLifecycle;
    void DetachFromParent();
    /// Hangs this transform under parent (not null) as its last child. Keeps this subtree's change counts
    /// increasing and its watched count carried up the new chain.
    void LinkUnder(Transform* parent);
    /// The world matrix, up to date; total receives changeCount() (read on the same walk up).
    const glm::mat4& CachedWorld(std::uint64_t& total) const;
    /// Adds delta to the watched count of this transform and every ancestor.
    void AddWatchedUp(int delta);
    static constexpr std::uint64_t NEVER = ~std::uint64_t{0};

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable glm::mat4 world_{1.0f};
    mutable std::uint64_t worldAt_ = NEVER; // changeCount() when world_ was made
    mutable glm::mat4 worldInverse_{1.0f};
    mutable std::uint64_t inverseAt_ = NEVER; // changeCount() when worldInverse_ was made
    // changeCount() = ownChanges_ + the parent's changeCount() (wrapping sums: only equality is read). Every
    // term only grows, so the sum grows on any change up the chain; a re-parent resets it to keep growing.
    std::uint64_t ownChanges_ = 0;
    bool watched_ = false;
    int watchedInSubtree_ = 0; // watched transforms here and below: a move here moves that many
};

/// Euler helpers (degrees; applied z, then x, then y).
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);

} // namespace engine
