#pragma once
// LevelWaterTrigger: the water goal. Each drop tagged strTag entering the trigger is counted once, however
// often it leaves and comes back; the Num-th distinct drop wins the level at once, and only once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class TextRenderer;
}

namespace physicslevels {

class LevelWaterTrigger : public engine::Component {
public:
    /// Drops counted.
    int DrinkNum = 0;
    /// Set when the goal has fired.
    bool isWin = false;
    /// Drops needed.
    int Num = 10;
    /// The tag a counted object carries.
    std::string strTag = "Water";
    /// Shows "counted/needed" when set (may be empty).
    engine::Ref<engine::TextRenderer> label;

    void Start() override { ShowCount(); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ShowCount();
};

} // namespace physicslevels
