#pragma once
// RewardCallBackScripts: the pending reward callbacks, shared by every bridge object and every scene.
#include "engine/core/Sink.h"

#include <functional>

namespace channel {

class RewardCallBackScripts {
public:
    /// The pending callbacks, in the order added; empty means no reward is pending. A callback added with an
    /// owner is skipped once its owner is destroyed, so a scene left before the reward never runs stale code.
    /// Only a reward (RunAndClear) runs them.
    static engine::Sink<> MyRewardCallBack();
    /// Appends a callback; callbacks already pending stay pending.
    static void Add(const engine::Object* owner, std::function<void()> callback);
    /// Runs every pending callback once, in order, then empties the list. A callback that throws is logged
    /// and the others still run, so no reward is lost or granted twice.
    static void RunAndClear();
    /// Drops every pending callback without running it (a fresh start: no reward is owed).
    static void Clear();
    /// Number of pending callbacks whose owner (if any) is alive.
    static std::size_t PendingCount();
};

} // namespace channel
