#include "bottle/FurnitureModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace bottle {

glm::vec3 FurnitureModel::BuiltSize() const {
    return size == glm::vec3(0.0f) ? FurnitureMeshes::DefaultSize(kind) : size;
}

glm::vec4 FurnitureModel::SlotColour(EFurnitureSlot slot) const {
    switch (slot) {
    case EFurnitureSlot::Accent:
        return accent;
    case EFurnitureSlot::Trim:
        return trim;
    default:
        return colour;
    }
}

void FurnitureModel::Awake() {
    if (built_ || !FurnitureMeshes::IsKind(kind)) {
        return;
    }
    built_ = true;
    const glm::vec3 built = BuiltSize();
    const FurnitureDesign design = FurnitureMeshes::Design(kind, built);
    AddLooks(design, built);
    if (solid) {
        AddSolids(design);
    }
}

void FurnitureModel::AddLooks(const FurnitureDesign& design, glm::vec3 built) {
    engine::MeshRenderer* own = gameObject().GetComponent<engine::MeshRenderer>();
    if (own != nullptr) {
        own->mesh = FurnitureMeshes::SlotMesh(kind, built, EFurnitureSlot::Main);
        own->material.colour = colour;
    }
    for (const FurniturePart& part : design.parts) {
        if (own == nullptr || part.slot != EFurnitureSlot::Main) {
            AddPart(part);
        }
    }
}

void FurnitureModel::AddPart(const FurniturePart& part) {
    auto* child = engine::GameObject::Create("Part", &transform());
    child->SetLayer(gameObject().layer());
    engine::Transform& t = child->transform();
    t.SetLocalPosition(part.centre);
    // The unit prism stands along y: turned onto x or z, its scale is given in its own axes.
    if (part.shape == FurniturePart::Shape::Prism && part.axis == 'x') {
        t.SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
        t.SetLocalScale({part.size.y, part.size.x, part.size.z});
    } else if (part.shape == FurniturePart::Shape::Prism && part.axis == 'z') {
        t.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        t.SetLocalScale({part.size.x, part.size.z, part.size.y});
    } else {
        t.SetLocalScale(part.size);
    }
    auto* renderer = child->AddComponent<engine::MeshRenderer>();
    renderer->mesh = FurnitureMeshes::UnitMesh(part);
    renderer->material.colour = SlotColour(part.slot);
}

void FurnitureModel::AddSolids(const FurnitureDesign& design) {
    // The first solid goes on the object itself when it has no collider yet: a static collider reports
    // its hits only to its own object, and the piece's reactions (a lamp lighting, a sound) sit there.
    bool ownFree = gameObject().GetComponent<engine::Collider>() == nullptr;
    for (const FurnitureSolid& box : design.solids) {
        if (ownFree) {
            ownFree = false;
            gameObject().AddComponent<engine::BoxCollider>(box.size)->SetCenter(box.centre);
            continue;
        }
        auto* child = engine::GameObject::Create("Solid", &transform());
        child->SetLayer(gameObject().layer());
        child->SetTag(gameObject().tag());
        child->transform().SetLocalPosition(box.centre);
        child->AddComponent<engine::BoxCollider>(box.size);
    }
}

} // namespace bottle
