/*
 * Keeps the one installed host in a function-local static that starts as a SilentHost; Install
 * swaps null for another, so Current dereferences without a check.
 */
#include "engine/host/HostBridge.h"

namespace engine {

namespace {
std::unique_ptr<HostBridge>& Slot() {
    static std::unique_ptr<HostBridge> host = std::make_unique<SilentHost>();
    return host;
}
} // namespace

HostBridge& HostBridge::Current() {
    return *Slot();
}

std::unique_ptr<HostBridge> HostBridge::Install(std::unique_ptr<HostBridge> host) {
    auto previous = std::move(Slot());
    Slot() = host ? std::move(host) : std::make_unique<SilentHost>();
    return previous;
}

} // namespace engine
