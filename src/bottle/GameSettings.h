#pragma once
// GameSettings: the bottle scene's feature switches. The scene builder sets them on the component; a switch
// the scene leaves alone is on.
#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

namespace bottle {

class GameSettings : public engine::Component {
public:
    /// The settings of the scene loaded last; nullptr before a bottle scene created one or after it is gone.
    static GameSettings* Instance() { return instance_.Get(); }

    /// Becomes the Instance, replacing the one of an earlier scene.
    void Awake() override;

    /// The revive offer is possible at all (one term of the game manager's revive condition).
    bool ReviveEnabled() const { return reviveEnabled; }
    /// The shop list carries the premium page.
    bool VipReminderEnabled() const { return vipReminderEnabled; }
    /// The game behaves as if the player had no advertisements.
    bool NoAdsEnabled() const { return noAdsEnabled; }
    /// VIP mode is available to a VIP player who switched it on.
    bool VipModeEnabled() const { return vipModeEnabled; }

    /// Scene values; read through the accessors above.
    bool reviveEnabled = true;
    bool vipReminderEnabled = true;
    bool noAdsEnabled = true;
    bool vipModeEnabled = true;

private:
    static inline engine::SceneInstance<GameSettings> instance_{engine::EInstancePolicy::LastWins};
};

} // namespace bottle
