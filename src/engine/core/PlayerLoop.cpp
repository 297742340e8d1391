#include "engine/core/PlayerLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

namespace {
// A system is shared between its phase's list and a pass running it: a system that removes or replaces
// itself (or another) while it runs keeps its function alive until it returns.
struct System {
    std::string name;
    std::function<void()> fn;
    bool removed = false; // taken out during a pass; dropped from the list once no pass runs
};
using SystemList = std::vector<std::shared_ptr<System>>;
// The lists of awoken components: every one, then those of each frame pass (Component::EFramePass).
enum EList : std::size_t { ALL_LIST, UPDATE_LIST, FIXED_UPDATE_LIST, LATE_UPDATE_LIST, LIST_COUNT };
constexpr std::array<std::uint8_t, LIST_COUNT> LIST_PASS{
    0, Component::UPDATE_PASS, Component::FIXED_UPDATE_PASS, Component::LATE_UPDATE_PASS};
struct LoopState {
    // Awoken components in creation order; a freed one leaves a null until the next compaction, so the
    // frame loops may run while callbacks add and remove components.
    std::array<std::vector<Component*>, LIST_COUNT> lists;
    std::vector<ObjectId> startQueue;
    std::array<SystemList, 6> systems;
    int runningPasses = 0;       // system passes under way (a system may run a frame of its own)
    bool systemsRemoved = false; // some entry is marked removed
    double fixedAccumulator = 0;
    bool needsCompaction = false;
};
LoopState& PlayerLoopStatics() {
    static LoopState state;
    return state;
}

// At most this many fixed steps per frame; a longer stall is dropped rather than spiralling.
constexpr int MAX_FIXED_STEPS_PER_FRAME = 17;

void DropRemovedSystems(LoopState& s) {
    if (s.runningPasses > 0 || !s.systemsRemoved) {
        return;
    }
    for (SystemList& list : s.systems) {
        std::erase_if(list, [](const auto& system) { return system->removed; });
    }
    s.systemsRemoved = false;
}

void RunSystems(EPlayerLoopPhase phase) {
    // The live list, walked by index without a copy: systems added during the pass are appended and wait
    // for the next pass; removed ones stay in place, marked, until no pass runs, so indices hold.
    LoopState& s = PlayerLoopStatics();
    const SystemList& list = s.systems[static_cast<std::size_t>(phase)];
    const std::size_t count = list.size();
    struct Pass { // ends the pass however the loop is left
        LoopState& s;
        explicit Pass(LoopState& state) : s(state) { ++s.runningPasses; }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() {
            --s.runningPasses;
            DropRemovedSystems(s);
        }
    } pass(s);
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<System> system = list[i]; // no allocation: a count goes up
        if (system->removed) {
            continue;
        }
        try {
            system->fn();
        } catch (const std::exception& e) {
            Log::Error("System '{}' threw: {}", system->name, e.what());
        }
    }
}

} // namespace

template <class F> void PlayerLoop::Dispatch(std::size_t which, const char* callback, F&& call) {
    auto& list = PlayerLoopStatics().lists[which];
    // Components added during the pass wait for the next one; freed ones are null and skipped.
    const std::size_t count = list.size();
    // A reset inside a callback empties the list: the pass then stops instead of reading past it.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        if (c == nullptr || !c->updateReady_) {
            continue;
        }
        try {
            call(*c);
        } catch (const std::exception& e) {
            ObjectLifecycle::LogThrow(*c, callback, e.what());
        } catch (...) {
            ObjectLifecycle::LogThrow(*c, callback, "unknown exception");
        }
    }
}

void PlayerLoop::AddSystem(EPlayerLoopPhase phase, std::string name, std::function<void()> fn) {
    LoopState& s = PlayerLoopStatics();
    SystemList& list = s.systems[static_cast<std::size_t>(phase)];
    for (auto& system : list) {
        if (!system->removed && system->name == name) {
            // A new entry in the old one's place: a pass running the old function keeps it until it returns.
            system = std::make_shared<System>(System{std::move(name), std::move(fn)});
            return;
        }
    }
    list.push_back(std::make_shared<System>(System{std::move(name), std::move(fn)}));
}

void PlayerLoop::RemoveSystem(const std::string& name) {
    LoopState& s = PlayerLoopStatics();
    for (SystemList& list : s.systems) {
        for (auto& system : list) {
            if (!system->removed && system->name == name) {
                system->removed = true;
                s.systemsRemoved = true;
            }
        }
    }
    DropRemovedSystems(s);
}

bool PlayerLoop::HasSystem(const std::string& name) {
    for (const auto& list : PlayerLoopStatics().systems) {
        for (const auto& system : list) {
            if (!system->removed && system->name == name) {
                return true;
            }
        }
    }
    return false;
}

void PlayerLoop::Register(Component& c) {
    auto& s = PlayerLoopStatics();
    for (std::size_t i = 0; i < LIST_COUNT; ++i) {
        if (i == ALL_LIST || (c.framePasses_ & LIST_PASS[i]) != 0) {
            c.loopIndex_[i] = s.lists[i].size();
            s.lists[i].push_back(&c);
        }
    }
}

