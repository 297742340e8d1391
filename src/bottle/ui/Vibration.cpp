/*
 * Sends the vibration call to the host, reading the player's switch at each pulse.
 */
#include "bottle/ui/Vibration.h"

#include "bottle/GameData.h"

#include "engine/host/HostBridge.h"

namespace bottle {

void Vibration::Pulse() {
    if (GameData::Instance().vibroIsOn) {
        engine::HostBridge::Current().Call(HOST_METHOD);
    }
}

} // namespace bottle
