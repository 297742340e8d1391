// The objects that prepare a room: the random offset within its bounds, the resetter that puts furniture
// back when its room is switched off, and the texture noise's steps.
#include "RoomObjectsWorld.h"

#include "bottle/PositionOffsetRandomizer.h"
#include "bottle/RoomObjectResetter.h"
#include "bottle/UVNoise.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bottle_tests {
namespace {

using engine::GameObject;

// Objects that adjust themselves as a room loads, runs or is switched off are built through
// LoadRoom and then compared with the values they were given. The random offset is checked over
// many copies, since a single draw says little about a range. The resetter is checked by letting a
// chair drift away and then deactivating its room. The noise is followed frame by frame, and its
// offset is split into scroll and random part.
class PreparationTest : public RoomObjectsWorld {};

TEST_F(PreparationTest, EachAxisOfTheOffsetIsDrawnBetweenItsBoundsInEitherOrder) {
    struct Case {
        glm::vec3 from, to;
    };
    const Case cases[] = {
        {{-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}},
        {{0.2f, -1.0f, 0.3f}, {-0.2f, 1.0f, 0.3f}}, // bounds given high to low
        {{1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}},
    };
    constexpr int COUNT = 200;
    const glm::vec3 base{10.0f, 1.0f, -2.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z);
        std::vector<GameObject*> objects;
        LoadRoom([&] {
            GameObject* parent = Anchor("Parent", {1, 1, 1});
            for (int i = 0; i < COUNT; ++i) {
                GameObject* object = GameObject::Create("Vase", &parent->transform());
                // A world position, although the parent stands at (1, 1, 1); the offsets below are
                // measured in world space against the same base.
                object->transform().SetPosition(base);
                auto* randomizer = object->AddComponent<bottle::PositionOffsetRandomizer>();
                randomizer->offsetFrom = c.from;
                randomizer->offsetTo = c.to;
                objects.push_back(object);
            }
        });
        // The bounds are sorted per axis for checking. In the second case x runs from 0.2 to -0.2
        // and y from -1 to 1, so neither from nor to is the low corner.
        const glm::vec3 low = glm::min(c.from, c.to), high = glm::max(c.from, c.to);
        glm::vec3 seenLow(1e9f), seenHigh(-1e9f);
        for (GameObject* object : objects) {
            const glm::vec3 offset = object->transform().position() - base;
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(offset[axis], low[axis] - 1e-5f);
                EXPECT_LE(offset[axis], high[axis] + 1e-5f);
            }
            seenLow = glm::min(seenLow, offset);
            seenHigh = glm::max(seenHigh, offset);
        }
        // Spread over the range, not stuck at one bound.
        for (int axis = 0; axis < 3; ++axis) {
            // The 200 draws must cover at least nine tenths of the range: for y from -1 to 1 that
            // is 1.8 out of 2. Where both bounds are equal the range is 0, and the small slack
            // keeps rounding from failing the check.
            EXPECT_GE(seenHigh[axis] - seenLow[axis], 0.9f * (high[axis] - low[axis]) - 1e-5f) << axis;
        }
    }
}