void PlayerLoop::Unregister(Component& c) {
    auto& s = PlayerLoopStatics();
    for (std::size_t i = 0; i < LIST_COUNT; ++i) {
        std::vector<Component*>& list = s.lists[i];
        if (c.loopIndex_[i] < list.size() && list[c.loopIndex_[i]] == &c) {
            list[c.loopIndex_[i]] = nullptr;
            s.needsCompaction = true;
        }
        c.loopIndex_[i] = SIZE_MAX;
    }
}

void PlayerLoop::QueueStart(Component& c) {
    if (!c.inStartQueue_) {
        c.inStartQueue_ = true;
        PlayerLoopStatics().startQueue.push_back(c.GetInstanceId());
    }
}

void PlayerLoop::RunStarts() {
    auto& s = PlayerLoopStatics();
    // Start may enable other components; they join this pass.
    for (std::size_t i = 0; i < s.startQueue.size(); ++i) {
        auto* c = static_cast<Component*>(Object::Resolve(s.startQueue[i]));
        if (c == nullptr) {
            continue;
        }
        if (!c->enabledState_) {
            continue; // stays unstarted; OnEnable queues it again
        }
        c->inStartQueue_ = false;
        if (c->started_) {
            continue;
        }
        c->started_ = true;
        ObjectLifecycle::SafeCall(*c, "Start", [c] { c->Start(); });
        c->updateReady_ = c->enabledState_ && c->started_;
    }
    for (auto id : s.startQueue) {
        if (auto* c = static_cast<Component*>(Object::Resolve(id))) {
            c->inStartQueue_ = false;
        }
    }
    s.startQueue.clear();
}

void PlayerLoop::RunFixedSteps() {
    auto& s = PlayerLoopStatics();
    s.fixedAccumulator += Time::deltaTime();
    int steps = 0;
    const double step = Time::fixedDeltaTime();
    while (s.fixedAccumulator + 1e-7 >= step && steps < MAX_FIXED_STEPS_PER_FRAME) {
        s.fixedAccumulator -= step;
        ++steps;
        Time::BeginFixedStep();
        Dispatch(FIXED_UPDATE_LIST, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        RunSystems(EPlayerLoopPhase::FixedStep);
        CoroutineScheduler::RunFixedStepPhase();
        Time::EndFixedStep();
    }
    if (steps == MAX_FIXED_STEPS_PER_FRAME) {
        s.fixedAccumulator = 0;
    }
}

void PlayerLoop::Compact() {
    auto& s = PlayerLoopStatics();
    if (!s.needsCompaction) {
        return;
    }
    for (std::size_t which = 0; which < LIST_COUNT; ++which) {
        std::vector<Component*>& list = s.lists[which];
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->loopIndex_[which] = i;
        }
    }
    s.needsCompaction = false;
}

void PlayerLoop::RunFrame(float realDt) {
    MessageQueue::DeliverPending();
    Time::BeginFrame(realDt);
    RunFixedSteps();
    RunSystems(EPlayerLoopPhase::Input);
    RunStarts();
    Dispatch(UPDATE_LIST, "Update", [](Component& c) { c.Update(); });
    CoroutineScheduler::RunFramePhase();
    InvokeScheduler::Run();
    RunSystems(EPlayerLoopPhase::Tweens);
    RunSystems(EPlayerLoopPhase::Animation);
    Dispatch(LATE_UPDATE_LIST, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    RunSystems(EPlayerLoopPhase::Render);
    CoroutineScheduler::RunEndOfFramePhase();
    RunSystems(EPlayerLoopPhase::EndOfFrame);
    ObjectLifecycle::FlushDestroyed();
    SceneManager::ProcessPendingLoad();
    Compact();
    Time::EndFrame();
}

void PlayerLoop::Shutdown() {
    // Games save here: every live component hears the quit before anything is torn down.
    auto& list = PlayerLoopStatics().lists[ALL_LIST];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c != nullptr && !c->IsDestroyed() && c->awoken_) {
            ObjectLifecycle::SafeCall(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
        }
    }
    SceneManager::UnloadAll();
    Compact();
}

void PlayerLoop::Reset() {
    SceneManager::UnloadAll();
    ObjectLifecycle::Reset();
    CoroutineScheduler::Clear();
    InvokeScheduler::Clear();
    MessageQueue::Clear();
    auto& s = PlayerLoopStatics();
    s.startQueue.clear();
    s.fixedAccumulator = 0;
    Compact();
    Time::Reset();
    Application::ClearQuitRequest();
    ResetRegistry::RunAll();
}

std::size_t PlayerLoop::BehaviourCount() {
    std::size_t n = 0;
    for (Component* c : PlayerLoopStatics().lists[ALL_LIST]) {
        n += c != nullptr ? 1 : 0;
    }
    return n;
}

} // namespace engine
