#pragma once
// GemsRewardButton: the sparkle of a gem button; PlaySparks plays it (bound on the template).
#include "bottle/ui/UIHandlerTable.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace bottle {

class GemsRewardButton : public engine::Component, public UIHandlerTable {
public:
    GemsRewardButton();

    engine::Ref<engine::ParticleSystem> gemsSparks;

    void PlaySparks();
};

} // namespace bottle
