/*
 * Keeps delayed and repeating calls in one shared list and runs those that are due. Callbacks may
 * add or cancel calls while Run walks the list, so Cancel only marks entries and Compact erases
 * them once no Run is in progress. New entries go to the end and wait for a later Run.
 */
#include "engine/core/InvokeScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

#include <vector>

namespace engine {

namespace {
struct Invocation {
    // Held as an id rather than a pointer, so a dead owner can be detected when the call comes up.
    ObjectId owner;
    std::string name;
    double due;
    float rate;
    std::function<void()> fn;
    bool cancelled = false;
};
struct InvokeState {
    std::vector<Invocation> calls;
    // Number of Run calls in progress; erasing is allowed only at zero, as it would shift the
    // indices Run is using.
    int depth = 0;
};
InvokeState& InvokeSchedulerStatics() {
    static InvokeState state;
    return state;
}

void Compact() {
    auto& s = InvokeSchedulerStatics();
    if (s.depth == 0) {
        std::erase_if(s.calls, [](const Invocation& c) { return c.cancelled; });
    }
}

// Exceptions stop here, so one failing callback neither skips the remaining calls nor leaves depth
// raised.
void RunOne(Invocation& call, Component* owner) {
    auto fn = call.fn; // the list may grow while fn runs
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Invoke '{}' of {} on '{}' threw: {}", call.name, TypeName(typeid(*owner)),
                   owner->gameObject().name(), e.what());
    } catch (...) {
        Log::Error("Invoke '{}' of {} on '{}' threw an unknown exception", call.name,
                   TypeName(typeid(*owner)), owner->gameObject().name());
    }
}
} // namespace

void InvokeScheduler::Add(ObjectId owner, std::string name, float delay, float rate,
                          std::function<void()> fn) {
    // A negative delay counts as zero. Adding the same name twice gives two separate calls.
    InvokeSchedulerStatics().calls.push_back(
        {owner, std::move(name), Time::time() + std::max(delay, 0.0f), rate, std::move(fn)});
}

void InvokeScheduler::Cancel(ObjectId owner, const std::string& name) {
    for (auto& c : InvokeSchedulerStatics().calls) {
        if (c.owner == owner && (name.empty() || c.name == name)) {
            c.cancelled = true;
        }
    }
    Compact();
}

bool InvokeScheduler::IsPending(ObjectId owner, const std::string& name) {
    for (const auto& c : InvokeSchedulerStatics().calls) {
        if (!c.cancelled && c.owner == owner && (name.empty() || c.name == name)) {
            return true;
        }
    }
    return false;
}

void InvokeScheduler::Run() {
    auto& s = InvokeSchedulerStatics();
    ++s.depth;
    // Fixed before the loop, so calls added by callbacks are not run in this pass; indexing also
    // survives the vector reallocating.
    const std::size_t count = s.calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (s.calls[i].cancelled) {
            continue;
        }
        auto* owner = static_cast<Component*>(Object::Resolve(s.calls[i].owner));
        // Tested before the due time, so a dead owner's calls are dropped without waiting for it.
        if (owner == nullptr) {
            s.calls[i].cancelled = true;
            continue;
        }
        // The small tolerance lets a call due at 1.0 run at 0.9999995.
        if (Time::time() + 1e-6 < s.calls[i].due) {
            continue;
        }
        if (s.calls[i].rate > 0) {
            // Steps from the due time, not from now, to avoid drift: due 1.0 with rate 0.5, run at
            // 1.2, is next due at 1.5. After a long frame it catches up by one call per Run.
            s.calls[i].due += s.calls[i].rate;
        } else {
            s.calls[i].cancelled = true; // one-shot: no longer pending while it runs
        }
        Invocation copy = s.calls[i];
        RunOne(copy, owner);
    }
    --s.depth;
    Compact();
}

void InvokeScheduler::Clear() {
    InvokeSchedulerStatics().calls.clear();
    InvokeSchedulerStatics().depth = 0;
}

} // namespace engine
