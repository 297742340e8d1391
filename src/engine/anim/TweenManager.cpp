#include "engine/anim/TweenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"

#include <exception>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
struct ManagerState {
    std::unordered_map<std::uint64_t, std::unique_ptr<Tween>> tweens;
    // Top-level tweens in creation order (ids of nested or ended tweens are dropped at compaction).
    std::vector<std::uint64_t> order;
    std::uint64_t nextId = 1;
    // Above zero while tweens run: ended tweens are only marked, so no callback frees the tween it runs in.
    int depth = 0;
    bool hookInstalled = false;
};
ManagerState& TweenManagerStatics() {
    static ManagerState state;
    return state;
}

bool Live(const Tween* t) {
    return t != nullptr && !t->killed && !t->completed;
}

// Runs a tween's step; a throwing callback or setter is logged and its tween killed, since it would
// otherwise throw again every frame.
void Guarded(Tween& tween, const char* what, const std::function<void()>& fn) {
    ++TweenManagerStatics().depth;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Tween {} {} threw: {}; the tween is killed", tween.id, what, e.what());
        tween.killed = true;
    } catch (...) {
        Log::Error("Tween {} {} threw an unknown exception; the tween is killed", tween.id, what);
        tween.killed = true;
    }
    --TweenManagerStatics().depth;
}
} // namespace

void TweenManager::Install() {
    PlayerLoop::AddSystem(EPlayerLoopPhase::Tweens, "Tweens", [] { Step(); });
    ResetRegistry::Add("Tweens", [] { Clear(); });
    auto& s = TweenManagerStatics();
    if (!s.hookInstalled) {
        s.hookInstalled = true;
        ObjectLifecycle::AddDeactivateHook([](GameObject& object) { OnDeactivated(object); });
    }
}

std::uint64_t TweenManager::Add(std::unique_ptr<Tween> tween) {
    auto& s = TweenManagerStatics();
    if (!s.hookInstalled) {
        Install();
    }
    const std::uint64_t id = s.nextId++;
    tween->id = id;
    tween->createdFrame = Time::currentFrame();
    s.order.push_back(id);
    s.tweens.emplace(id, std::move(tween));
    return id;
}

Tween* TweenManager::Find(std::uint64_t id) {
    auto& s = TweenManagerStatics();
    auto it = s.tweens.find(id);
    Tween* t = it == s.tweens.end() ? nullptr : it->second.get();
    return Live(t) ? t : nullptr;
}

Tween* TweenManager::Lookup(std::uint64_t id) {
    auto& s = TweenManagerStatics();
    auto it = s.tweens.find(id);
    return it == s.tweens.end() ? nullptr : it->second.get();
}

void TweenManager::Kill(std::uint64_t id, bool complete) {
    Tween* t = Find(id);
    if (t == nullptr || t->ending) {
        return; // a kill from the tween's own completion on kill
    }
    t->ending = true;
    if (complete && !t->TargetDead()) {
        Guarded(*t, "completion on kill", [t] { t->Complete(); });
    }
    t->killed = true;
    Compact();
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    // Ids first: completing a tween may create or kill others.
    const ObjectId wanted = target->GetInstanceId();
    std::vector<std::uint64_t> ids;
    for (const auto& [id, tween] : TweenManagerStatics().tweens) {
        if (Live(tween.get()) && tween->target() == wanted) {
            ids.push_back(id);
        }
    }
    for (std::uint64_t id : ids) {
        Kill(id, complete);
    }
    return static_cast<int>(ids.size());
}

void TweenManager::Step() {
    auto& s = TweenManagerStatics();
    const std::vector<std::uint64_t> order = s.order; // tweens added by callbacks wait for the next frame
    const long frame = Time::currentFrame();
    for (std::uint64_t id : order) {
        Tween* t = Find(id);
        if (t == nullptr || t->parent != 0) {
            continue;
        }
        if (t->TargetDead()) {
            t->killed = true; // its target is gone: end silently
            continue;
        }
        const float dt = t->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The frame that created a tween does not advance it, so it ends exactly `duration` after creation.
        t->elapsed += t->createdFrame == frame ? 0.0 : static_cast<double>(dt);
        Guarded(*t, "callback", [t] { t->GoTo(t->elapsed, true); });
    }
    Compact();
}

std::size_t TweenManager::ActiveCount() {
    std::size_t n = 0;
    for (const auto& [id, tween] : TweenManagerStatics().tweens) {
        n += Live(tween.get()) ? 1 : 0;
    }
    return n;
}

void TweenManager::Clear() {
    auto& s = TweenManagerStatics();
    for (auto& [id, tween] : s.tweens) {
        tween->killed = true;
    }
    if (s.depth == 0) {
        s.tweens.clear();
        s.order.clear();
    }
}

void TweenManager::OnDeactivated(GameObject& object) {
    const ObjectId go = object.GetInstanceId();
    for (auto& [id, tween] : TweenManagerStatics().tweens) {
        if (Live(tween.get()) && tween->targetGameObject() == go) {
            tween->killed = true;
        }
    }
    Compact();
}

void TweenManager::Compact() {
    auto& s = TweenManagerStatics();
    if (s.depth != 0) {
        return;
    }
    // A finished top-level tween takes its nested tweens with it; a live sequence keeps its children even
    // when they ended, since it still reads their state.
    std::vector<std::uint64_t> dead;
    for (const auto& [id, tween] : s.tweens) {
        if (tween->parent == 0 && !Live(tween.get())) {
            dead.push_back(id);
        }
    }
    for (std::size_t i = 0; i < dead.size(); ++i) {
        auto it = s.tweens.find(dead[i]);
        if (it == s.tweens.end()) {
            continue;
        }
        it->second->CollectChildren(dead);
        s.tweens.erase(it);
    }
    if (!dead.empty()) {
        std::erase_if(s.order, [&](std::uint64_t id) {
            auto it = s.tweens.find(id);
            return it == s.tweens.end() || it->second->parent != 0;
        });
    }
}

} // namespace engine
