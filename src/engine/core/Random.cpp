/*
 * Feeds each draw from one shared Mersenne Twister, so results depend on the seed and on the order
 * of calls.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(5489u);
    return engine;
}
} // namespace

void Random::InitState(std::uint32_t seed) {
    Engine().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The distribution includes both ends, hence max - 1.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Engine());
}

float Random::Range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    // Draw from 24 bits so both ends are reachable exactly.
    const std::uint32_t bits = Engine()() >> 8;
    // A float holds 24-bit integers exactly, so 16777215 / 16777215 gives exactly 1.
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

} // namespace engine
