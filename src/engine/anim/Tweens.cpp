/*
 * Builds tweens from a getter, a setter, an end value and an interpolation function, and hands
 * them to TweenManager. The public helpers differ in which accessors they bind, whether they blend
 * with Mix or Turn, and whether they name a target; creation itself goes through Make. Nothing is
 * read or written at creation: ValueTween calls the getter when the tween starts and the setter on
 * each update. The caller gets back a TweenHandle built from the id, while the manager owns the
 * tween.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/TweenManager.h"
#include "engine/anim/ValueTween.h"
#include "engine/core/Transform.h"

#include <memory>

namespace engine {

namespace {
// Does not clamp t, because an overshooting curve may pass a value beyond 1: from 10 to 20 at t =
// 1.1 this gives 21.
template <class T> T Mix(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
glm::quat Turn(const glm::quat& a, const glm::quat& b, float t) {
    // Same rotation, shorter arc: q and -q are one orientation.
    const glm::quat to = glm::dot(a, b) < 0.0f ? -b : b;
    // Normalizing removes rounding drift, so the setter receives a unit quaternion.
    return glm::normalize(glm::slerp(a, to, t));
}

// A function pointer for lerp, not a std::function, so Mix and Turn fit but a capturing lambda
// does not.
template <class T>
TweenHandle Make(std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
                 typename ValueTween<T>::Lerp lerp, const Object* target = nullptr) {
    auto tween = std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration, lerp);
    if (target != nullptr) {
        // Must come before Add, which takes the tween over and leaves this pointer null.
        tween->SetTarget(target);
    }
    return TweenHandle(TweenManager::Add(std::move(tween)));
}
} // namespace

TweenHandle Tweens::To(std::function<float()> get, std::function<void(const float&)> set, float end,
                       float duration) {
    // No target is passed, so this tween is not tied to an object's lifetime here; whatever the
    // accessors capture must outlive it.
    return Make<float>(std::move(get), std::move(set), end, duration, &Mix<float>);
}
TweenHandle Tweens::To(std::function<glm::vec2()> get, std::function<void(const glm::vec2&)> set,
                       glm::vec2 end, float duration) {
    return Make<glm::vec2>(std::move(get), std::move(set), end, duration, &Mix<glm::vec2>);
}
TweenHandle Tweens::To(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                       glm::vec3 end, float duration) {
    return Make<glm::vec3>(std::move(get), std::move(set), end, duration, &Mix<glm::vec3>);
}
TweenHandle Tweens::To(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                       glm::vec4 end, float duration) {
    return Make<glm::vec4>(std::move(get), std::move(set), end, duration, &Mix<glm::vec4>);
}
TweenHandle Tweens::To(std::function<glm::quat()> get, std::function<void(const glm::quat&)> set,
                       glm::quat end, float duration) {
    // Turn replaces Mix here because blending quaternions component by component would leave unit
    // length. The end should be a unit quaternion too.
    return Make<glm::quat>(std::move(get), std::move(set), end, duration, &Turn);
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter just returns the constant, so the start is `from` whenever the tween begins.
    return Make<float>([from] { return from; },
                       [onValue = std::move(onValue)](const float& v) {
                           // The wrapping lambda is itself never empty, so ValueTween's own setter
                           // check can't catch an empty onValue; calling one would throw
                           // std::bad_function_call.
                           if (onValue) {
                               onValue(v);
                           }
                       },
                       to, duration, &Mix<float>);
}

TweenHandle Tweens::LocalMove(Transform& transform, glm::vec3 end, float duration) {
    Transform* t = &transform;
    // The lambdas hold a plain pointer that keeps nothing alive; passing t as the target as well
    // is what links the tween to the transform.
    return Make<glm::vec3>([t] { return t->localPosition(); },
                           [t](const glm::vec3& p) { t->SetLocalPosition(p); }, end, duration,
                           &Mix<glm::vec3>, t);
}

TweenHandle Tweens::Move(Transform& transform, glm::vec3 end, float duration) {
    Transform* t = &transform;
    return Make<glm::vec3>([t] { return t->position(); }, [t](const glm::vec3& p) { t->SetPosition(p); }, end,
                           duration, &Mix<glm::vec3>, t);
}

TweenHandle Tweens::MoveX(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Make<float>([t] { return t->position().x; },
                       [t](const float& x) {
                           // Reads the whole position again at each write, so changes to y and z
                           // made meanwhile survive: at (1, 5, 0), x = 3 writes (3, 5, 0).
                           glm::vec3 p = t->position();
                           p.x = x;
                           t->SetPosition(p);
                       },
                       end, duration, &Mix<float>, t);
}

TweenHandle Tweens::LocalMoveX(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Make<float>([t] { return t->localPosition().x; },
                       [t](const float& x) {
                           glm::vec3 p = t->localPosition();
                           p.x = x;
                           t->SetLocalPosition(p);
                       },
                       end, duration, &Mix<float>, t);
}

TweenHandle Tweens::LocalMoveY(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Make<float>([t] { return t->localPosition().y; },
                       [t](const float& y) {
                           // Only y is replaced, so this can run beside LocalMoveX on the same
                           // transform.
                           glm::vec3 p = t->localPosition();
                           p.y = y;
                           t->SetLocalPosition(p);
                       },
                       end, duration, &Mix<float>, t);
}

TweenHandle Tweens::Scale(Transform& transform, glm::vec3 end, float duration) {
    Transform* t = &transform;
    return Make<glm::vec3>([t] { return t->localScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); },
                           end, duration, &Mix<glm::vec3>, t);
}

TweenHandle Tweens::Scale(Transform& transform, float end, float duration) {
    // Each axis starts from its own scale: from (1, 2, 1) to 3, halfway is (2, 2.5, 2).
    return Scale(transform, glm::vec3(end), duration);
}

TweenHandle Tweens::Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    Transform* t = &transform;
    // The angles become one orientation, so whole turns are lost: from no rotation, 270 degrees
    // about one axis turns 90 the other way, and 360 doesn't turn at all.
    return Make<glm::quat>([t] { return t->rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); },
                           QuatFromEuler(eulerDegrees), duration, &Turn, t);
}

TweenHandle Tweens::LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    Transform* t = &transform;
    return Make<glm::quat>([t] { return t->localRotation(); },
                           [t](const glm::quat& q) { t->SetLocalRotation(q); }, QuatFromEuler(eulerDegrees),
                           duration, &Turn, t);
}

TweenHandle Tweens::Size(const Object* owner, std::function<glm::vec2()> get,
                         std::function<void(const glm::vec2&)> set, glm::vec2 end, float duration) {
    // The owner serves only as the kill target; the value is reached through get and set alone. A
    // null owner leaves the target unset, as in To.
    return Make<glm::vec2>(std::move(get), std::move(set), end, duration, &Mix<glm::vec2>, owner);
}

TweenHandle Tweens::Fade(const Object* owner, std::function<float()> get,
                         std::function<void(const float&)> set, float end, float duration) {
    return Make<float>(std::move(get), std::move(set), end, duration, &Mix<float>, owner);
}

TweenHandle Tweens::Color(const Object* owner, std::function<glm::vec4()> get,
                          std::function<void(const glm::vec4&)> set, glm::vec4 end, float duration) {
    // Alpha is the fourth component and blends along with the rest, so an end colour must carry
    // the alpha wanted.
    return Make<glm::vec4>(std::move(get), std::move(set), end, duration, &Mix<glm::vec4>, owner);
}

int Tweens::Kill(const Object* target, bool complete) {
    // Matches the target given at creation: the Transform for the transform helpers, the owner for
    // Size, Fade and Color.
    return TweenManager::KillTarget(target, complete);
}

} // namespace engine
