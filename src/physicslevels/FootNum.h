#pragma once
// FootNum: marks an object as a food a FoodTrigger counts, once.
#include "engine/core/Component.h"

namespace physicslevels {

class FootNum : public engine::Component {
public:
    /// Set when a food goal has counted this food; it is never counted again.
    bool isEat = false;
};

} // namespace physicslevels
