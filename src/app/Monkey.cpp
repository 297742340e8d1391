#include "app/Monkey.h"

#include "app/ReferenceScreen.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

#include <array>

namespace app {

namespace {
// Keys the games react to, back first: it opens and closes windows, the path soak runs most need.
constexpr std::array<const char*, 8> KEYS = {"Back",    "Escape",    "Space",     "Return",
                                             "UpArrow", "DownArrow", "LeftArrow", "RightArrow"};
// Points drawn before a staying monkey gives up on the gesture; a screen all exit buttons has no safe point.
constexpr int MAX_PRESS_DRAWS = 32;
} // namespace

Monkey::Monkey(std::uint32_t seed, bool stays) : rng_(seed), framesLeft_(1), stays_(stays) {}

bool Monkey::LeavesAppAt(glm::vec2 screenPoint) {
    const auto hit = engine::EventSystem::Raycast(screenPoint);
    for (const engine::Transform* t = hit ? &hit->object->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (t->gameObject().CompareTag(engine::Application::LEAVES_APP_TAG)) {
            return true;
        }
    }
    return false;
}

int Monkey::Between(int min, int max) {
    return std::uniform_int_distribution<int>(min, max)(rng_);
}

glm::vec2 Monkey::RandomPoint() {
    const glm::vec2 size = ReferenceScreen::ScreenSize();
    return {std::uniform_real_distribution<float>(0.0f, size.x)(rng_),
            std::uniform_real_distribution<float>(0.0f, size.y)(rng_)};
}

glm::vec2 Monkey::PressPoint() {
    glm::vec2 point = RandomPoint();
    for (int draw = 1; stays_ && LeavesAppAt(point); ++draw) {
        ++avoided_;
        if (draw == MAX_PRESS_DRAWS) {
            // Pressing nothing is the one press that surely stays: outside the screen.
            return {-1.0f, -1.0f};
        }
        point = RandomPoint();
    }
    return point;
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
        from_ = PressPoint();
        engine::Input::InjectPointerMove(from_);
        engine::Input::InjectPointerDown(from_);
        framesLeft_ = Between(1, 4);
    } else if (kind < 8) {
        gesture_ = EGesture::Drag;
        from_ = PressPoint();
        to_ = PressPoint(); // a release is no press, yet a drag that ends where it began is a tap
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
