#include "app/Monkey.h"

#include "app/ReferenceScreen.h"
#include "engine/input/Input.h"

#include <array>

namespace app {

namespace {
// Keys the games react to, back first: it opens and closes windows, the path soak runs most need.
constexpr std::array<const char*, 8> KEYS = {"Back",    "Escape",    "Space",     "Return",
                                             "UpArrow", "DownArrow", "LeftArrow", "RightArrow"};
} // namespace

Monkey::Monkey(std::uint32_t seed) : rng_(seed), framesLeft_(1) {}

int Monkey::Between(int min, int max) {
    return std::uniform_int_distribution<int>(min, max)(rng_);
}

glm::vec2 Monkey::RandomPoint() {
    const glm::vec2 size = ReferenceScreen::ScreenSize();
    return {std::uniform_real_distribution<float>(0.0f, size.x)(rng_),
            std::uniform_real_distribution<float>(0.0f, size.y)(rng_)};
}

void Monkey::Tick() {
    if (--framesLeft_ > 0) {
        if (gesture_ == EGesture::Drag) {
            Continue();
        }
        return;
    }
    if (gesture_ == EGesture::None) {
        Start();
        return;
    }
    // The gesture's last frame: release, then pause a few frames.
    if (gesture_ == EGesture::Key) {
        engine::Input::InjectKeyUp(key_);
    } else {
        engine::Input::InjectPointerUp(gesture_ == EGesture::Drag ? to_ : from_);
    }
    gesture_ = EGesture::None;
    framesLeft_ = Between(2, 8);
}

void Monkey::Start() {
    ++gestures_;
    const int kind = Between(0, 9); // taps most, drags often, keys now and then
    if (kind < 5) {
        gesture_ = EGesture::Tap;
        from_ = RandomPoint();
        engine::Input::InjectPointerMove(from_);
        engine::Input::InjectPointerDown(from_);
        framesLeft_ = Between(1, 4);
    } else if (kind < 8) {
        gesture_ = EGesture::Drag;
        from_ = RandomPoint();
        to_ = RandomPoint();
        dragFrames_ = Between(4, 20);
        framesLeft_ = dragFrames_;
        engine::Input::InjectPointerMove(from_);
        engine::Input::InjectPointerDown(from_);
    } else {
        gesture_ = EGesture::Key;
        key_ = KEYS[static_cast<std::size_t>(Between(0, static_cast<int>(KEYS.size()) - 1))];
        engine::Input::InjectKeyDown(key_);
        framesLeft_ = Between(1, 3);
    }
}

void Monkey::Continue() {
    const float t = 1.0f - static_cast<float>(framesLeft_) / static_cast<float>(dragFrames_);
    engine::Input::InjectPointerMove(from_ + (to_ - from_) * t);
}

} // namespace app
