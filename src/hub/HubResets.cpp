/*
 * Registers the channel bridge's hooks first, then one that makes HubStrings forget its texts.
 */
#include "hub/HubResets.h"

#include "channel/ChannelResets.h"
#include "engine/core/ResetRegistry.h"
#include "hub/HubStrings.h"

namespace hub {

void HubResets::Register() {
    channel::ChannelResets::Register();
    engine::ResetRegistry::Add("hub.strings", [] { HubStrings::Reload(); });
}

} // namespace hub
