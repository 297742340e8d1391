/*
 * Stores local position, rotation and scale, and derives world values through the parent chain.
 * Setters write the local fields, then call MarkChanged and a notification; world setters first
 * convert their input into the parent's space. World matrices are cached and rebuilt when the sum
 * of change counts from this transform up to its root differs from the sum they were built at.
 * Linking and detaching therefore adjust the counts so that no transform's sum goes back to an
 * earlier value. SetParent ties this together with scene ownership and activation.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Maps an angle into [0, 360): -90 becomes 270. Results within about 0.0001 of 360 become 0, so
// rounding noise just below zero doesn't read as a full turn.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) {
        d += 360.0f;
    }
    return d >= 360.0f - 1e-4f ? 0.0f : d;
}
} // namespace

// Applies z first, then x, then y. EulerFromQuat inverts exactly this order, so the two must
// change together.
glm::quat QuatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// The angles may differ from those set while describing the same rotation: x comes from asin and
// stays within 90 degrees of zero before wrapping, so (100, 0, 0) reads back as (80, 180, 180).
glm::vec3 EulerFromQuat(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major: R(row, col) = m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float r12 = m[2][1];
    float x, y, z;
    // r12 is -sin(x). Close to ±1, cos(x) nears zero and the atan2 arguments below lose their
    // meaning.
    if (std::abs(r12) < 0.99999f) {
        x = std::asin(-r12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        x = r12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        // Looking straight up or down, y and z turn about the same axis, so the whole turn goes to
        // y: (90, 30, 10) reads back as (90, 20, 0).
        z = 0;
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

Transform::~Transform() {
    // Must come first: it takes this subtree's watched count off the ancestors while the link to
    // them still exists.
    DetachFromParent();
    for (Transform* child : children_) {
        // Read while the child is still linked, so the sum includes this transform. The extra 1
        // makes the child rebuild its world matrix without a parent.
        child->ownChanges_ = child->changeCount() + 1; // its count keeps growing without this term
        child->parent_ = nullptr;
    }
    children_.clear();
}

namespace {
std::uint64_t& AnyChangeCounter() {
    static std::uint64_t changes = 0;
    return changes;
}
// Grows only when the transform that changed is watched or has a watched one below it, so changes
// elsewhere leave it alone.
std::uint64_t& WatchedChangeCounter() {
    static std::uint64_t changes = 0;
    return changes;
}
} // namespace

std::uint64_t Transform::anyChangeCount() {
    return AnyChangeCounter();
}

std::uint64_t Transform::watchedChangeCount() {
    return WatchedChangeCounter();
}

// Sums the chain up to the root: with own counts 2, 3 and 1 a grandchild reads 6, and a change to
// the root makes that 7 without touching the grandchild.
std::uint64_t Transform::changeCount() const {
    std::uint64_t total = 0;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        total += t->ownChanges_;
    }
    return total;
}

void Transform::Watch() {
    // The flag makes repeated calls harmless; the ancestors count this transform once.
    if (!watched_) {
        watched_ = true;
        AddWatchedUp(1);
    }
}

// Keeps watchedInSubtree_ equal to the number of watched transforms at or below each node. Linking
// and detaching pass the whole subtree's count, positive or negative.
void Transform::AddWatchedUp(int delta) {
    for (Transform* t = this; t != nullptr; t = t->parent_) {
        t->watchedInSubtree_ += delta;
    }
}

void Transform::MarkChanged() {
    // Descendants see the move through their chain sums (changeCount, CachedWorld): nothing to visit.
    ++ownChanges_;
    ++AnyChangeCounter();
    if (watchedInSubtree_ > 0) {
        ++WatchedChangeCounter();
    }
}

// Expects a transform without a parent, because it doesn't remove itself from an old parent's
// child list.
void Transform::LinkUnder(Transform* parent) {
    const std::uint64_t before = changeCount();
    parent_ = parent;
    parent->children_.push_back(this);
    // The unsigned subtraction may wrap, and that is fine: with before 5 and a parent sum of 8,
    // the own count becomes -2 modulo 2^64, and adding 8 gives 6.
    ownChanges_ = before + 1 - parent->changeCount(); // so changeCount() is before + 1
    if (watchedInSubtree_ > 0) {
        parent->AddWatchedUp(watchedInSubtree_);
    }
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    if (p == localPosition_) {
        return; // no change: no notification, so physics does not see a move
    }
    localPosition_ = p;
    MarkChanged();
    OnLocalChanged();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalised so that rounding from repeated products doesn't build up. Unlike position and
    // scale, an equal rotation still counts as a change.
    localRotation_ = glm::normalize(q);
    MarkChanged();
    OnLocalChanged();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    if (s == localScale_) {
        return; // no change: no notification, so physics does not see a move
    }
    localScale_ = s;
    MarkChanged();
    OnLocalChanged();
}

// Writes both values before a single change mark and notification, so listeners don't see the new
// position with the old rotation.
void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkChanged();
    OnLocalChanged();
}

glm::vec3 Transform::localEulerAngles() const {
    return EulerFromQuat(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(QuatFromEuler(degrees));
}

// Brings the ancestors up to date first, then compares its own sum with the one the matrix was
// built at. The sum is handed back through total, so WorldToLocal can check its inverse without a
// second walk up the chain.
const glm::mat4& Transform::CachedWorld(std::uint64_t& total) const {
    std::uint64_t parentTotal = 0;
    const glm::mat4* parentWorld = parent_ != nullptr ? &parent_->CachedWorld(parentTotal) : nullptr;
    total = ownChanges_ + parentTotal;
    if (worldAt_ != total) {
        // Read from right to left: scale, then rotate, then translate.
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                                glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parentWorld != nullptr ? *parentWorld * local : local;
        worldAt_ = total;
    }
    return world_;
}

const glm::mat4& Transform::LocalToWorld() const {
    std::uint64_t total = 0;
    return CachedWorld(total);
}

const glm::mat4& Transform::WorldToLocal() const {
    std::uint64_t total = 0;
    const glm::mat4& world = CachedWorld(total);
    // The inverse has its own stamp, so it is computed only when asked for and at most once per
    // state of the chain.
    if (inverseAt_ != total) {
        worldInverse_ = glm::inverse(world);
        inverseAt_ = total;
    }
    return worldInverse_;
}

glm::vec3 Transform::position() const {
    return glm::vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(p, 1.0f)) : p);
}

glm::quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    // Since world rotation is parent times local, local is the parent's inverse times the wanted
    // world rotation.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    const glm::vec3 lp = parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(p, 1.0f)) : p;
    const glm::quat lq = parent_ ? glm::inverse(parent_->rotation()) * q : q;
    SetLocalPositionAndRotation(lp, lq);
}

glm::vec3 Transform::eulerAngles() const {
    return EulerFromQuat(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(QuatFromEuler(degrees));
}

// Multiplies scales axis by axis and ignores rotations, so it is only approximate when a rotated
// child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1));
}
// Uses rotation alone, so a direction keeps its length whatever the scale, unlike TransformPoint.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::Translate(const glm::vec3& delta, ESpace space) {
    if (space == ESpace::Self) {
        SetPosition(position() + TransformDirection(delta));
    } else {
        SetPosition(position() + delta);
    }
}

void Transform::Rotate(const glm::vec3& degrees, ESpace space) {
    const glm::quat r = QuatFromEuler(degrees);
    if (space == ESpace::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left to turn about the world's axes.
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::DetachFromParent() {
    if (parent_ != nullptr) {
        // Read before the link is cut, while the sum still includes the ancestors.
        const std::uint64_t before = changeCount();
        if (watchedInSubtree_ > 0) {
            parent_->AddWatchedUp(-watchedInSubtree_);
        }
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
        // With an own count of 2 under a parent sum of 5, this stores 7 and MarkChanged makes it
        // 8. Left at 2, the sum could later climb back to a value the cached matrix was stamped
        // with and pass as current.
        ownChanges_ = before; // the count carries on from where it stood under the old parent
        MarkChanged();
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr && (parent == this || parent->IsChildOf(this))) {
        // A cycle would detach the subtree from every scene.
        Log::Error(
            "SetParent: '{}' can't go under '{}', which is itself or one of its descendants; the parent is "
            "unchanged. Move '{}' out of '{}' first",
            gameObject().name(), parent->gameObject().name(), parent->gameObject().name(),
            gameObject().name());
        return;
    }
    // The world pose has to be read before detaching, since it depends on the old parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    if (parent != nullptr) {
        LinkUnder(parent);
        Scene* target = parent->gameObject().scene();
        // A child lives in its parent's scene, so the subtree's ownership follows the new link.
        // Detaching to no parent leaves the scene as it is.
        if (target != gameObject().scene()) {
            SceneManager::MoveSubtree(gameObject(), *target);
        }
    }
    if (worldPositionStays) {
        const glm::quat parentRot = parent_ ? parent_->rotation() : glm::quat(1, 0, 0, 0);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
        // The fields are written directly, not through the setters, so the whole move ends in one
        // change mark and OnParentChanged.
        localPosition_ = parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(worldPos, 1.0f)) : worldPos;
        localRotation_ = glm::normalize(glm::inverse(parentRot) * worldRot);
        // Divides by the size of the parent's scale and then restores its sign: world 6 under -2
        // gives -3. The lower bound avoids dividing by zero, and a zero parent axis yields 0.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    }
    MarkChanged();
    OnParentChanged(worldPositionStays);
    // Comes last, when the new parent, scene and pose are all in place.
    ObjectLifecycle::RefreshActivation(gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Matches one path segment per level and backtracks: for "Arm/Hand" with two children named Arm, a
// first one without a Hand doesn't end the search.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() == head && !child->IsDestroyed()) {
            if (slash == std::string_view::npos) {
                return child;
            }
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts positions after removal: in [A, B, C], moving A to 1 gives [B, A, C].
    // Values out of range go to the nearest end.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    OnSiblingIndexChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        // The size is one past the last valid index, and the clamp in SetSiblingIndex turns it
        // into the end.
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
    }
}

// A transform counts as a child of itself, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace engine
