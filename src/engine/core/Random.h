#pragma once
// Random: the one seedable generator all game code draws from, so a seeded headless run is reproducible.
#include <cstdint>

namespace engine {

class Random {
public:
    /// Reseeds the generator.
    static void InitState(std::uint32_t seed);
    /// An integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    /// A float in [min, max] (inclusive at both ends).
    static float Range(float min, float max);
    /// A float in [0, 1].
    static float value();
};

} // namespace engine
