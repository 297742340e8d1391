#pragma once
// Monkey: random input for soak runs. Every few frames it starts a gesture — a tap, a drag, or a key press
// (the back key among them) — and finishes it over the next frames. It draws from its own seeded
// generator, so a soak run with the same seeds replays exactly and the game's Random is left untouched.
// Ticked as an input source (engine::Input::SetSource), so its events apply in the frame it sends them.
//
// A monkey that stays never presses where a button tagged Application::LEAVES_APP_TAG (or one of its
// children) is hit: it draws another point instead, so a soak is not cut short by the game's own quit.
#include <glm/vec2.hpp>

#include <cstdint>
#include <random>
#include <string>

namespace app {

class Monkey {
public:
    /// stays: keep off the buttons that leave the app (see above).
    explicit Monkey(std::uint32_t seed, bool stays = false);

    /// Advances the current gesture, or starts the next one when its pause is over.
    void Tick();

    /// Gestures started so far (tests check the monkey does act).
    long gestureCount() const { return gestures_; }
    /// Points drawn again because a button that leaves the app was under them.
    long avoidedCount() const { return avoided_; }

    /// True when a press at the screen point would land on a button that leaves the app.
    static bool LeavesAppAt(glm::vec2 screenPoint);

private:
    enum class EGesture { None, Tap, Drag, Key };

    int Between(int min, int max); // inclusive
    glm::vec2 RandomPoint();       // screen pixels
    glm::vec2 PressPoint();        // a random point, kept off the buttons that leave the app when staying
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
    bool stays_ = false;
    long avoided_ = 0;
};

} // namespace app
