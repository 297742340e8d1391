#pragma once
// TriggerSound: a sound each time the bottle enters the object's trigger.
#include "engine/core/Component.h"

#include <string>

namespace bottle {

class TriggerSound : public engine::Component {
public:
    std::string soundOnTrigger;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace bottle
