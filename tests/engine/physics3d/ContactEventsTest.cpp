// 3D contact and trigger callbacks: order, payload (normals, other side), and exits when colliders go.
#include "engine/physics3d/Physics3DFixture.h"

#include "engine/core/Object.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/SphereCollider.h"

#include <gmock/gmock.h>

using engine::GameObject;

namespace physics3d_test {

// Brings bodies into contact with floors and trigger zones, then reads the shared journal and the
// copied collisions to check who was told what, and in which step. Contacts are ended in several
// ways: by moving a body away, by disabling or destroying one side, and from inside a callback. In
// each case the enter must be matched by exactly one exit. Log has to be attached before the steps
// of interest, because the journal holds only what a logging component heard.
class ContactEvents3D : public Physics3DTest {};

// One receiver's notes about one other: enter, a stay on every following step, then one exit.
void ExpectEnterStaysExit(const std::vector<ContactNote>& notes, const std::string& prefix) {
    // Enter, at least one stay and exit make three notes. The check also guards front() and
    // back(), which need a non-empty list.
    ASSERT_GE(notes.size(), 3u);
    EXPECT_EQ(notes.front().kind, prefix + "Enter");
    EXPECT_EQ(notes.back().kind, prefix + "Exit");
    // The first and last notes are checked above. Stays must have no gaps: if the enter came in
    // step 30, note 3 must carry step 33.
    for (std::size_t i = 1; i + 1 < notes.size(); ++i) {
        EXPECT_EQ(notes[i].kind, prefix + "Stay") << "note " << i;
        EXPECT_EQ(notes[i].step, notes.front().step + static_cast<long>(i))
            << "a stay on every step, note " << i;
    }
}

TEST_F(ContactEvents3D, ABoxDroppedOnAFloorBeginsOnceWithAnUpwardNormalStaysAndExitsWhenLifted) {
    GameObject* floor = Floor();
    GameObject* box = Box("Box", {0.0f, 2.0f, 0.0f});
    auto* boxLog = Log(box);
    auto* floorLog = Log(floor);
    StepSeconds(1.5); // lands and settles
    // Moving the transform lifts the body out of contact, and the steps that follow report the
    // exit.
    box->transform().SetPosition({0.0f, 5.0f, 0.0f});
    Step(2);

    ExpectEnterStaysExit(NotesBetween("Box", "Floor"), "Collision");
    ExpectEnterStaysExit(NotesBetween("Floor", "Box"), "Collision");
    // The log keeps copies, so the enter's payload can still be read after the contact has ended.
    ASSERT_EQ(boxLog->enters.size(), 1u);
    const engine::Collision& seenByBox = boxLog->enters.front();
    ASSERT_GT(seenByBox.contactCount(), 0);
    // The receiver's normals point from the other side towards it: up for the box, down for the floor.
    for (const auto& p : seenByBox.contacts) {
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-4f);
        EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    }
    // In a Collision, collider and rigidbody belong to the other side, while otherCollider and
    // otherRigidbody are the receiver's own. The floor has no body, hence the null below.
    EXPECT_EQ(seenByBox.collider, floor->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(seenByBox.otherCollider, box->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(seenByBox.rigidbody, nullptr);
    EXPECT_EQ(seenByBox.otherRigidbody, box->GetComponent<engine::Rigidbody>());
    EXPECT_LT(seenByBox.relativeVelocity.y, 0.0f) << "the floor moves up relative to the falling box";
    ASSERT_EQ(floorLog->enters.size(), 1u);
    EXPECT_NEAR(floorLog->enters.front().GetContact(0).normal.y, -1.0f, 1e-4f);
    EXPECT_EQ(floorLog->enters.front().gameObject, box);
}

TEST_F(ContactEvents3D, ATriggerReportsEnterAndExitWithoutPushing) {
    auto* zone = GameObject::Create("Zone");
    zone->transform().SetPosition({0.0f, 0.0f, 0.0f});
    zone->AddComponent<engine::BoxCollider>(glm::vec3(4.0f, 1.0f, 4.0f))->SetIsTrigger(true);
    Log(zone);
    GameObject* ball = Box("Ball", {0.0f, 3.0f, 0.0f}, glm::vec3(0.5f));
    Log(ball);
    // The same ball in free fall beside it, out of the zone's reach.
    GameObject* twin = Box("Twin", {20.0f, 3.0f, 0.0f}, glm::vec3(0.5f));
    // There is no floor here, so the ball falls right through. It overlaps the zone while its
    // centre is between y = 0.75 and -0.75 and is well below it after 1.5 s, which gives the exit.
    StepSeconds(1.5);

    ExpectEnterStaysExit(NotesBetween("Zone", "Ball"), "Trigger");
    ExpectEnterStaysExit(NotesBetween("Ball", "Zone"), "Trigger");
    EXPECT_EQ(Count("Ball", "CollisionEnter", "Zone"), 0);
    // Both started at the same height, so any push from the zone would leave the ball at a
    // different height from its twin.
    EXPECT_FLOAT_EQ(Pos(ball).y, Pos(twin).y) << "a trigger never pushes";
}

TEST_F(ContactEvents3D, ACollisionEndsAtOnceWhenEitherSideIsDisabledOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(GameObject* box, GameObject* floor)> end;
    };
    const Case cases[] = {
        {"floor collider disabled",
         [](GameObject*, GameObject* f) { f->GetComponent<engine::BoxCollider>()->SetEnabled(false); }},
        {"box object deactivated", [](GameObject* b, GameObject*) { b->SetActive(false); }},
        {"box rigidbody disabled",
         [](GameObject* b, GameObject*) { b->GetComponent<engine::Rigidbody>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world and the same object names, so notes from the case before would
        // spoil the counts.
        journal.clear();
        GameObject* floor = Floor(0.0f, "Floor");
        // A unit box centred at 0.5 starts just touching the floor, so a few steps are enough for
        // the enter.
        GameObject* box = Box("Box", {0.0f, 0.5f, 0.0f});
        Log(floor);
        Log(box);
        Step(5);
        ASSERT_EQ(Count("Floor", "CollisionEnter", "Box"), 1);
        c.end(box, floor);
        // Delivered before the next step: the survivor hears it at once.
        EXPECT_EQ(Count("Floor", "CollisionExit", "Box"), 1);
        Step(3);
        // The exit was already delivered by the change itself; the steps must not report it a
        // second time.
        EXPECT_EQ(Count("Floor", "CollisionExit", "Box"), 1);
        EXPECT_EQ(journal.back().kind, "CollisionExit");
        engine::Destroy(floor);
        engine::Destroy(box);
        Step();
    }
}

TEST_F(ContactEvents3D, ADestroyedBodyEndsItsContactsAndTheSurvivorHearsTheExit) {
    GameObject* floor = Floor();
    GameObject* box = Box("Box", {0.0f, 0.5f, 0.0f});
    Log(floor);
    Step(5);
    ASSERT_EQ(Count("Floor", "CollisionEnter", "Box"), 1);
    engine::Destroy(box);
    Step(3);
    EXPECT_EQ(Count("Floor", "CollisionExit", "Box"), 1);
    EXPECT_EQ(journal.back().kind, "CollisionExit");
    // The world must also have dropped the pair from its own records, not merely have sent the
    // exit.
    EXPECT_EQ(engine::Physics3D::FindWorld(*floor->scene())->pairCount(), 0u);
}

TEST_F(ContactEvents3D, AChildColliderTalksToItsOwnObjectAndToItsBodysObject) {
    Floor();
    GameObject* body = Box("Body", {0.0f, 2.0f, 0.0f}, glm::vec3(0.2f));
    auto* foot = GameObject::Create("Foot");
    foot->transform().SetParent(&body->transform(), false);
    // The sphere reaches 0.75 below the body's centre and the box only 0.1, so the foot is what
    // meets the floor.
    foot->transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    foot->AddComponent<engine::SphereCollider>(0.25f);
    auto* bodyLog = Log(body);
    auto* footLog = Log(foot);
    StepSeconds(1.5);

    // One contact is delivered to two objects: the one that holds the collider and the one that
    // holds the body.
    ASSERT_EQ(footLog->enters.size(), 1u);
    ASSERT_EQ(bodyLog->enters.size(), 1u);
    // The receiver's own side names the child's sphere, so a body with several colliders can tell
    // which one touched.
    EXPECT_EQ(bodyLog->enters.front().otherCollider, foot->GetComponent<engine::SphereCollider>());
    EXPECT_EQ(foot->GetComponent<engine::SphereCollider>()->attachedRigidbody(),
              body->GetComponent<engine::Rigidbody>());
    // The sphere under the small box carries it: the foot's bottom rests on the floor.
    EXPECT_NEAR(Pos(foot).y, 0.25f, 0.03f);
}

TEST_F(ContactEvents3D, ATriggerCarriedByABodyReportsWhatItMeetsWhileTheBodyStillCollides) {
    // The bottle carries a kick trigger reaching beyond its box; the toaster's trigger waits beside it.
    Floor();
    auto* toaster = GameObject::Create("Toaster");
    // The toaster's near face is at x = 0.5. The bottle's box reaches 0.15 and the kick sphere
    // 0.8, so only the sphere overlaps it.
    toaster->transform().SetPosition({1.0f, 0.5f, 0.0f});
    toaster->AddComponent<engine::BoxCollider>(glm::vec3(1.0f))->SetIsTrigger(true);
    GameObject* bottle = Box("Bottle", {0.0f, 3.0f, 0.0f}, glm::vec3(0.3f, 0.8f, 0.3f));
    auto* kick = GameObject::Create("Kick");
    kick->transform().SetParent(&bottle->transform(), false);
    kick->AddComponent<engine::SphereCollider>(0.8f)->SetIsTrigger(true);
    Log(bottle);
    Log(kick);
    Log(toaster);
    StepSeconds(2.0);

    EXPECT_EQ(Count("Bottle", "CollisionEnter", "Floor"), 1) << "the body's box still collides";
    // Half of the box's 0.8 height. The sphere has a radius of 0.8 and dips below the floor here,
    // so a solid one would hold the bottle higher.
    EXPECT_NEAR(Pos(bottle).y, 0.4f, 0.03f);
    EXPECT_EQ(Count("Kick", "TriggerEnter", "Toaster"), 1);
    EXPECT_EQ(Count("Bottle", "TriggerEnter", "Toaster"), 1) << "a child reports to its body's object too";
    EXPECT_EQ(Count("Toaster", "TriggerEnter", "Kick"), 1);
    EXPECT_EQ(Count("Kick", "TriggerEnter", "Bottle"), 0) << "never its own body";
    EXPECT_EQ(kick->GetComponent<engine::SphereCollider>()->attachedRigidbody(), Body(bottle));
    // At x = 6 the sphere begins at 5.2, far past the toaster's far face at 1.5.
    bottle->transform().SetPosition({6.0f, 0.4f, 0.0f});
    Step(2);
    EXPECT_EQ(Count("Kick", "TriggerExit", "Toaster"), 1) << "the trigger went with the body";
}

TEST_F(ContactEvents3D, ACallbackThatDestroysTheOtherSideGetsNoLateStay) {
    GameObject* floor = Floor();
    GameObject* a = Box("A", {0.0f, 0.5f, 0.0f});
    GameObject* b = Box("B", {3.0f, 0.5f, 0.0f});
    // Listens on the floor, where the other side of the collision is the box. It disables B's
    // collider from within the enter callback and leaves A alone.
    struct Killer : engine::Component {
        void OnCollisionEnter(const engine::Collision& c) override {
            if (c.gameObject->name() == "B") {
                c.collider->SetEnabled(false); // its pairs end while the step's events are delivered
            }
        }
    };
    floor->AddComponent<Killer>();
    Log(b);
    Step(3);
    // B still hears its enter although the pair is ended during the same delivery, and the exit
    // follows with no stay in between.
    EXPECT_EQ(Count("B", "CollisionEnter", "Floor"), 1);
    EXPECT_EQ(Count("B", "CollisionStay", "Floor"), 0);
    EXPECT_EQ(Count("B", "CollisionExit", "Floor"), 1);
    (void)a;
}

} // namespace physics3d_test
