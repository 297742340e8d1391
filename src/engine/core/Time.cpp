/*
 * Keeps all clock values in one static struct that the loop advances. BeginFrame moves the scaled
 * and unscaled times, each BeginFixedStep and EndFixedStep pair swaps the fixed step in as
 * deltaTime, and EndFrame counts the frame. The calls must pair up, because the getters read flags
 * that they set.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
struct Clock {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    long frameCount = 0;
    bool inFixedStep = false;
    bool inFrame = false;
    float savedDeltaTime = 0;
};
Clock& C() {
    static Clock clock;
    return clock;
}
constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;
} // namespace

double Time::time() {
    // Inside a fixed step, game time is the step's own time, not the frame's.
    return C().inFixedStep ? C().fixedTime : C().time;
}
float Time::deltaTime() {
    return C().deltaTime;
}
double Time::unscaledTime() {
    return C().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
double Time::realtimeSinceStartup() {
    return C().unscaledTime;
}
float Time::fixedDeltaTime() {
    return C().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero.
    C().fixedDeltaTime = std::max(seconds, 0.0001f);
}
double Time::fixedTime() {
    return C().fixedTime;
}
float Time::timeScale() {
    return C().timeScale;
}
void Time::SetTimeScale(float scale) {
    C().timeScale = std::max(scale, 0.0f);
}
long Time::frameCount() {
    return C().frameCount;
}
float Time::maximumDeltaTime() {
    return MAXIMUM_DELTA_TIME;
}
bool Time::inFixedTimeStep() {
    return C().inFixedStep;
}
long Time::currentFrame() {
    // EndFrame has already counted the last frame: after three frames this gives 2, and during the
    // fourth it gives 3.
    return C().inFrame ? C().frameCount : C().frameCount - 1;
}

void Time::BeginFrame(float realDt) {
    auto& c = C();
    c.inFrame = true;
    // A 0.5 s stall counts as 1/3 s; at timeScale 2, deltaTime is then 2/3 s. Negative durations
    // become 0.
    c.unscaledDeltaTime = std::clamp(realDt, 0.0f, MAXIMUM_DELTA_TIME);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.unscaledTime += c.unscaledDeltaTime;
    c.time += c.deltaTime;
}

void Time::BeginFixedStep() {
    auto& c = C();
    c.inFixedStep = true;
    // The frame's value is put back by EndFixedStep. Nested steps would overwrite it, so each step
    // must end before the next begins.
    c.savedDeltaTime = c.deltaTime;
    c.deltaTime = c.fixedDeltaTime;
    c.fixedTime += c.fixedDeltaTime;
}

void Time::EndFixedStep() {
    auto& c = C();
    c.inFixedStep = false;
    c.deltaTime = c.savedDeltaTime;
}

void Time::EndFrame() {
    ++C().frameCount;
    C().inFrame = false;
}

void Time::Reset() {
    C() = Clock{};
}

} // namespace engine
