// The feedback objects in a real Bullet world: the lamp, the microwave, the sounds on collision, on entry and
// on the first touch of the ground after each enable, and the candy machine's timed emitter.
#include "RoomObjectsWorld.h"

#include "bottle/CandyMachine.h"
#include "bottle/ColliderAnimator.h"
#include "bottle/ColliderSound.h"
#include "bottle/GroundCollisionSound.h"
#include "bottle/RoomLamp.h"
#include "bottle/RoomMicrowave.h"
#include "bottle/TriggerAnimator.h"
#include "bottle/TriggerSound.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace bottle_tests {
namespace {

using engine::GameObject;

constexpr glm::vec4 OFF{0.3f, 0.3f, 0.3f, 1.0f};
constexpr glm::vec4 ON{1.0f, 0.9f, 0.6f, 1.0f};

class FeedbackTest : public RoomObjectsWorld {
protected:
    /// A 1 m static box under the room at x with a renderer.
    static GameObject* Furniture(const std::string& name, engine::Transform* room, float x) {
        GameObject* object = Block(name, {x, 0, 0}, {1, 1, 1});
        // Under the room, so that switching the room off also reaches this object while it is lit.
        object->transform().SetParent(room);
        // Starts in the unlit colour, so a later ON can only come from the component under test.
        object->AddComponent<engine::MeshRenderer>()->material.colour = OFF;
        return object;
    }
    /// Drops a new stand-in bottle (or an untagged box) onto the top of whatever is under x.
    static engine::Rigidbody* DropOn(float x, bool bottle = true) {
        engine::Rigidbody* body = PlayerBox({x, 0.8f, 0}, true);
        // Only the tag differs from the bottle; size, height and fall stay the same, so a
        // different reaction must be due to the tag.
        if (!bottle) {
            body->gameObject().SetTag("Untagged");
        }
        return body;
    }
    static void Lift(engine::Rigidbody* body, float height = 3.0f) {
        body->transform().SetPosition(body->transform().position() + glm::vec3(0, height, 0));
        // Without this the body would keep the speed it had and not start its new fall from rest.
        body->SetVelocity(glm::vec3(0.0f));
    }
    GameObject* room = nullptr;
};

TEST_F(FeedbackTest, TheBottleLightsTheLampOnceAndAnUnlitRoomPutsItOut) {
    bottle::RoomLamp* lamp = nullptr;
    GameObject* glow = nullptr;
    engine::MeshRenderer* shade = nullptr;
    LoadRoom([&] {
        room = Anchor("Room", {0, 0, 0});
        GameObject* object = Furniture("Lamp", &room->transform(), 0);
        glow = GameObject::Create("Glow", &object->transform());
        glow->SetActive(false);
        shade = object->GetComponent<engine::MeshRenderer>();
        lamp = object->AddComponent<bottle::RoomLamp>();
        lamp->lampLight = glow;
        lamp->lampMesh = shade;
        lamp->lampOffMat.colour = OFF;
        lamp->lampOnMat = {.kind = engine::EMaterialKind::Unlit, .colour = ON};
    });
    engine::Rigidbody* other = DropOn(0, false);
    StepSeconds(0.5);
    EXPECT_FALSE(lamp->IsOn()) << "only the bottle switches it";
    // Removed so that the next box lands on the lamp and not on top of this one.
    engine::Destroy(&other->gameObject());
    DropOn(0);
    StepSeconds(0.5);
    EXPECT_TRUE(lamp->IsOn());
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_EQ(shade->material.colour, ON);
    EXPECT_EQ(shade->material.kind, engine::EMaterialKind::Unlit);
    EXPECT_TRUE(Sounds().IsPlaying(bottle::RoomLamp::SOUND));

    room->SetActive(false);
    // This reads the glow's own flag, so the lamp itself has to switch it off when the room goes;
    // no frame runs in between.
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(shade->material.colour, OFF);
    EXPECT_EQ(shade->material.kind, engine::EMaterialKind::Lit);
}

TEST_F(FeedbackTest, TheMicrowaveLightsWhileTheBottleTouchesIt) {
    engine::MeshRenderer* window = nullptr;
    LoadRoom([&] {
        room = Anchor("Room", {0, 0, 0});
        GameObject* object = Furniture("Microwave", &room->transform(), 0);
        window = object->GetComponent<engine::MeshRenderer>();
        auto* microwave = object->AddComponent<bottle::RoomMicrowave>();
        microwave->microwaveMesh = window;
        microwave->microwaveOffMat.colour = OFF;
        microwave->microwaveOnMat.colour = ON;
    });
    engine::Rigidbody* bottle = DropOn(0);
    StepSeconds(0.5);
    EXPECT_EQ(window->material.colour, ON);
    Lift(bottle);
    // A few frames for the physics to notice that the contact has ended.
    Step(3);
    EXPECT_EQ(window->material.colour, OFF);
    bottle->transform().SetPosition({0, 0.8f, 0});
    StepSeconds(0.5);
    // The light must be on again before the room goes, or the check after it would pass without
    // proving anything.
    ASSERT_EQ(window->material.colour, ON);
    // Here the bottle is still touching, so the light has to go out through the disabling and not
    // through the end of a contact.
    room->SetActive(false);
    EXPECT_EQ(window->material.colour, OFF);
}

TEST_F(FeedbackTest, TheGroundSoundPlaysOnTheFirstTouchOfTheGroundAfterEachEnableOnly) {
    bottle::GroundCollisionSound* sound = nullptr;
    engine::Rigidbody* body = nullptr;
    LoadRoom([&] {
        Block("Floor", {0, -0.25f, 0}, {20, 0.5f, 4}, GROUND);
        Block("Table", {5, 0.5f, 0}, {1, 1, 1}); // not the ground
        // The table's top is at y = 1, so this body settles there first and gets a real collision
        // with something that is not the ground.
        body = PlayerBox({5, 1.5f, 0}, true);
        body->gameObject().SetTag("Untagged"); // any object falls; only the floor's layer counts
        sound = body->gameObject().AddComponent<bottle::GroundCollisionSound>();
        sound->soundName = "ground_hit";
    });
    StepSeconds(1.0);
    EXPECT_FALSE(sound->collided) << "the table is not on the layer Ground";
    EXPECT_FALSE(Sounds().IsPlaying("ground_hit"));

    // Well clear of the table, which spans x 4.5 to 5.5, so the next thing it meets is the floor.
    body->transform().SetPosition({0, 1.0f, 0});
    bool played = false;
    for (int i = 0; i < 60; ++i) {
        Step(1);
        // Remembered across frames because the sound is short and may have ended before the loop
        // does.
        played = played || Sounds().IsPlaying("ground_hit");
    }
    EXPECT_TRUE(played);
    EXPECT_TRUE(sound->collided);
    StepSeconds(1.0); // the thud is over

    // The body really leaves the floor and lands again each time; collided is still set from the
    // first landing and keeps these ones silent.
    for (int drop = 0; drop < 3; ++drop) {
        Lift(body, 1.0f);
        for (int i = 0; i < 60; ++i) {
            Step(1);
            ASSERT_FALSE(Sounds().IsPlaying("ground_hit")) << "drop " << drop << " frame " << i;
        }
    }

    sound->SetEnabled(false);
    // Disabling clears the flag at once, which is what allows one more sound after the component
    // is enabled again.
    EXPECT_FALSE(sound->collided);
    sound->SetEnabled(true);
    Lift(body, 1.0f);
    played = false;
    for (int i = 0; i < 60; ++i) {
        Step(1);
        played = played || Sounds().IsPlaying("ground_hit");
    }
    EXPECT_TRUE(played);
}

TEST_F(FeedbackTest, CollisionAndTriggerSoundsPlayForTheBottleAlone) {
    struct Case {
        bool trigger;
        bool bottle;
        bool plays;
    };
    const Case cases[] = {
        {false, true, true}, {false, false, false}, {true, true, true}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.trigger ? "trigger" : "collider") << (c.bottle ? " bottle" : " box"));
        // A new room for each case, so no box or sound source from the previous one can interfere.
        LoadRoom([&] {
            GameObject* object = Block("Thing", {0, 0, 0}, {1, 1, 1});
            if (c.trigger) {
                // A trigger does not hold the box up, so here the sound answers to entering and
                // not to landing.
                object->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
                object->AddComponent<bottle::TriggerSound>()->soundOnTrigger = "trigger_chime";
            } else {
                object->AddComponent<bottle::ColliderSound>()->soundOnCollide = "bump";
            }
        });
        DropOn(0, c.bottle);
        bool played = false;
        for (int i = 0; i < 40; ++i) {
            Step(1);
            played = played || Sounds().IsPlaying(c.trigger ? "trigger_chime" : "bump");
        }
        EXPECT_EQ(played, c.plays);
    }
}

