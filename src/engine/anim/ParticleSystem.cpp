/*
 * Runs CPU particles from a shared list of system ids that is stepped once per frame. Play, Emit
 * and SetParticles put an enabled system on the list; UpdateAll calls Simulate on each entry and
 * then drops the idle ones. Simulate first ages and moves the existing particles, then emits new
 * ones by rate and by burst, and last checks whether the system has finished. Two flags carry the
 * state: emission can end while the system still counts as playing, and the stop action waits
 * until no particles remain.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr glm::vec3 GRAVITY{0.0f, -9.81f, 0.0f};
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
// Bursts repeat at least this far apart, so a zero interval cannot emit without end in one step.
constexpr float MIN_BURST_INTERVAL = 0.001f;

// The list UpdateAll works through. It holds ids instead of pointers, so an entry whose object is
// gone resolves to null and can be skipped.
std::vector<ObjectId>& RegisteredParticleSystems() {
    static std::vector<ObjectId> systems;
    return systems;
}

// Two unit vectors perpendicular to axis and to each other.
void Basis(const glm::vec3& axis, glm::vec3& e1, glm::vec3& e2) {
    // The helper must not be nearly parallel to the axis, or the cross product shrinks towards
    // zero and cannot be normalised. The axis must be a unit vector for e2 to be one too. For axis
    // (0, 1, 0) the results are e1 = (0, 0, -1) and e2 = (-1, 0, 0).
    const glm::vec3 helper = std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    e1 = glm::normalize(glm::cross(axis, helper));
    e2 = glm::cross(axis, e1);
}
} // namespace

// Keys must be sorted by time, since the scan stops at the first key at or after t. Outside the
// keys the end values hold. With keys (0, 1) and (1, 0), t = 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
float ParticleCurve::Evaluate(float t) const {
    if (keys.empty()) {
        return 1.0f;
    }
    if (t <= keys.front().first) {
        return keys.front().second;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            const auto& [t0, v0] = keys[i - 1];
            const auto& [t1, v1] = keys[i];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return keys.back().second;
}

// Uses the same lookup as ParticleCurve and needs the same key order; all four channels, alpha
// included, are blended alike.
glm::vec4 ParticleGradient::Evaluate(float t) const {
    if (keys.empty()) {
        return glm::vec4(1.0f);
    }
    if (t <= keys.front().first) {
        return keys.front().second;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            const auto& [t0, c0] = keys[i - 1];
            const auto& [t1, c1] = keys[i];
            return t1 > t0 ? c0 + (c1 - c0) * ((t - t0) / (t1 - t0)) : c1;
        }
    }
    return keys.back().second;
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Play() {
    if (emitting_) {
        return; // already running: Play does not restart the cycle
    }
    playing_ = true;
    emitting_ = true;
    Join();
    delayLeft_ = std::max(startDelay, 0.0f);
    cycleTime_ = 0;
    emitCarry_ = 0;
    // One counter per burst, cleared so that every burst is due again in the new cycle.
    burstsDone_.assign(bursts.size(), 0);
}

void ParticleSystem::Stop(EParticleStopBehavior behavior) {
    // playing_ stays set even when the particles are cleared, so the next Simulate sees the end of
    // the run and performs the stop action there.
    emitting_ = false;
    if (behavior == EParticleStopBehavior::StopEmittingAndClear) {
        particles_.clear();
    }
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) {
        return;
    }
    // Emitted particles keep the system playing until they die, so callers can follow them.
    playing_ = true;
    Join();
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const std::size_t n = std::min(buffer.size(), particles_.size());
    std::copy_n(particles_.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> buffer, int count) {
    // Raising a negative maxParticles to 0 keeps the clamp's upper bound from falling below its
    // lower one.
    const auto n = static_cast<std::size_t>(
        std::clamp(count, 0, std::min(static_cast<int>(buffer.size()), std::max(maxParticles, 0))));
    particles_.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    // An idle system may have been pruned from the list, and without rejoining it these particles
    // would never move. playing_ is not set, so on a stopped system their death triggers no stop
    // action.
    Join();
}

bool ParticleSystem::Idle() const {
    return !playing_ && !emitting_ && particles_.empty();
}

void ParticleSystem::Join() {
    // listed_ mirrors membership of the list, which prevents a second entry and thus a double step
    // per frame.
    if (!listed_ && isActiveAndEnabled()) {
        listed_ = true;
        RegisteredParticleSystems().push_back(GetInstanceId());
    }
}

glm::mat4 ParticleSystem::simulationToWorld() const {
    return simulationSpace == ESimulationSpace::Local ? transform().LocalToWorld() : glm::mat4(1.0f);
}

void ParticleSystem::EmitOne() {
    // The seed is drawn once per instance, at its first emission; later runs continue the same
    // random sequence.
    if (!seeded_) {
        seeded_ = true;
        random_.seed(static_cast<std::uint32_t>(Random::Range(0, INT_MAX)));
    }
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // A random number is consumed even when both ends are equal, so the order of draws here
    // determines what a given seed produces.
    auto draw = [&](const MinMax& m) { return m.min + (m.max - m.min) * unit(random_); };

    glm::vec3 position{0.0f};
    // A zero axis cannot be normalised, so it falls back to straight up.
    glm::vec3 direction = glm::length(shapeAxis) > 0 ? glm::normalize(shapeAxis) : glm::vec3(0, 1, 0);
    const float theta = 2.0f * std::numbers::pi_v<float> * unit(random_);
    switch (shape) {
    case EParticleShape::Point:
        break;
    case EParticleShape::Cone: {
        // A point on the base disc; the further out, the more the direction leans, up to the half angle.
        glm::vec3 e1, e2;
        Basis(direction, e1, e2);
        // The square root spreads points evenly over the disc: half the radius encloses a quarter
        // of the area, and sqrt(0.25) = 0.5.
        const float r = std::sqrt(unit(random_));
        const glm::vec3 radial = std::cos(theta) * e1 + std::sin(theta) * e2;
        position = radial * (r * shapeRadius);
        // Uses r before scaling by shapeRadius, so a cone of radius 0 still fans out. With a 25
        // degree angle, r = 0.5 leans by 12.5 degrees.
        const float lean = shapeAngle * DEG * r;
        direction = glm::normalize(direction * std::cos(lean) + radial * std::sin(lean));
        break;
    }
    case EParticleShape::Circle: {
        // In the local x-y plane (the 2D games' plane), flying outward.
        const glm::vec3 radial{std::cos(theta), std::sin(theta), 0.0f};
        position = radial * (std::sqrt(unit(random_)) * shapeRadius);
        direction = radial;
        break;
    }
    case EParticleShape::Sphere: {
        // A uniform height together with a uniform angle gives directions spread evenly over the
        // sphere, without crowding at the poles.
        const float z = 2.0f * unit(random_) - 1.0f;
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {ring * std::cos(theta), ring * std::sin(theta), z};
        // The cube root does for volume what the square root does for area: half the radius holds
        // an eighth of the volume, and cbrt(0.125) = 0.5.
        position = direction * (std::cbrt(unit(random_)) * shapeRadius);
        break;
    }
    }

    Particle p;
    // The floor keeps the lifetime above zero, because Simulate divides by it to get the age.
    p.startLifetime = std::max(draw(startLifetime), 0.0001f);
    p.remainingLifetime = p.startLifetime;
    p.startSize = draw(startSize);
    p.startColor =
        randomColorBetween ? startColor + (startColorMax - startColor) * unit(random_) : startColor;
    p.rotation = draw(startRotation);
    p.angularVelocity = draw(angularVelocity);
    const float speedNow = draw(startSpeed);
    if (simulationSpace == ESimulationSpace::World) {
        // World-space particles take the transform once, at birth, so moving the object later does
        // not drag them along.
        p.position = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(direction) * speedNow;
    } else {
        p.position = position;
        p.velocity = direction * speedNow;
    }
    p.size = p.startSize * sizeOverLifetime.Evaluate(0.0f);
    p.color = p.startColor * colorOverLifetime.Evaluate(0.0f);
    particles_.push_back(p);
}

void ParticleSystem::RunBursts(float to) {
    // Bursts added while the system runs get a zero counter here, which keeps the indexing below
    // in range.
    burstsDone_.resize(bursts.size(), 0);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const ParticleBurst& b = bursts[i];
        const float interval = std::max(b.interval, MIN_BURST_INTERVAL);
        while (b.cycles < 0 || burstsDone_[i] < b.cycles) {
            // The due time is computed from the count, not accumulated. With time 0, interval 0.01
            // and 3 cycles, a step ending at 0.016 emits the repetitions due at 0 and 0.01 and
            // leaves the one at 0.02 for later.
            const float at = b.time + static_cast<float>(burstsDone_[i]) * interval;
            if (at > to + 1e-6f) {
                break; // not due yet; repetitions are due in order as the cycle clock passes them
            }
            ++burstsDone_[i];
            Emit(b.count);
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0 || Idle()) {
        return; // idle (a pool of effects waiting for their turn): nothing to age, emit or end
    }
    // Age and move the particles alive before this step; ones born below start at their spawn point.
    glm::vec3 gravity = GRAVITY * gravityModifier;
    if (simulationSpace == ESimulationSpace::Local && gravityModifier != 0.0f) {
        // Local velocities are in the object's axes, so gravity is turned into them to keep
        // pulling down in the world when the object is rotated.
        gravity = transform().InverseTransformDirection(gravity);
    }
    // Removing expired particles first means the loop below never moves or shapes a dead one.
    std::erase_if(particles_, [dt](Particle& p) {
        p.remainingLifetime -= dt;
        return p.remainingLifetime <= 0.0f;
    });
    for (Particle& p : particles_) {
        // Velocity changes before position, so the new speed already counts in this step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        const float age = std::clamp(1.0f - p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
        p.size = p.startSize * sizeOverLifetime.Evaluate(age);
        p.color = p.startColor * colorOverLifetime.Evaluate(age);
    }

    float left = dt;
    // The delay uses up only its share of the step: with 0.1 s of delay left and dt = 0.25, the
    // remaining 0.15 s still emits. Only Play sets it, so later cycles start without a delay.
    if (emitting_ && delayLeft_ > 0) {
        const float used = std::min(delayLeft_, left);
        delayLeft_ -= used;
        left -= used;
    }
    // A step that crosses the end of a cycle is split there. With duration 5 and the clock at 4.9,
    // dt = 0.25 spends 0.1 finishing the cycle and 0.15 in the next.
    while (emitting_ && delayLeft_ <= 0 && left > 0) {
        const float cycle = std::max(duration, 0.0001f);
        const float step = std::min(left, cycle - cycleTime_);
        const float to = cycleTime_ + step;
        emitCarry_ += std::max(rateOverTime, 0.0f) * step;
        // Only whole particles are emitted and the fraction carries over, so the rate holds at any
        // frame time. Rate 10 over 0.25 s owes 2.5: two are emitted now and 0.5 waits.
        const int n = static_cast<int>(std::floor(emitCarry_));
        emitCarry_ -= static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            EmitOne();
        }
        // Must run before the cycle reset below, so that bursts due right at the end of the cycle
        // still fire.
        RunBursts(to);
        cycleTime_ = to;
        left -= step;
        if (cycleTime_ >= cycle - 1e-6f) {
            if (looping) {
                cycleTime_ = 0;
                burstsDone_.assign(bursts.size(), 0);
            } else {
                emitting_ = false;
            }
        }
    }

    if (playing_ && !emitting_ && particles_.empty()) {
        // Cleared before the action is chosen, so the action runs once per run and not on every
        // later step.
        playing_ = false;
        switch (stopAction) {
        case EParticleStopAction::None:
            break;
        case EParticleStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case EParticleStopAction::Destroy:
            Destroy(&gameObject());
            break;
        }
    }
}

void ParticleSystem::OnEnable() {
    PlayerLoop::AddSystem(EPlayerLoopPhase::Animation, "Particles", [] { UpdateAll(); });
    Join();
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    // Safe while UpdateAll is stepping systems, because that loop walks a copy of the list.
    std::erase(RegisteredParticleSystems(), GetInstanceId());
    listed_ = false;
    emitting_ = false;
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::UpdateAll() {
    // A copy, so a system enabled by another's update joins next frame; kept between frames, so a frame
    // allocates nothing once the list has reached its size.
    static std::vector<ObjectId> ids;
    ids = RegisteredParticleSystems();
    const float dt = Time::deltaTime();
    for (ObjectId id : ids) {
        auto* system = static_cast<ParticleSystem*>(Object::Resolve(id));
        // Checked for each entry at its turn, since an earlier system's step may have disabled or
        // destroyed this one.
        if (system != nullptr && system->isActiveAndEnabled()) {
            system->Simulate(dt);
        }
    }
    // Freed systems leave the list, and idle ones until Play, Emit or SetParticles gives them work again.
    std::erase_if(RegisteredParticleSystems(), [](ObjectId id) {
        auto* system = static_cast<ParticleSystem*>(Object::Resolve(id));
        if (system == nullptr) {
            return true;
        }
        if (system->Idle()) {
            // Must be reset along with the removal, or Join would believe the system is still
            // listed and never add it back.
            system->listed_ = false;
            return true;
        }
        return false;
    });
}

} // namespace engine
