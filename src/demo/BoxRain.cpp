/*
 * Drops tumbling boxes into the 3D physics world on a timer and keeps them in a queue, oldest
 * first, to retire from. Awake has to run before Drop, because it makes the single mesh that the
 * boxes share. Update refreshes the label even on frames without a drop, since the contact count
 * can change between drops.
 */
#include "demo/BoxRain.h"

#include "demo/KickOnTap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <fmt/format.h>

namespace demo {

namespace {
// Toy colours that read well on the room's cool walls.
constexpr std::array<glm::vec4, 6> BOX_COLOURS{{{1.0f, 0.54f, 0.24f, 1.0f},
                                                {1.0f, 0.83f, 0.36f, 1.0f},
                                                {0.36f, 0.79f, 0.47f, 1.0f},
                                                {0.25f, 0.65f, 0.96f, 1.0f},
                                                {0.65f, 0.42f, 1.0f, 1.0f},
                                                {1.0f, 0.35f, 0.43f, 1.0f}}};
} // namespace

void BoxRain::Awake() {
    unitBox_ = engine::MeshFactory::Box(glm::vec3(1.0f));
    ShowCount();
}

void BoxRain::Update() {
    timer_ += engine::Time::deltaTime();
    if (timer_ >= interval) {
        // Starting again from zero discards the excess, so at most one box falls per frame. At 0.1
        // s a frame, an interval of 0.35 is reached at 0.4 s, and boxes then come every 0.4 s.
        timer_ = 0.0f;
        Drop();
    }
    ShowCount();
}

engine::GameObject* BoxRain::Drop() {
    ++dropped_;
    auto* box = engine::GameObject::Create(fmt::format("Box {}", dropped_));
    const float size = engine::Random::Range(0.32f, 0.58f);
    box->transform().SetPosition(
        {engine::Random::Range(areaMin.x, areaMax.x), height, engine::Random::Range(areaMin.y, areaMax.y)});
    box->transform().SetRotation(glm::quat(
        glm::radians(glm::vec3(engine::Random::Range(0.0f, 90.0f), engine::Random::Range(0.0f, 90.0f),
                               engine::Random::Range(0.0f, 90.0f)))));
    // One unit box for all: the transform's scale sizes both the mesh and the collider.
    box->transform().SetLocalScale({size, size, size});
    // Counting starts at 1, so the first box takes entry 1 and the sixth wraps round to entry 0.
    const glm::vec4 colour = BOX_COLOURS[static_cast<std::size_t>(dropped_) % BOX_COLOURS.size()];
    box->AddComponent<engine::MeshRenderer>(unitBox_,
                                            engine::Material{engine::EMaterialKind::Lit, colour, nullptr});
    engine::RigidbodyDef def;
    // Mass grows with the edge length, not the volume: 0.32 gives 1.28 and 0.58 gives 2.32, so the
    // heaviest box stays under twice the lightest.
    def.mass = size * 4.0f;
    // From the drop height a box meets the floor at 12 m/s, most of its size per step: without the
    // sweep it could pass through the floor's triangles.
    def.collisionDetectionMode = engine::ECollisionDetectionMode::Continuous;
    def.angularVelocity = {engine::Random::Range(-3.0f, 3.0f), 0.0f, engine::Random::Range(-3.0f, 3.0f)};
    box->AddComponent<engine::Rigidbody>(def);
    box->AddComponent<engine::BoxCollider>(glm::vec3(1.0f))->SetMaterial({0.6f, 0.2f});
    box->AddComponent<KickOnTap>();
    boxes_.push_back(box);
    // maxBoxes must not be negative: an emptied queue would still count as too long, and front()
    // on an empty deque is undefined. At 0 the box just made is itself retired before it is
    // returned.
    while (static_cast<int>(boxes_.size()) > maxBoxes) {
        if (engine::GameObject* oldest = boxes_.front().Get()) {
            engine::Destroy(oldest);
        }
        boxes_.pop_front();
    }
    return box;
}

void BoxRain::ShowCount() {
    engine::Text* text = counter.Get();
    // The scene is tested because the physics world is looked up through it.
    if (text == nullptr || gameObject().scene() == nullptr) {
        return;
    }
    const engine::PhysicsWorld3D* world = engine::Physics3D::FindWorld(*gameObject().scene());
    // A scene without a 3D world shows 0 contacts.
    const std::size_t pairs = world != nullptr ? world->pairCount() : 0;
    text->SetText(
        fmt::format("方块 Boxes {}  ·  接触 Contacts {}  ·  点击方块 Tap a box", boxes_.size(), pairs));
}

} // namespace demo
