#pragma once
// Vibration: the phone's vibrator, through the host bridge. The host method "Vibrate" runs only while the
// player's vibration switch (GameData::vibroIsOn) is on.
namespace bottle {

class Vibration {
public:
    static constexpr const char* HOST_METHOD = "Vibrate";

    /// One short pulse when the switch is on; nothing otherwise. A host error reaches the caller.
    static void Pulse();
};

} // namespace bottle
