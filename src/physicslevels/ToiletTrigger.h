#pragma once
// ToiletTrigger: a sound trigger. The first object tagged "Item" to enter plays its sound once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace physicslevels {

class ToiletTrigger : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audio;
    /// Set once the sound has played.
    bool isPlay = false;

    void Start() override { isPlay = false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace physicslevels
