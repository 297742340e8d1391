#include "bottle/BottleRig.h"

#include "bottle/BottleControl.h"
#include "bottle/ToasterKick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"

namespace bottle {

void BottleRig::AddToasterKick(engine::GameObject& bottle, BottleControl& control) {
    // A trigger a little larger than the bottle, so a toast touching its box is met; a trigger under the
    // body rides along without changing how the bottle collides.
    auto* kick = engine::GameObject::Create("ToasterKick", &bottle.transform());
    kick->SetLayer(bottle.layer());
    auto* trigger = kick->AddComponent<engine::BoxCollider>(glm::vec3(WIDTH, HEIGHT, WIDTH) * 1.1f);
    trigger->SetIsTrigger(true);
    kick->AddComponent<ToasterKick>()->bottle = &control;
}

BottleControl& BottleRig::Create(engine::Transform* parent) {
    auto* object = engine::GameObject::Create("Bottle", parent);
    object->SetTag("Player");
    if (const int layer = engine::Layers::NameToLayer("Player"); layer >= 0) {
        object->SetLayer(layer);
    }
    engine::RigidbodyDef def;
    def.mass = 1.0f;
    // The bottle adds its own gravity (a strong one in flight, the usual one on the ground).
    def.useGravity = false;
    def.angularDrag = 0.05f;
    def.constraints = engine::FREEZE_POSITION_Z | engine::FREEZE_ROTATION_X | engine::FREEZE_ROTATION_Y;
    def.collisionDetectionMode = engine::ECollisionDetectionMode::Continuous;
    def.canSleep = false;
    auto* body = object->AddComponent<engine::Rigidbody>(def);
    auto* box = object->AddComponent<engine::BoxCollider>(glm::vec3(WIDTH, HEIGHT, WIDTH));
    auto* modelRoot = engine::GameObject::Create("ModelRoot", &object->transform());
    // The model stands on y = 0; the object's origin is the box's centre.
    modelRoot->transform().SetLocalPosition({0.0f, -HEIGHT * 0.5f, 0.0f});
    auto* control = object->AddComponent<BottleControl>();
    control->body = body;
    control->box = box;
    control->modelRoot = &modelRoot->transform();
    AddToasterKick(*object, *control);
    return *control;
}

} // namespace bottle
