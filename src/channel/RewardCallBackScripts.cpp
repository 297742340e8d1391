#include "channel/RewardCallBackScripts.h"

#include "engine/core/Log.h"

namespace channel {

engine::Event<>& RewardCallBackScripts::MyRewardCallBack() {
    static engine::Event<> pending;
    return pending;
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
        MyRewardCallBack().Subscribe(owner, std::move(guarded));
    } else {
        MyRewardCallBack().Subscribe(std::move(guarded));
    }
}

void RewardCallBackScripts::RunAndClear() {
    // Empty the shared list before running it: a callback that asks for another video adds to a fresh list.
    engine::Event<> batch;
    batch.Swap(MyRewardCallBack());
    batch.Invoke();
}

std::size_t RewardCallBackScripts::PendingCount() {
    return MyRewardCallBack().SubscriberCount();
}

} // namespace channel
