#pragma once
// BottleModelView: makes the visible bottle of a catalogue model: the body and the cap as lathed meshes, and
// for a premium bottle a sparkle that runs while the bottle flies.
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace bottle {

struct BottleModel;

class BottleModelView {
public:
    /// A new child "Model" of parent standing on parent's origin; with sparkle, a PremiumBottle on it.
    static engine::GameObject* Create(const BottleModel& model, engine::Transform& parent, bool sparkle);
};

} // namespace bottle
