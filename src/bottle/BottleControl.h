#pragma once
// BottleControl: the bottle the player flips. Bullet moves it; during a flight the bottle drives its own
// rotation so that every flip ends upright jumpHalfTime seconds after the kick. A tap is a kick (a fixed
// launch velocity); up to `flips` kicks between two landings. The bottle decides what counts as a landing,
// when it dies, how far it has come, and publishes its status every frame.
#include "common/StateMachine.h"
#include "common/Subject.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Sink.h"

#include <glm/glm.hpp>

namespace engine {
class BoxCollider;
class Rigidbody;
class Transform;
} // namespace engine

namespace bottle {

class BottlesSettings;

class BottleControl : public engine::Component {
public:
    enum class State { Grounded = 0, InAir = 1, Died = 2, Undefined = 3 };

    /// What the bottle publishes every frame.
    struct BottleStatus {
        /// The largest x − startX reached since the bottle was placed.
        float travelledDistance = 0.0f;
        /// Not in the air.
        bool isLanded = false;
    };

    /// The bottle of the loaded scene, or nullptr.
    static BottleControl* Instance() { return instance_.Get(); }

    // ---- scene values -------------------------------------------------------------------------------
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::BoxCollider> box;
    /// The catalogue the model comes from; the built-in one when not set.
    const BottlesSettings* bottlesSettings = nullptr;
    float firstKickPower = 1.0f;
    glm::vec3 firstKickVector{2.615f, 11.138f, 0.0f};
    float secondKickPower = 1.0f;
    glm::vec3 secondKickVector{2.615f, 11.138f, 0.0f};
    /// Angular-speed limit set at each kick, in degrees per second. The physics layer caps at the
    /// magnitude of a negative limit, so the default −720 holds the spin to 720°/s.
    float torqPower = -720.0f;
    int flips = 2;
    float overshootTimeKoeff = 1.6f;
    float gravity = 25.082f;
    float speedKoeff = 1.0f;

    // ---- flight state (public: the tuning panel, debug options and tests read them) -----------------
    int jumps = 0;
    float jumpTimer = 0.0f;
    float jumpHalfTime = 0.0f;
    float startAngle = 0.0f;
    float finishAngle = 0.0f;
    /// x from which the travelled distance is measured; set by the game manager.
    float startX = 0.0f;
    long lastKickFrame = 0;
    long lastCollideFrame = 0;
    BottleStatus currentStatus;

    /// Raised once each time the bottle enters Died.
    engine::Sink<> OnBottleCrashed{crashed_};

    int TotalLanded() const { return totalLanded_; }
    bool IsInAir() const { return isInAir_; }
    State CurrentState() const { return fsm_.State(); }
    common::Observable<BottleStatus>& BottleStatusAsObservable() { return subjBottleStatus_; }

    /// Launches the bottle unless it is dead or has used its kicks.
    void Kick();
    /// Stands the bottle upright on worldPos (its feet), at rest, Grounded.
    void ReviveAtPosition(const glm::vec3& worldPos);
    void SpawnAtPosition(const glm::vec3& worldPos);
    void ResetJumps() { jumps = 0; }
    void SetSpeedKoeff(float v) { speedKoeff = v; }
    void SetOvershootKoeff(float v) { overshootTimeKoeff = v; }
    /// The launch velocity of kick number jumpNumber (1 the first).
    glm::vec3 GetVelocity(int jumpNumber) const;
    /// The turn a kick from bodyAngle starts: back to upright, once more when less than 90° remain or the
    /// bottle is already flying. bodyAngle + the result is a multiple of 360.
    static float FinishAngleFor(float bodyAngle, bool inAir);
    /// The body angle in [0, 360): 0 upright, growing as the top tips towards +x.
    float NormBodyAngle() const;
    /// Replaces the model under modelRoot by the catalogue's model of the player's bottle.
    void UpdateModel();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

private:
    void Died_Enter();
    void PublishStatus();

    static inline engine::SceneInstance<BottleControl> instance_{engine::EInstancePolicy::LastWins};
    common::StateMachine<State> fsm_;
    common::Subject<BottleStatus> subjBottleStatus_;
    engine::Event<> crashed_;
    int totalLanded_ = 0;
    bool isInAir_ = false;
};

} // namespace bottle
