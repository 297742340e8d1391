#pragma once
// Time: the clock every game reads. Advanced only by the player loop.
// In a headless run with a fixed dt the real-time values advance by that dt too, so a run is reproducible.

namespace engine {

class Time {
public:
    /// Scaled seconds since the loop started (stops while timeScale is 0).
    static double time();
    /// Scaled duration of the current frame: the clamped real dt times timeScale.
    static float deltaTime();
    /// Unscaled seconds since the loop started.
    static double unscaledTime();
    static float unscaledDeltaTime();
    /// Seconds since start-up in real (unscaled) time.
    static double realtimeSinceStartup();
    /// The fixed physics step, 0.02 s unless changed.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Scaled time of the current fixed step.
    static double fixedTime();
    static float timeScale();
    /// Sets the scale applied to game time; negative values are clamped to 0.
    static void SetTimeScale(float scale);
    /// Frames completed since the loop started.
    static long frameCount();
    /// The longest real dt one frame may advance by; longer stalls are clamped to it.
    static float maximumDeltaTime();
    /// True while the loop runs fixed steps: deltaTime then equals fixedDeltaTime.
    static bool inFixedTimeStep();
    /// The index of the frame being run, or of the last one run when called between frames, so that code
    /// run between frames (start-up, tests) counts as part of the frame before the next.
    static long currentFrame();

    /// Loop-side: starts a new frame of the given real duration.
    static void BeginFrame(float realDt);
    /// Loop-side: enters or leaves a fixed step and advances fixedTime.
    static void BeginFixedStep();
    static void EndFixedStep();
    static void EndFrame();
    /// Resets every value to the start state (new run or test).
    static void Reset();
};

} // namespace engine
