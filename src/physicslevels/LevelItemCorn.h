#pragma once
// LevelItemCorn: a corn that pops. 2, 3 or 4 s (at random) after its first frame, its first form gives way
// to the second, placed where the first stood, and every body of the second form is kicked upwards.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Rigidbody2D;
} // namespace engine

namespace physicslevels {

class LevelItemCorn : public engine::Component {
public:
    /// The upward impulse each body of the second form gets.
    static constexpr float KICK = 2.0f;

    /// The second form (popped), hidden until the pop.
    engine::Ref<engine::GameObject> obj;
    /// The first form (the cob).
    engine::Ref<engine::GameObject> com;
    /// The bodies of the second form.
    std::vector<engine::Ref<engine::Rigidbody2D>> bone;

    void Start() override;
    /// The change of form, at once.
    void Pop();

private:
    engine::Coroutine PopLater();
};

} // namespace physicslevels
