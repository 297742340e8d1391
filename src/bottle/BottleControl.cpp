// BottleControl's sections: life cycle, kick, fixed step (flight), frame (status, keys, death below the
// floor), contacts (landing and death), placement, model.
#include "bottle/BottleControl.h"

#include "bottle/BottleModelView.h"
#include "bottle/BottlesSettings.h"
#include "bottle/GameData.h"

#include "engine/audio/SoundGroupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace bottle {

namespace {
constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / 3.14159265358979f;
/// Contacts this close to a kick (in frames, either way) are the launch leaving its support.
constexpr long KICK_CONTACT_FRAMES = 3;
/// Below this height the bottle has left the level.
constexpr float DEATH_HEIGHT = -1.0f;

float RandomIn(float a, float b) {
    return engine::Random::Range(a, b);
}
} // namespace

// ---- life cycle ----------------------------------------------------------------------------------------

void BottleControl::Awake() {
    // Under the LastWins policy the newest bottle to wake becomes Instance(). The Undefined state
    // set below keeps Update and FixedUpdate idle until ReviveAtPosition makes the bottle
    // Grounded.
    instance_.Claim(*this);
    fsm_.On(State::Died, {.enter = [this] { Died_Enter(); }});
    fsm_.ChangeState(State::Undefined);
    GameData::Instance().OnCurrentBottleChanged.Subscribe(this, [this] { UpdateModel(); });
}

void BottleControl::Start() {
    UpdateModel();
}

void BottleControl::OnDestroy() {
    instance_.Release(*this);
}

// ---- kick ----------------------------------------------------------------------------------------------

glm::vec3 BottleControl::GetVelocity(int jumpNumber) const {
    // Every number except 1 gets the second kick's values, so with flips raised to 3 the third
    // kick repeats the second.
    return jumpNumber == 1 ? firstKickVector * firstKickPower : secondKickVector * secondKickPower;
}

// Reads the rigidbody's rotation when there is one and the transform's otherwise. The sign is
// flipped because tipping towards +x is a negative turn about z: a z of −30 becomes 330, then
// −330, and finally 30.
float BottleControl::NormBodyAngle() const {
    engine::Rigidbody* rb = body.Get();
    const glm::quat q = rb != nullptr ? rb->rotation() : transform().rotation();
    // The z Euler angle (z applied last, as the engine's Euler order has it) in 0…360.
    float z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * RAD_TO_DEG;
    if (z < 0.0f) {
        z += 360.0f;
    }
    float angle = std::fmod(-z, 360.0f);
    while (angle < 0.0f) {
        angle += 360.0f;
    }
    // Adding 360 to a tiny negative angle can round to exactly 360 in float; returning 0 keeps the
    // result below 360.
    return angle >= 360.0f ? 0.0f : angle;
}

// From 0 on the ground the turn is 360. From 300 only 60 would remain, so it becomes 420, and 300
// + 420 = 720. A second kick at 180 in the air turns 540, again ending at 720.
float BottleControl::FinishAngleFor(float bodyAngle, bool inAir) {
    float finish = 360.0f - bodyAngle;
    if (finish < 90.0f || inAir) {
        finish += 360.0f;
    }
    return finish;
}

void BottleControl::Kick() {
    if (fsm_.State() == State::Died || jumps >= flips) {
        return;
    }
    engine::Rigidbody* rb = body.Get();
    if (rb == nullptr) {
        return;
    }
    rb->ResetInertiaTensor();
    // jumps is raised further down, so this kick's number is jumps + 1 here; FixedUpdate later
    // passes jumps itself for the same kick.
    const glm::vec3 v = GetVelocity(jumps + 1);
    rb->SetVelocity(v);
    rb->SetMaxAngularVelocity(torqPower * DEG_TO_RAD);
    jumpTimer = 0.0f;
    // Time to the top of the arc, stretched by the overshoot factor. With the defaults 11.138 /
    // 25.082 is about 0.444 s, times 1.6 about 0.71 s, so the flip finishes on the way down.
    jumpHalfTime = overshootTimeKoeff * std::abs(v.y / gravity);
    const float angle = NormBodyAngle();
    startAngle = angle;
    // Needs isInAir_ as it was before this kick; setting the flag first would give every kick the
    // extra turn.
    finishAngle = FinishAngleFor(angle, isInAir_);
    isInAir_ = true;
    jumps += 1;
    currentStatus.isLanded = false;
    lastKickFrame = engine::Time::currentFrame();
    if (auto* sounds = engine::SoundGroupManager::Instance()) {
        sounds->Play("bottle_jump", 1.0f);
    }
}

