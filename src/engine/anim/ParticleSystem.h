#pragma once
// ParticleSystem: CPU particles. The system emits over time and in bursts while playing, moves every live
// particle each frame (player loop phase Animation) and shapes its size and colour over its life. Drawing is
// the renderer's: it reads particles() (positions in the simulation space) and simulationToWorld().
//
// Life of a system: Play starts emitting (after startDelay); a non-looping system stops emitting after
// `duration`; Stop stops emitting at once. The system counts as playing until it has stopped emitting and
// its last particle has died; then the stop action runs (destroy the object, for a one-shot explosion).
// Randomness comes from a generator seeded from engine::Random at Play, so a seeded run is reproducible
// and a system's draws do not shift the game's own.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace engine {

/// One live particle. Positions and velocities are in the system's simulation space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float startLifetime = 1;     // seconds it lives in all
    float remainingLifetime = 1; // seconds left; at 0 or below the particle is removed
    float startSize = 1;
    float size = 1; // startSize shaped by the size-over-life curve
    glm::vec4 startColor{1.0f};
    glm::vec4 color{1.0f};     // startColor shaped by the colour-over-life gradient
    float rotation = 0;        // degrees about the view axis
    float angularVelocity = 0; // degrees per second
};

enum class ESimulationSpace { Local, World };
enum class EParticleShape { Point, Cone, Circle, Sphere };
enum class EParticleStopAction { None, Disable, Destroy };
enum class EParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// A value drawn uniformly between min and max for each particle (equal ends: a constant).
struct MinMax {
    float min = 0;
    float max = 0;
    MinMax() = default;
    MinMax(float constant) : min(constant), max(constant) {}
    MinMax(float lo, float hi) : min(lo), max(hi) {}
};

/// A number of particles emitted at a time of each cycle of the system's duration.
struct ParticleBurst {
    float time = 0;
    int count = 0;
    int cycles = 1; // times it repeats (negative: every interval for ever)
    float interval = 0.01f;
};

/// A curve through (time, value) keys over the particle's normalised age, linear between keys.
struct ParticleCurve {
    std::vector<std::pair<float, float>> keys; // empty: 1 throughout
    /// The value at normalised age t.
    float Evaluate(float t) const;
};

/// A gradient through (time, colour) keys over the particle's normalised age.
struct ParticleGradient {
    std::vector<std::pair<float, glm::vec4>> keys; // empty: white throughout
    /// The colour at normalised age t.
    glm::vec4 Evaluate(float t) const;
};

class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    ~ParticleSystem() override;

    // Main settings.
    float duration = 5;      // seconds of one emission cycle
    bool looping = true;     // cycles repeat until Stop
    bool playOnAwake = true; // Play when the component is enabled
    float startDelay = 0;    // seconds between Play and the first emission
    MinMax startLifetime{5.0f};
    MinMax startSpeed{5.0f};
    MinMax startSize{1.0f};
    MinMax startRotation{0.0f};   // degrees
    MinMax angularVelocity{0.0f}; // degrees per second
    glm::vec4 startColor{1.0f};
    glm::vec4 startColorMax{1.0f}; // each particle's colour lies between startColor and this
    bool randomColorBetween = false;
    float gravityModifier = 0; // multiplies the gravity (0, -9.81, 0), in world axes
    ESimulationSpace simulationSpace = ESimulationSpace::Local;
    int maxParticles = 1000; // emission beyond this many live particles is dropped
    EParticleStopAction stopAction = EParticleStopAction::None;

    // Emission.
    float rateOverTime = 10; // particles per second while emitting
    std::vector<ParticleBurst> bursts;

    // Shape: where particles start and which way they fly, in the system's local axes.
    EParticleShape shape = EParticleShape::Cone;
    float shapeRadius = 1;        // Cone: base radius; Circle and Sphere: radius (0 emits from the centre)
    float shapeAngle = 25;        // Cone: half angle in degrees around the axis
    glm::vec3 shapeAxis{0, 1, 0}; // Point and Cone: the direction particles fly (Circle lies across it)

    // Over lifetime.
    ParticleCurve sizeOverLifetime;
    ParticleGradient colorOverLifetime;

    /// Starts emitting (again from the start of the cycle); particles alive stay alive.
    void Play();
    /// Stops emitting; with StopEmittingAndClear also removes every particle.
    void Stop(EParticleStopBehavior behavior = EParticleStopBehavior::StopEmitting);
    /// Removes every particle.
    void Clear();
    /// Emits count particles at once, playing or not (up to maxParticles live).
    void Emit(int count);
    /// True from Play until emission has stopped and the last particle has died.
    bool isPlaying() const { return playing_; }
    /// True while emission runs (playing and not stopped).
    bool isEmitting() const { return emitting_; }
    /// Live particles.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return cycleTime_; }

    /// Copies up to buffer.size() live particles into the caller's buffer; returns how many were copied.
    int GetParticles(std::span<Particle> buffer) const;
    /// Replaces the live particles with the first count of the buffer (a particle whose remaining lifetime is
    /// 0 or less dies at the next step). count is clamped to the buffer and to maxParticles.
    void SetParticles(std::span<const Particle> buffer, int count);
    void SetParticles(std::span<const Particle> buffer) {
        SetParticles(buffer, static_cast<int>(buffer.size()));
    }

    /// The live particles, for the renderer.
    const std::vector<Particle>& particles() const { return particles_; }
    /// Maps simulation space to world space: the object's matrix in local space, identity in world space.
    glm::mat4 simulationToWorld() const;

    /// Advances this system by dt seconds (emission, motion, ageing, stop action).
    void Simulate(float dt);

    /// Joins the Animation phase; plays when playOnAwake is set.
    void OnEnable() override;
    /// Leaves the Animation phase, stops and clears without running the stop action.
    void OnDisable() override;

    /// Advances every enabled system by the frame time; the Animation phase system.
    static void UpdateAll();

private:
    /// Not playing, not emitting and without particles: nothing to simulate.
    bool Idle() const;
    /// Joins the frame's list of systems to simulate (an enabled system that is not in it yet).
    void Join();
    void EmitOne();
    void RunBursts(float to);

    std::vector<Particle> particles_;
    std::mt19937 random_{0u};
    bool playing_ = false;
    bool emitting_ = false;
    bool seeded_ = false;
    bool listed_ = false; // in the frame's list (an idle system stays in it until the pass prunes it)
    float delayLeft_ = 0;
    float cycleTime_ = 0;
    float emitCarry_ = 0;         // fraction of a particle owed by rateOverTime
    std::vector<int> burstsDone_; // per burst, repetitions emitted in the current cycle
};

} // namespace engine
