#pragma once
// Monkey: random input for soak runs. Every few frames it starts a gesture — a tap, a drag, or a key press
// (the back key among them) — and finishes it over the next frames. It draws from its own seeded
// generator, so a soak run with the same seeds replays exactly and the game's Random is left untouched.
// Ticked as an input source (engine::Input::SetSource), so its events apply in the frame it sends them.
#include <glm/vec2.hpp>

#include <cstdint>
#include <random>
#include <string>

namespace app {

class Monkey {
public:
    explicit Monkey(std::uint32_t seed);

    /// Advances the current gesture, or starts the next one when its pause is over.
    void Tick();

    /// Gestures started so far (tests check the monkey does act).
    long gestureCount() const { return gestures_; }

private:
    enum class EGesture { None, Tap, Drag, Key };

    int Between(int min, int max); // inclusive
    glm::vec2 RandomPoint();       // screen pixels
    void Start();
    void Continue();

    std::mt19937 rng_;
    EGesture gesture_ = EGesture::None;
    int framesLeft_ = 0; // of the gesture, or of the pause before the next one
    glm::vec2 from_{0.0f};
    glm::vec2 to_{0.0f};
    int dragFrames_ = 0;
    std::string key_;
    long gestures_ = 0;
};

} // namespace app
