/*
 * Hooks the dropping of pending reward callbacks into the engine's reset under a fixed name.
 */
#include "channel/ChannelResets.h"

#include "channel/RewardCallBackScripts.h"
#include "engine/core/ResetRegistry.h"

namespace channel {

void ChannelResets::Register() {
    engine::ResetRegistry::Add("channel.reward-callbacks", [] { RewardCallBackScripts::Clear(); });
}

} // namespace channel
