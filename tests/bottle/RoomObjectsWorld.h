#pragma once
// RoomObjectsWorld: a BottleWorld with the scene's sound-group manager and small builders of room furniture
// in a real Bullet world: kinematic pieces under an anchor, a stand-in bottle (a dynamic box tagged "Player",
// no gravity unless asked) and triggers.
#include "BottleWorld.h"

#include "bottle/RoomObjectsRegistry.h"

#include "engine/audio/SoundGroupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"

#include <functional>

namespace bottle_tests {

class RoomObjectsWorld : public BottleWorld {
protected:
    /// Loads a scene with the sound manager and whatever build adds, and runs its first frame.
    void LoadRoom(const std::function<void()>& build) {
        LoadScene([build](engine::Scene&) {
            engine::GameObject::Create("Sounds")->AddComponent<engine::SoundGroupManager>();
            build();
        });
        Step(1);
    }

    static engine::SoundGroupManager& Sounds() { return *engine::SoundGroupManager::Instance(); }

    /// An empty object at a world position.
    static engine::GameObject* Anchor(const std::string& name, glm::vec3 position,
                                      engine::Transform* parent = nullptr) {
        auto* object = engine::GameObject::Create(name, parent);
        object->transform().SetPosition(position);
        return object;
    }

    /// A kinematic box (furniture a component moves) at a local position under parent.
    static engine::GameObject* KinematicBox(const std::string& name, engine::Transform* parent,
                                            glm::vec3 local, glm::vec3 size) {
        auto* object = engine::GameObject::Create(name, parent);
        object->transform().SetLocalPosition(local);
        object->AddComponent<engine::BoxCollider>(size);
        engine::RigidbodyDef def;
        def.isKinematic = true;
        object->AddComponent<engine::Rigidbody>(def);
        return object;
    }

    /// A dynamic box tagged "Player" standing in for the bottle.
    static engine::Rigidbody* PlayerBox(glm::vec3 position, bool gravity = false) {
        auto* object = engine::GameObject::Create("PlayerBox");
        object->SetTag("Player");
        object->transform().SetPosition(position);
        object->AddComponent<engine::BoxCollider>(glm::vec3(0.3f));
        engine::RigidbodyDef def;
        def.useGravity = gravity;
        def.canSleep = false;
        return object->AddComponent<engine::Rigidbody>(def);
    }

    /// A static trigger box on an object.
    static engine::BoxCollider* Trigger(engine::GameObject& object, glm::vec3 size, glm::vec3 center = {}) {
        auto* box = object.AddComponent<engine::BoxCollider>(size);
        box->SetIsTrigger(true);
        box->SetCenter(center);
        return box;
    }
};

} // namespace bottle_tests