// ---- fixed step ----------------------------------------------------------------------------------------

void BottleControl::FixedUpdate() {
    engine::Rigidbody* rb = body.Get();
    if (fsm_.State() == State::Undefined || rb == nullptr) {
        return;
    }
    // On a support the bottle gets ordinary gravity and its rotation is left to the physics. The
    // stronger flight gravity and the scripted turn below apply only in the air.
    if (!isInAir_) {
        rb->AddForce({0.0f, -9.8f, 0.0f}, engine::EForceMode::Acceleration);
        return;
    }
    rb->AddForce({0.0f, -gravity, 0.0f}, engine::EForceMode::Acceleration);
    glm::vec3 velocity = rb->velocity();
    // Caps the upward speed at the current kick's launch speed, so a contact in flight cannot
    // throw the bottle higher. Falling speed is not limited.
    const float vy = GetVelocity(jumps).y;
    if (velocity.y > vy) {
        engine::Log::Warning("Catched vy as {}", velocity.y);
        velocity.y = vy;
    }
    rb->SetVelocity(velocity);

    // Values below 1 are raised to 1, which also keeps the exponent below from dividing by zero.
    // At 1 the turn is even; at 2 it starts fast, with half of it done after a quarter of the
    // time.
    if (speedKoeff <= 1.0f) {
        speedKoeff = 1.0f;
    }
    // A zero flight time counts as a finished turn instead of dividing by zero.
    const float ratio = jumpHalfTime > 0.0f ? jumpTimer / jumpHalfTime : 1.0f;
    const float p = std::clamp(std::pow(ratio, 1.0f / speedKoeff), 0.0f, 1.0f);
    // finishAngle is the amount to turn, not the final angle: 300 + 420 × 1 = 720, which is
    // upright.
    const float angle = startAngle + finishAngle * p;
    // The timer stops at jumpHalfTime, so p stays at 1 and the bottle is held upright until it
    // lands.
    jumpTimer = std::min(jumpTimer + engine::Time::fixedDeltaTime(), jumpHalfTime);
    rb->MoveRotation(glm::angleAxis(-angle * DEG_TO_RAD, glm::vec3(0.0f, 0.0f, 1.0f)));
}

// ---- frame ---------------------------------------------------------------------------------------------

void BottleControl::PublishStatus() {
    // The distance only grows, so bouncing back towards the start does not reduce it.
    const float d = transform().position().x - startX;
    if (d > currentStatus.travelledDistance) {
        currentStatus.travelledDistance = d;
    }
    currentStatus.isLanded = !isInAir_;
    subjBottleStatus_.OnNext(currentStatus);
}

void BottleControl::Update() {
    if (fsm_.State() == State::Undefined) {
        return;
    }
    // Published before the Died check, so subscribers keep getting the status of a dead bottle.
    PublishStatus();
    // Time runs at a hundredth of its speed while the key is held. This too comes before the Died
    // check, so releasing the key after a crash still restores normal speed.
    if (engine::Input::GetKeyDown("LeftShift")) {
        engine::Time::SetTimeScale(0.01f);
    } else if (engine::Input::GetKeyUp("LeftShift")) {
        engine::Time::SetTimeScale(1.0f);
    }
    if (fsm_.State() == State::Died) {
        return;
    }
    if (engine::Input::GetKeyDown("Space")) {
        Kick();
    }
    if (transform().position().y < DEATH_HEIGHT) {
        fsm_.ChangeState(State::Died);
    }
}

// ---- contacts ------------------------------------------------------------------------------------------

