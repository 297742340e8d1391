#pragma once
// SoundGroup: a named set of interchangeable clips; each play picks one at random and varies its volume
// and pitch within the group's ranges, so a repeated sound doesn't sound mechanical.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SoundGroup {
    /// The name games play it by ("door_knock").
    std::string name;
    /// The candidates; one is drawn per play (uniformly). A group without clips plays nothing.
    std::vector<std::shared_ptr<const AudioClip>> clips;
    /// Each play's gain is drawn in [volumeMin, volumeMax] and multiplied by the caller's volume.
    float volumeMin = 1.0f;
    float volumeMax = 1.0f;
    /// Each play's pitch is drawn in [pitchMin, pitchMax] unless the caller names a pitch.
    float pitchMin = 1.0f;
    float pitchMax = 1.0f;
    /// Whether a play repeats until stopped (fan hum, rolling wheels).
    bool loop = false;
    /// A positioned play keeps full gain up to minDistance from the listener and is silent at maxDistance.
    float minDistance = 1.0f;
    float maxDistance = 50.0f;
};

} // namespace engine
