#pragma once
// LevelCandy: a candy worn down by an object tagged "Tong". Each time such an object has come in (through
// the trigger or by touching the collider) and then leaves the trigger, the candy shrinks by 0.5 on x and
// y; the third pass wins the level 1 s later, and the count is then parked at -100 so no later pass can win
// it again.
#include "engine/core/Component.h"

namespace physicslevels {

class LevelCandy : public engine::Component {
public:
    /// Passes needed to win.
    static constexpr int PASSES = 3;
    /// What each pass takes off the local scale's x and y.
    static constexpr float SHRINK = 0.5f;

    /// Passes counted; -100 once the candy has won.
    int TongNum = 0;
    /// A "Tong" object is inside.
    bool isTong = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

} // namespace physicslevels