void BottleControl::OnCollisionEnter(const engine::Collision& collision) {
    // There is no return after the change to Died: a Ground contact also runs the landing steps
    // below, which stop the bottle and end its flight.
    if (collision.gameObject != nullptr &&
        collision.gameObject->layer() == engine::Layers::NameToLayer("Ground")) {
        fsm_.ChangeState(State::Died);
    }
    const long frame = engine::Time::currentFrame();
    // Differences of 0, 1 and 2 frames are ignored. A collision without contacts has no normal to
    // judge.
    if (std::abs(frame - lastKickFrame) < KICK_CONTACT_FRAMES || collision.contacts.empty()) {
        return;
    }
    // The normal's direction decides what is a landing: 90° points straight up and counts, a wall
    // at 0° or 180° and a ceiling at −90° do not.
    const glm::vec3 n = collision.contacts.front().normal;
    const float direction = std::atan2(n.y, n.x) * RAD_TO_DEG;
    if (!(direction > 15.0f && direction < 165.0f)) {
        return;
    }
    // Touching two colliders in one frame counts as a single landing in totalLanded_.
    if (lastCollideFrame == frame) {
        return;
    }
    engine::Rigidbody* rb = body.Get();
    if (rb != nullptr) {
        const glm::vec3 v = rb->velocity();
        rb->ResetInertiaTensor();
        rb->SetInertiaTensorRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Only the forward speed is removed, so the bottle stops sliding along x but keeps its
        // vertical motion.
        rb->SetVelocity({0.0f, v.y, v.z});
        rb->SetAngularVelocity(glm::vec3(0.0f));
    }
    jumps = 0;
    isInAir_ = false;
    currentStatus.isLanded = true;
    totalLanded_ += 1;
    // The spin was just set to zero above, so a dead bottle gets a new, gentler tumble here.
    if (fsm_.State() == State::Died && rb != nullptr) {
        rb->SetAngularVelocity({RandomIn(-9.0f, -4.0f), RandomIn(4.0f, 9.0f), RandomIn(-9.0f, -4.0f)});
    }
    lastCollideFrame = frame;
}

void BottleControl::Died_Enter() {
    engine::Log::Info("Bottle died");
    // Listeners run before the body is stopped, so they still see its velocity at the crash.
    crashed_.Invoke();
    if (engine::Rigidbody* rb = body.Get()) {
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(
            {RandomIn(-150.0f, 150.0f), RandomIn(-150.0f, 150.0f), RandomIn(-150.0f, 150.0f)});
    }
}

// ---- placement -----------------------------------------------------------------------------------------

void BottleControl::ReviveAtPosition(const glm::vec3& worldPos) {
    transform().SetParent(nullptr, true);
    // worldPos is where the feet go, so the centre is raised by half the box: a box 2 high puts it
    // 1 above. Without a box nothing is added.
    const float halfHeight = box.Get() != nullptr ? box->size().y * 0.5f : 0.0f;
    const glm::vec3 position = worldPos + glm::vec3(0.0f, halfHeight, 0.0f);
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    if (engine::Rigidbody* rb = body.Get()) {
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
        rb->ResetInertiaTensor();
        rb->MovePosition(position);
        rb->MoveRotation(upright);
    }
    // The transform is set along with the body because PublishStatus below reads the transform's
    // position in this same call.
    transform().SetPosition(position);
    transform().SetRotation(upright);
    jumps = 0;
    totalLanded_ = 0;
    isInAir_ = false;
    fsm_.ChangeState(State::Grounded);
    // PublishStatus measures again from startX at once. After a revive at x = 40 with startX 0 the
    // distance is therefore 40, not 0.
    currentStatus.travelledDistance = 0.0f;
    PublishStatus();
}

void BottleControl::SpawnAtPosition(const glm::vec3& worldPos) {
    // Set before the placement, which publishes a distance measured from startX.
    startX = worldPos.x;
    ReviveAtPosition(worldPos);
}

// ---- model ---------------------------------------------------------------------------------------------

void BottleControl::UpdateModel() {
    const BottlesSettings& settings =
        bottlesSettings != nullptr ? *bottlesSettings : BottlesSettings::Default();
    const BottleData* data = settings.GetBottleData(GameData::Instance().CurrentBottle());
    engine::Transform* root = modelRoot.Get();
    // An unknown bottle or a missing root leaves the present model in place.
    if (data == nullptr || root == nullptr) {
        return;
    }
    // Works on a copy of the child list, so destroying children cannot disturb the loop.
    const std::vector<engine::Transform*> old = root->children();
    for (engine::Transform* child : old) {
        engine::Destroy(&child->gameObject());
    }
    if (data->bottlePrefab) {
        BottleModelView::Create(*data->bottlePrefab, *root, data->groupType == EBottleGroupType::Premium);
    }
}

} // namespace bottle
