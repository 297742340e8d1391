/*
 * Drives particle systems through a test world in fixed steps and checks particle counts, playing
 * state and particle data after known amounts of simulated time. Most tests take a silent system
 * from the fixture, set the few fields they need, start it with Play or Emit, then advance with
 * Step. Play runs the timed emission of rate and bursts, while Emit adds particles at once without
 * starting it. Expected counts follow from the step length, the emission settings and the particle
 * lifetime together, so changing one of these shifts the others.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "support/TestWorld.h"

#include <array>
#include <vector>

namespace {

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // An eighth of a second is exact in binary, so eight steps add up to exactly 1 s and
        // events on a step boundary don't drift to the next frame.
        dt = 0.125f;
        LoadScene([](engine::Scene&) {});
        object = GameObject::Create("Effect");
    }
    // A system that does nothing until told: no play on awake, no rate, lifetime 1 s.
    ParticleSystem* Quiet() {
        engine::BuildScope scope; // fields are set before OnEnable, as a scene builder does
        auto* ps = object->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 0;
        ps->startLifetime = 1.0f;
        ps->startSpeed = 0.0f;
        return ps;
    }
    // A plain pointer that doesn't notice destruction, which is why the stop action test watches
    // the object through a Ref.
    GameObject* object = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlayingAndStopsEmittingAfterANonLoopingDuration) {
    ParticleSystem* ps = Quiet();
    // 8 per second * 0.125 s gives one particle per step.
    ps->rateOverTime = 8;
    ps->duration = 1;
    ps->looping = false;
    ps->startLifetime = 0.5f;
    ps->Play();
    Step(4); // 0.5 s: one particle per frame, the oldest born 0.375 s ago
    EXPECT_EQ(ps->particleCount(), 4);
    Step(4); // 1 s: emission has ended with this frame
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "still playing while particles live";
    // The last particle is born at 1 s and lives 0.5 s, so these four steps are just enough to
    // outlast it.
    Step(4);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesEachCycle) {
    ParticleSystem* ps = Quiet();
    ps->duration = 1;
    ps->looping = true;
    // Longer than the whole test, so no particle dies and the counts below are running totals.
    ps->startLifetime = 10.0f;
    // The second burst fires 3 particles twice, 0.25 s apart. The totals are 5 at the start, 8 at
    // 0.5 s, 11 at 0.75 s, and 16 once the loop wraps at 1 s and the first burst fires again.
    ps->bursts = {{0.0f, 5, 1, 0.0f}, {0.5f, 3, 2, 0.25f}};
    ps->Play();
    Step(1);
    EXPECT_EQ(ps->particleCount(), 5);
    Step(3); // 0.5 s
    EXPECT_EQ(ps->particleCount(), 8);
    Step(2); // 0.75 s: the second repetition
    EXPECT_EQ(ps->particleCount(), 11);
    Step(3); // 1.125 s: the next cycle's burst at 0
    EXPECT_EQ(ps->particleCount(), 16);
}

TEST_F(ParticleSystemTest, EmitIsCappedByMaxParticlesAndKeepsTheSystemPlayingUntilTheyDie) {
    ParticleSystem* ps = Quiet();
    ps->maxParticles = 30;
    // Emit works without Play: the system then counts as playing because particles live, but not
    // as emitting. Of the 50 requested, the 20 above the cap are dropped rather than queued.
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 30);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    // Eight steps are 1 s, exactly the lifetime set by Quiet.
    Step(8);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, GetAndSetParticlesRoundTripThroughACallersBuffer) {
    ParticleSystem* ps = Quiet();
    ps->Emit(5);
    std::array<Particle, 3> small{};
    // A buffer shorter than the particle list limits the copy, and the return value is the number
    // written.
    EXPECT_EQ(ps->GetParticles(small), 3);
    std::vector<Particle> buffer(50);
    const int n = ps->GetParticles(buffer);
    ASSERT_EQ(n, 5);
    for (int i = 0; i < n; ++i) {
        // The index is stored in x so that the check on particle 2 also proves that order is kept.
        buffer[static_cast<std::size_t>(i)].position = {static_cast<float>(i), 7, 0};
    }
    buffer[4].remainingLifetime = 0; // dies at the next step
    // A particle with no lifetime left is still accepted and counted; it is removed by the next
    // step, not by this call.
    ps->SetParticles(buffer, n);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(ps->particles()[2].position, glm::vec3(2, 7, 0));
    Step(1);
    EXPECT_EQ(ps->particleCount(), 4);
    // The count argument decides, not the buffer's size: zero empties the system although the
    // buffer holds 50 entries.
    ps->SetParticles(buffer, 0);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesMoveByTheirSpeedAndGravityAndShapeOverLife) {
    ParticleSystem* ps = Quiet();
    ps->shape = engine::EParticleShape::Point;
    ps->shapeAxis = {1, 0, 0};
    ps->startSpeed = 2.0f;
    ps->gravityModifier = 1.0f;
    ps->startSize = 2.0f;
    // Keys pair a fraction of the lifetime with a factor applied to the start value. Halfway
    // through life the factor is 0.5, so a start size of 2 becomes 1 and the alpha becomes 0.5.
    ps->sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    ps->colorOverLifetime.keys = {{0.0f, glm::vec4(1)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
    ps->Emit(1);
    // Half of the 1 s lifetime: x is 2 * 0.5 = 1 and the fall speed is 9.81 * 0.5. The fallen
    // distance depends on how the steps are integrated, so only its sign is checked.
    Step(4);
    const Particle& p = ps->particles().at(0);
    EXPECT_FLOAT_EQ(p.position.x, 1.0f);
    EXPECT_LT(p.position.y, 0.0f);
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(p.size, 1.0f);
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
}

TEST_F(ParticleSystemTest, SimulationSpaceDecidesWhetherParticlesFollowTheObject) {
    object->transform().SetPosition({10, 0, 0});
    // Quiet doesn't set simulationSpace, so this system also relies on the default being local.
    ParticleSystem* local = Quiet();
    GameObject* other = GameObject::Create("World");
    other->transform().SetPosition({10, 0, 0});
    ParticleSystem* world = nullptr;
    {
        // The inner block ends the build scope before the system is used below.
        engine::BuildScope scope;
        world = other->AddComponent<ParticleSystem>();
        world->playOnAwake = false;
        world->startSpeed = 0.0f;
        world->simulationSpace = engine::ESimulationSpace::World;
        world->shape = engine::EParticleShape::Point;
    }
    local->shape = engine::EParticleShape::Point;
    local->Emit(1);
    world->Emit(1);
    object->transform().SetPosition({20, 0, 0});
    other->transform().SetPosition({20, 0, 0});
    Step(1);
    // Stored positions are in each system's own space, so both are brought to world space before
    // comparing. The w of 1 lets the matrix's translation apply.
    const glm::vec4 localAt = local->simulationToWorld() * glm::vec4(local->particles()[0].position, 1);
    const glm::vec4 worldAt = world->simulationToWorld() * glm::vec4(world->particles()[0].position, 1);
    EXPECT_FLOAT_EQ(localAt.x, 20.0f) << "a local particle moves with its object";
    EXPECT_FLOAT_EQ(worldAt.x, 10.0f) << "a world particle stays where it was born";
}

TEST_F(ParticleSystemTest, ShapesSpreadWithinTheirBounds) {
    ParticleSystem* ps = Quiet();
    ps->startSpeed = 1.0f;
    ps->maxParticles = 500;
    ps->shape = engine::EParticleShape::Cone;
    ps->shapeRadius = 0.5f;
    ps->shapeAngle = 30.0f;
    ps->Emit(200);
    for (const Particle& p : ps->particles()) {
        EXPECT_LE(glm::length(glm::vec2(p.position.x, p.position.z)), 0.5f + 1e-5f);
        EXPECT_NEAR(p.position.y, 0.0f, 1e-6);
        // At speed 1 the y component equals the cosine of the angle to the cone's axis, so staying
        // within 30 degrees means y is at least about 0.866.
        EXPECT_GE(p.velocity.y, std::cos(glm::radians(30.0f)) - 1e-5f) << "inside the cone's half angle";
    }
    // Without this the cone's particles would remain and fail the checks for the circle.
    ps->Clear();
    ps->shape = engine::EParticleShape::Circle;
    ps->shapeRadius = 2.0f;
    ps->Emit(200);
    float farthest = 0;
    for (const Particle& p : ps->particles()) {
        EXPECT_NEAR(p.position.z, 0.0f, 1e-6);
        EXPECT_LE(glm::length(p.position), 2.0f + 1e-5f);
        farthest = std::max(farthest, glm::length(p.position));
        EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-5);
    }
    // Radius 1.5 encloses about 56 percent of a disc of radius 2, so 200 evenly spread particles
    // would practically never all fall inside it.
    EXPECT_GT(farthest, 1.5f) << "the whole disc is used";
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto run = [this](std::uint32_t s) {
        // The generator is shared state, so each run reseeds it before anything is emitted.
        engine::Random::InitState(s);
        GameObject* go = GameObject::Create("Seeded");
        engine::BuildScope scope;
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->startSpeed = {1.0f, 5.0f};
        ps->Emit(3);
        // The third particle is compared because it depends on the random numbers drawn for the
        // two before it as well.
        return ps->particles()[2].velocity;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(ParticleSystemTest, StopActionDestroyRemovesTheObjectOnceTheLastParticleDied) {
    ParticleSystem* ps = Quiet();
    ps->stopAction = engine::EParticleStopAction::Destroy;
    ps->looping = false;
    ps->duration = 0.25f;
    ps->bursts = {{0.0f, 10, 1, 0.0f}};
    ps->Play();
    engine::Ref<GameObject> ref(object);
    Step(4); // 0.5 s: emission over, particles alive
    EXPECT_TRUE(ref);
    // Nine steps in all, 1.125 s, go past the 1 s lifetime of the burst's particles. The object
    // must outlive the 0.25 s of emission until then.
    Step(5);
    EXPECT_FALSE(ref);
}

TEST_F(ParticleSystemTest, StopWithClearEndsAtOnceAndPlayOnAwakeRestartsOnEnable) {
    ParticleSystem* ps = Quiet();
    ps->rateOverTime = 8;
    ps->Play();
    Step(3);
    ps->Stop(engine::EParticleStopBehavior::StopEmittingAndClear);
    Step(1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    // Setting the flag starts nothing by itself; it is read when the object is enabled, hence the
    // switch off and on.
    ps->playOnAwake = true;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Two steps at one particle each: nothing from the run before the stop is carried over.
    Step(2);
    EXPECT_EQ(ps->particleCount(), 2);
}

} // namespace
