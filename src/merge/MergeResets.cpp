/*
 * Registers the channel's hooks first, then one that reloads the merge game's texts on reset.
 */
#include "merge/MergeResets.h"

#include "merge/MergeStrings.h"

#include "channel/ChannelResets.h"
#include "engine/core/ResetRegistry.h"

namespace merge {

void MergeResets::Register() {
    channel::ChannelResets::Register();
    engine::ResetRegistry::Add("merge.strings", [] { MergeStrings::Reload(); });
}

} // namespace merge
