#pragma once
// ToasterKick: a trigger carried with the bottle. Meeting a collider tagged "Toaster" gives the bottle a
// full set of kicks and kicks it at once, so it is launched even when its own kicks are used up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bottle {

class BottleControl;

class ToasterKick : public engine::Component {
public:
    /// Taken from the object or its parents when not set.
    engine::Ref<BottleControl> bottle;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace bottle
