#pragma once
// PlayerLoop: one frame of the engine, in this order:
//   host messages → time → fixed steps (FixedUpdate, FixedStep systems, fixed-step waits) → Input systems →
//   Start → Update → coroutines and delayed calls → Tweens systems → Animation systems → LateUpdate →
//   Render systems → end-of-frame waits and EndOfFrame systems → deferred destroys → pending scene load.
// Subsystems (physics, input, tweens, renderer) hook into their phase without the core knowing them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Component;

enum class EPlayerLoopPhase { FixedStep, Input, Tweens, Animation, Render, EndOfFrame };

class PlayerLoop {
public:
    /// Adds a system to a phase; systems of one phase run in the order added. A name already present in
    /// that phase is replaced, so installing a subsystem twice is harmless.
    static void AddSystem(EPlayerLoopPhase phase, std::string name, std::function<void()> fn);
    static void RemoveSystem(const std::string& name);
    static bool HasSystem(const std::string& name);

    /// Runs one frame of the given real duration in seconds.
    static void RunFrame(float realDt);

    /// Sends OnApplicationQuit to every live component, then unloads every scene.
    static void Shutdown();
    /// Returns the engine to its start state: no scenes, objects, coroutines, delayed calls or messages,
    /// time at 0, then runs every ResetRegistry hook (subsystems and games forget their own state there:
    /// tweens, pointer presses, a game's mode...). Systems stay installed.
    static void Reset();

    /// Components that receive Update (awoken and not yet freed).
    static std::size_t BehaviourCount();

private:
    friend class ObjectLifecycle;
    friend class Component;
    static void Register(Component& component);
    static void Unregister(Component& component);
    static void QueueStart(Component& component);
    static void RunStarts();
    static void RunFixedSteps();
    static void Compact();
    template <class F> static void Dispatch(std::uint8_t bit, const char* callback, F&& call);
};

} // namespace engine