TEST_F(PreparationTest, ASwitchedOffRoomPutsItsFurnitureBackAsAskedAndStillsItsBody) {
    struct Case {
        bool position, rotation, body;
    };
    const Case cases[] = {
        {true, true, true}, {true, false, false}, {false, true, true}, {false, false, false}};
    const glm::vec3 built{0.5f, 1.0f, 0.0f};
    const glm::quat builtTurn = engine::QuatFromEuler({0, 0, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << c.rotation << c.body);
        GameObject* room = nullptr;
        engine::Rigidbody* body = nullptr;
        LoadRoom([&] {
            room = Anchor("Room", {2, 0, 0});
            GameObject* chair = GameObject::Create("Chair", &room->transform());
            chair->transform().SetLocalPosition(built);
            chair->transform().SetLocalRotation(builtTurn);
            chair->AddComponent<engine::BoxCollider>(glm::vec3(0.5f));
            engine::RigidbodyDef def;
            // Without gravity the chair moves by the velocities given below alone, and a body at
            // rest stays at rest after the reset.
            def.useGravity = false;
            body = chair->AddComponent<engine::Rigidbody>(def);
            auto* resetter = chair->AddComponent<bottle::RoomObjectResetter>();
            resetter->resetPosition = c.position;
            resetter->resetRotation = c.rotation;
            resetter->resetRigidbody = c.body;
        });
        body->SetVelocity({1, 2, 0});
        body->SetAngularVelocity({0, 0, 3});
        StepSeconds(0.5);
        const glm::vec3 moved = body->transform().localPosition();
        const glm::quat turned = body->transform().localRotation();
        // At a speed of about 2.2 the chair is roughly 1.1 away after half a second. The check
        // ensures that the built and the moved pose differ enough to tell which one the resetter
        // left.
        ASSERT_GT(glm::distance(moved, built), 0.5f);

        // The pose is read straight after the switch-off, with no frame between, so the reset has
        // to happen within this call.
        room->SetActive(false);
        const glm::vec3 p = body->transform().localPosition();
        const glm::quat q = body->transform().localRotation();
        EXPECT_LT(glm::distance(p, c.position ? built : moved), 1e-5f);
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is compared with 1.
        EXPECT_GT(std::abs(glm::dot(q, c.rotation ? builtTurn : turned)), 1.0f - 1e-5f);
        room->SetActive(true);
        Step(2);
        // Checked in both directions: the body must be still when its reset was asked for and
        // still moving when not, as in the second case, where the position alone is put back.
        EXPECT_EQ(glm::length(body->velocity()) < 1e-4f, c.body);
    }
}

TEST_F(PreparationTest, TheNoiseStepsAtOnceAndThenEveryFrameDelayWhileEnabled) {
    bottle::UVNoise* noise = nullptr;
    engine::MeshRenderer* screen = nullptr;
    engine::Random::InitState(3);
    LoadRoom([&] {
        GameObject* tv = GameObject::Create("Screen");
        screen = tv->AddComponent<engine::MeshRenderer>();
        noise = tv->AddComponent<bottle::UVNoise>();
        noise->frameDelay = 0.1f;
        noise->uvRand = {0.5f, 0.25f};
        noise->smoothScroll = {0.6f, 30.0f};
    });
    // The test never assigns the renderer, so the noise must have found the one on its own object.
    EXPECT_EQ(noise->renderModel.Get(), screen);
    // Each step: the offset is uvRand × r plus the scroll, r in [0, 1] drawn once for both axes.
    int changes = 0;
    // Read after loading, when the first noise step has already been taken; the loop therefore
    // doesn't count that step.
    glm::vec2 last = screen->material.textureOffset;
    for (int i = 0; i < 60; ++i) {
        Step(1);
        const glm::vec2 offset = screen->material.textureOffset;
        if (offset != last) {
            ++changes;
            // Removing the scroll leaves uvRand × r. Dividing x by 0.5 recovers r, and y must then
            // be 0.25 × r; two separate draws would break that relation.
            const glm::vec2 noisePart = offset - glm::vec2(noise->smX, noise->smY);
            const float r = noisePart.x / noise->uvRand.x;
            EXPECT_GE(r, -1e-5f);
            EXPECT_LE(r, 1.0f + 1e-5f);
            EXPECT_NEAR(noisePart.y, noise->uvRand.y * r, 1e-4f);
            EXPECT_GE(noise->smY, 0.0f);
            EXPECT_LT(noise->smY, 1.0f); // 30 per second wraps at 1
        }
        last = offset;
    }
    EXPECT_GE(changes, 9); // one second at one step per 0.1 s
    EXPECT_LE(changes, 11);
    // The scroll moves by one frame's share per noise step, not by the time since the last step.
    // With 10 counted changes and the one made during loading it is 0.6 × 11 / 60 = 0.11.
    EXPECT_NEAR(noise->smX, std::fmod(0.6f * dt * static_cast<float>(changes + 1), 1.0f), 0.02f);

    noise->SetEnabled(false);
    const glm::vec2 frozen = screen->material.textureOffset;
    StepSeconds(0.5);
    EXPECT_EQ(screen->material.textureOffset, frozen);
}

} // namespace
} // namespace bottle_tests
