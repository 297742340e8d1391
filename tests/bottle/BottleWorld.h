#pragma once
// BottleWorld: a scene with the bottle standing on a table top (top face at y = 0, x −1…1), a second table
// from x 1.6 to 3.6 (where the default kick comes down, near x 2.3), and a floor on the layer "Ground" at y =
// −0.6 under both.
#include "GameDataWorld.h"

#include "bottle/BottleControl.h"
#include "bottle/BottleRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

namespace bottle_tests {

class BottleWorld : public GameDataWorld {
protected:
    static constexpr int GROUND = 8;

    void SetUp() override {
        GameDataWorld::SetUp();
        engine::Layers::Define(GROUND, "Ground");
        engine::Layers::Define(9, "IgnoreCollision");
        engine::Layers::Define(10, "Player");
    }

    static engine::GameObject* Block(const std::string& name, glm::vec3 centre, glm::vec3 size,
                                     int layer = 0) {
        auto* object = engine::GameObject::Create(name);
        object->transform().SetPosition(centre);
        object->AddComponent<engine::BoxCollider>(size);
        object->SetLayer(layer);
        return object;
    }

    /// Builds the scene and stands the bottle on the first table, its distance counted from x 0.
    void LoadTables() {
        LoadScene([this](engine::Scene&) {
            Block("TableA", {0.0f, -0.25f, 0.0f}, {2.0f, 0.5f, 1.0f});
            Block("TableB", {2.6f, -0.25f, 0.0f}, {2.0f, 0.5f, 1.0f});
            floor = Block("Floor", {0.0f, -0.85f, 0.0f}, {40.0f, 0.5f, 4.0f}, GROUND);
            bottle = &bottle::BottleRig::Create();
        });
        Step(1);
        bottle->SpawnAtPosition({0.0f, 0.0f, 0.0f});
        Step(2);
    }

    bottle::BottleControl* bottle = nullptr;
    engine::GameObject* floor = nullptr;
};

} // namespace bottle_tests
