#pragma once
// FoodTrigger: the food goal. Each food (an object with a FootNum not yet eaten) entering the trigger is
// counted once; at Num foods the count starts again and the level is won 1 s later.
#include "engine/core/Component.h"

namespace physicslevels {

class FoodTrigger : public engine::Component {
public:
    /// Foods needed.
    int Num = 1;
    /// Foods counted since the goal last fired.
    int CurrNum = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace physicslevels
