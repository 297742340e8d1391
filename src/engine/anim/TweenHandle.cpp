/*
 * Forwards calls on a handle to the tween it names. The handle stores an id and asks
 * TweenManager::Find for the tween on each call, so it keeps no pointer that could outlive the
 * tween. Find hides completed and killed tweens, so setters on those do nothing and queries return
 * false or 0.
 */
#include "engine/anim/TweenHandle.h"

#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tween* TweenHandle::Get() const {
    return id_ != 0 ? TweenManager::Find(id_) : nullptr;
}

bool TweenHandle::IsActive() const {
    return Get() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const Tween* t = Get();
    return t != nullptr && t->started;
}

float TweenHandle::Elapsed() const {
    const Tween* t = Get();
    // lastP runs on across legs: 2.5 s into a tween with 1 s legs gives 2.5, not 0.5.
    return t != nullptr && t->started ? static_cast<float>(t->lastP) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    const Tween* t = Get();
    if (t == nullptr || !t->started) {
        return 0;
    }
    const double leg = t->LegDuration();
    // The small addition absorbs rounding: 0.5999999999 s of 0.3 s legs counts as 2, not 1.
    return leg > 0 ? static_cast<int>(std::floor(t->lastP / leg + 1e-6)) : 0;
}

void TweenHandle::Kill(bool complete) {
    if (id_ != 0) {
        // Inside a running callback the manager just marks the tween as killed and frees it later.
        TweenManager::Kill(id_, complete);
    }
}

TweenHandle& TweenHandle::SetEase(EEase ease) {
    if (Tween* t = Get()) {
        t->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, ELoopType type) {
    if (Tween* t = Get()) {
        // A count of 0 becomes one leg, and -5 becomes -1.
        t->loops = count < 0 ? -1 : std::max(count, 1);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Get()) {
        t->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    if (Tween* t = Get()) {
        t->unscaledTime = unscaled;
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object* target) {
    if (Tween* t = Get()) {
        t->SetTarget(target);
    }
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    if (Tween* t = Get()) {
        t->onStart = std::move(fn);
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (Tween* t = Get()) {
        t->onUpdate = std::move(fn);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (Tween* t = Get()) {
        t->onComplete = std::move(fn);
    }
    return *this;
}

} // namespace engine
