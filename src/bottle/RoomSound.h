#pragma once
// RoomSound: how room objects play their sounds: by name through the scene's sound-group manager at full
// volume, with no pitch change and no delay; a 3D sound follows the object that plays it. Without a manager
// (a bare test scene) nothing is heard and nothing fails.
#include <string_view>

namespace engine {
class GameObject;
}

namespace bottle {

class RoomSound {
public:
    /// Plays the sound without a position.
    static void Play(std::string_view name);
    /// Plays the sound at the object, following it.
    static void PlayAt(std::string_view name, engine::GameObject& object);
    /// Stops every playing sound of that name.
    static void Stop(std::string_view name);
    /// Stops every sound playing at the object.
    static void StopAllAt(const engine::GameObject& object);
};

} // namespace bottle
