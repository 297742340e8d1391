#pragma once
// BottleTag: how room objects recognise the bottle: any object tagged "Player".
namespace engine {
class Collision;
class GameObject;
} // namespace engine

namespace bottle {

class BottleTag {
public:
    static constexpr const char* TAG = "Player";

    static bool Is(const engine::GameObject& object);
    /// True when the other side of the contact is the bottle.
    static bool Is(const engine::Collision& collision);
};

} // namespace bottle
