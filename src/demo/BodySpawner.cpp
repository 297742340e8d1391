/*
 * Turns start-up settings and taps into 2D rigid bodies. Awake and Update both end in Spawn, which
 * pulls the position in, builds the object, queues a reference to it and trims the queue from the
 * front, so the front is the oldest body. The running total spawned_ drives names, colours and the
 * circle or box turn of tapped bodies, while the queue's length feeds the label.
 */
#include "demo/BodySpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace demo {

namespace {

constexpr std::array<glm::vec4, 5> COLOURS{{{0.25f, 0.65f, 0.96f, 1.0f},
                                            {1.0f, 0.54f, 0.24f, 1.0f},
                                            {0.36f, 0.79f, 0.47f, 1.0f},
                                            {0.65f, 0.42f, 1.0f, 1.0f},
                                            {1.0f, 0.83f, 0.36f, 1.0f}}};

} // namespace

void BodySpawner::Awake() {
    for (int i = 0; i < startBodies; ++i) {
        const float x = engine::Random::Range(startRangeX.x, startRangeX.y);
        // With the defaults the third body (i = 2) starts at 2.5 + 2 * 0.8 = 4.1.
        const float y = startHeight + static_cast<float>(i) * startSpacing;
        const float size = engine::Random::Range(startSize.x, startSize.y);
        Spawn({x, y}, i % 2 == 0, size);
    }
}

void BodySpawner::Update() {
    if (!engine::Input::GetPointerDown()) {
        return;
    }
    const glm::vec2 screen = engine::Input::pointerPosition();
    // A press on the UI (the header, the way back) is the UI's; presses on bodies or the sky spawn.
    if (auto hit = engine::EventSystem::Raycast(screen);
        hit && hit->object != nullptr && engine::Canvas::Of(*hit->object) != nullptr) {
        return;
    }
    engine::Camera* cam = camera.Get() != nullptr ? camera.Get() : engine::Camera::main();
    if (cam == nullptr) {
        return;
    }
    // A camera at z = -10 gives a distance of 10. This reaches the plane only for a camera that
    // looks straight along +z.
    const float distance = -cam->transform().position().z; // the bodies' plane is z = 0
    const glm::vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, distance});
    // The total includes the start bodies, so the alternation carries on from them: after three
    // (circle, box, circle) it is 3, which is odd, and the tap drops a box.
    Spawn({world.x, world.y}, spawned_ % 2 == 0, engine::Random::Range(0.5f, 0.9f));
}

engine::GameObject* BodySpawner::Spawn(glm::vec2 world, bool circle, float size) {
    const float half = size * 0.5f;
    // Size 0.8 with the default walls holds the centre between -3.0 and 3.0. The walls must be at
    // least one body size apart, since std::clamp needs its low bound not above its high one.
    world.x = std::clamp(world.x, innerLeft + half, innerRight - half);
    world.y = std::max(world.y, minHeight + half);
    ++spawned_;
    auto* body = engine::GameObject::Create(fmt::format("Body {}", spawned_));
    body->transform().SetPosition({world.x, world.y, 0.0f});
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    sprite->size = {size, size};
    // The total has already gone up here, so the first body takes entry 1 and the fifth wraps to
    // entry 0.
    sprite->colour = COLOURS[static_cast<std::size_t>(spawned_) % COLOURS.size()];
    engine::Rigidbody2DDef def;
    def.useAutoMass = true;
    body->AddComponent<engine::Rigidbody2D>(def);
    if (circle) {
        sprite->shape = engine::ESpriteShape::Circle;
        body->AddComponent<engine::CircleCollider2D>(half)->SetMaterial({0.4f, 0.25f});
    } else {
        sprite->shape = engine::ESpriteShape::RoundedRect;
        sprite->radius = size * 0.18f;
        body->transform().SetEulerAngles({0, 0, engine::Random::Range(-30.0f, 30.0f)});
        body->AddComponent<engine::BoxCollider2D>(glm::vec2(size))->SetMaterial({0.5f, 0.1f});
    }
    bodies_.push_back(body);
    // The entry is popped even when its object is already gone, so each pass shortens the queue
    // and the loop ends. The new body sits at the back and is never the one retired.
    while (static_cast<int>(bodies_.size()) > MAX_BODIES) {
        if (engine::GameObject* oldest = bodies_.front().Get()) {
            engine::Destroy(oldest);
        }
        bodies_.pop_front();
    }
    engine::Log::Info("[DemoPhysics] body {}", spawned_);
    ShowCount();
    return body;
}

void BodySpawner::ShowCount() {
    if (engine::Text* text = counter.Get()) {
        text->SetText(fmt::format("物体 Bodies: {}", bodies_.size()));
    }
}

} // namespace demo
