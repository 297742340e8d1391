#include "channel/RewardCallBackScripts.h"

#include "engine/core/Log.h"

namespace channel {

namespace {

// Shared by every bridge object and scene: a reward may arrive after the scene that asked for it is gone.
engine::Event<>& Pending() {
    static engine::Event<> pending;
    return pending;
}

} // namespace

engine::Sink<> RewardCallBackScripts::MyRewardCallBack() {
    return Pending();
}

void RewardCallBackScripts::Add(const engine::Object* owner, std::function<void()> callback) {
    auto guarded = [fn = std::move(callback)] {
        try {
            fn();
        } catch (const std::exception& e) {
            engine::Log::Error("A reward callback threw: {}", e.what());
        }
    };
    if (owner != nullptr) {
        Pending().Subscribe(owner, std::move(guarded));
    } else {
        Pending().Subscribe(std::move(guarded));
    }
}

void RewardCallBackScripts::RunAndClear() {
    // Empty the shared list before running it: a callback that asks for another video adds to a fresh list.
    engine::Event<> batch;
    batch.Swap(Pending());
    batch.Invoke();
}

void RewardCallBackScripts::Clear() {
    Pending().Clear();
}

std::size_t RewardCallBackScripts::PendingCount() {
    return Pending().SubscriberCount();
}

} // namespace channel