/// A controller whose states show which of the three triggers came last.
std::shared_ptr<const engine::AnimatorController> TriggerStates() {
    std::string error;
    // Each transition starts from any state and none leads back to Idle, so the state stays on the
    // last trigger fired and can be read several frames later.
    auto controller = engine::AnimatorController::Parse(R"({
      "parameters": [{"name": "hit", "type": "trigger"}, {"name": "left", "type": "trigger"},
                     {"name": "off", "type": "trigger"}],
      "entry": "Idle",
      "states": [{"name": "Idle"}, {"name": "Hit"}, {"name": "Left"}, {"name": "Off"}],
      "transitions": [{"from": "*", "to": "Hit", "conditions": [{"parameter": "hit"}]},
                      {"from": "*", "to": "Left", "conditions": [{"parameter": "left"}]},
                      {"from": "*", "to": "Off", "conditions": [{"parameter": "off"}]}]
    })",
                                                        "TriggerStates", &error);
    // Passes the parser's message on, since a mistake in the text above would otherwise show up
    // only as a null controller.
    EXPECT_NE(controller, nullptr) << error;
    return controller;
}

TEST_F(FeedbackTest, AnimatorsFollowTouchesAndTheirDisable) {
    struct Case {
        bool trigger; // TriggerAnimator (anything) or ColliderAnimator (the bottle only)
        bool bottle;
        const char* afterTouch;
        const char* afterLeaving;
    };
    const Case cases[] = {
        {false, true, "Hit", "Left"},
        {false, false, "Idle", "Idle"},
        {true, true, "Hit", "Left"},
        {true, false, "Hit", "Left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.trigger ? "trigger" : "collider") << (c.bottle ? " bottle" : " box"));
        engine::Animator* animator = nullptr;
        engine::Component* reaction = nullptr;
        LoadRoom([&] {
            GameObject* object = Block("Cushion", {0, 0, 0}, {1, 1, 1});
            // The animator is on a child, so disabling the reaction leaves it running.
            animator = GameObject::Create("Look", &object->transform())->AddComponent<engine::Animator>();
            animator->SetController(TriggerStates());
            if (c.trigger) {
                object->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
                auto* a = object->AddComponent<bottle::TriggerAnimator>();
                a->animator = animator;
                a->animTrigOnCollide = "hit";
                a->animTrigOnLeave = "left";
                a->animTrigOnDisable = "off";
                reaction = a;
            } else {
                auto* a = object->AddComponent<bottle::ColliderAnimator>();
                a->animator = animator;
                a->animTrigOnCollide = "hit";
                a->animTrigOnLeave = "left";
                a->animTrigOnDisable = "off";
                reaction = a;
            }
        });
        engine::Rigidbody* toucher = DropOn(0, c.bottle);
        bool touched = false;
        // Stops at the first reaction, because a box in a trigger keeps falling and would have
        // left it again if all 60 frames ran. Where no reaction is expected, the full run gives
        // the box time to land.
        for (int i = 0; i < 60 && !touched; ++i) {
            Step(1);
            touched = animator->currentState() != "Idle";
        }
        // Long enough to settle the state, short enough that a box falling through the trigger is
        // still inside.
        StepSeconds(0.2);
        EXPECT_EQ(animator->currentState(), c.afterTouch);
        Lift(toucher);
        Step(4);
        EXPECT_EQ(animator->currentState(), c.afterLeaving);
        // Fires its trigger even when nothing was ever touched: the untagged box on the collider
        // leaves the state at Idle, and it still has to become Off.
        reaction->SetEnabled(false);
        Step(2);
        EXPECT_EQ(animator->currentState(), "Off");
    }
}

TEST_F(FeedbackTest, TheCandyMachineSpillsOnAnyHitAndStopsAfterItsTime) {
    engine::ParticleSystem* candy = nullptr;
    LoadRoom([&] {
        GameObject* object = Block("CandyMachine", {0, 0, 0}, {1, 1, 1});
        candy = GameObject::Create("Candy", &object->transform())->AddComponent<engine::ParticleSystem>();
        // Otherwise the emitter could start by itself and the wait for the hit would prove
        // nothing.
        candy->playOnAwake = false;
        auto* machine = object->AddComponent<bottle::CandyMachine>();
        machine->emitter = candy;
        // Milliseconds: still emitting 0.9 s after the hit, stopped by 1.1 s.
        machine->timeToTurnOn = 1000;
    });
    ASSERT_FALSE(candy->isEmitting());
    // The untagged box, since the machine reacts to anything that hits it and not just to the
    // bottle.
    DropOn(0, false);
    for (int i = 0; i < 60 && !candy->isEmitting(); ++i) {
        Step(1);
    }
    ASSERT_TRUE(candy->isEmitting());
    // Compared with the logged text, so changing the message in the machine breaks this check.
    EXPECT_TRUE(HasLog("Candy collider...."));
    StepSeconds(0.9);
    EXPECT_TRUE(candy->isEmitting());
    StepSeconds(0.2);
    // The box has not been taken away, so the emitter stops by time and not because a contact
    // ended.
    EXPECT_FALSE(candy->isEmitting());
}

} // namespace
} // namespace bottle_tests
