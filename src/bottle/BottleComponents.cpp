/*
 * Tells the prefab loader which members of the room components a template may set and how each
 * value is converted. Register calls bind a component's type name to a table from field name to
 * member, so a loaded value ends up directly in the component. The furniture kind has its own
 * converter because it is plain text that must match an entry of FurnitureMeshes; the other fields
 * use stock converters. Registration has to be done before templates naming these components are
 * loaded.
 */
#include "bottle/BottleComponents.h"

#include "bottle/Checkpoint.h"
#include "bottle/CheckpointCreator.h"
#include "bottle/FinishTrigger.h"
#include "bottle/FurnitureModel.h"
#include "bottle/GameTitle.h"
#include "bottle/RoomBlock.h"
#include "bottle/RoomDef.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>

namespace bottle {

namespace {

/// A furniture kind, refused when it names none of FurnitureMeshes' kinds.
engine::PrefabFieldOf<FurnitureModel> FurnitureKindField() {
    // The four functions are, in order: read and check a template value, write a kind back as
    // JSON, get the kind from a model, and store it there. The second template argument is the
    // type passed between them, so all four must agree on std::string.
    return engine::PrefabField::Custom<FurnitureModel, std::string>(
        [](const engine::PrefabValue& value) {
            std::string kind = value.AsString();
            if (!FurnitureMeshes::IsKind(kind)) {
                // The failure message lists the accepted kinds. The separator is added only once
                // the list has text, so kinds a and b give "a, b" with no leading comma.
                std::string known;
                for (const std::string& name : FurnitureMeshes::Kinds()) {
                    known += (known.empty() ? "" : ", ") + name;
                }
                value.Fail(fmt::format("names no furniture kind '{}' (expects one of {})", kind, known));
            }
            return kind;
        },
        [](const std::string& kind) { return nlohmann::json(kind); },
        [](const FurnitureModel& model) { return model.kind; },
        [](FurnitureModel& model, std::string kind) { model.kind = std::move(kind); });
}

} // namespace

// The quoted names are what templates are matched against. A C++ member can be renamed freely as
// long as its string stays; changing a string breaks the templates that use it.
void RegisterBottleComponents() {
    using namespace engine::PrefabField;
    using engine::ComponentRegistry;
    // savePoints takes a list of references, while the four points before it take one each.
    ComponentRegistry::Register<RoomDef>("RoomDef", {
                                                        {"startPoint", Reference(&RoomDef::startPoint)},
                                                        {"endPoint", Reference(&RoomDef::endPoint)},
                                                        {"spawnPoint", Reference(&RoomDef::spawnPoint)},
                                                        {"finishPos", Reference(&RoomDef::finishPos)},
                                                        {"savePoints", ReferenceList(&RoomDef::savePoints)},
                                                        {"canBeSpawnRoom", Bool(&RoomDef::canBeSpawnRoom)},
                                                        {"canBeLastRoom", Bool(&RoomDef::canBeLastRoom)},
                                                    });
    ComponentRegistry::Register<RoomBlock>("RoomBlock",
                                           {
                                               {"wallRender", Reference(&RoomBlock::wallRender)},
                                               {"floorRender", Reference(&RoomBlock::floorRender)},
                                           });
    ComponentRegistry::Register<CheckpointCreator>("CheckpointCreator",
                                                   {{"room", Reference(&CheckpointCreator::room)}});
    ComponentRegistry::Register<Checkpoint>("Checkpoint",
                                            {{"thisAnimator", Reference(&Checkpoint::thisAnimator)}});
    // Registered without a field table: a template can attach the title but has no values to set
    // on it.
    ComponentRegistry::Register<GameTitle>("GameTitle");
    ComponentRegistry::Register<FinishTrigger>("FinishTrigger",
                                               {
                                                   {"confettis", Reference(&FinishTrigger::confettis)},
                                                   {"confettisAmount", Int(&FinishTrigger::confettisAmount)},
                                               });
    // A misspelt kind is reported by FurnitureKindField while the template is read, not later when
    // the mesh is built.
    ComponentRegistry::Register<FurnitureModel>("FurnitureModel",
                                                {
                                                    {"kind", FurnitureKindField()},
                                                    {"size", Vec3(&FurnitureModel::size)},
                                                    {"colour", Colour(&FurnitureModel::colour)},
                                                    {"accent", Colour(&FurnitureModel::accent)},
                                                    {"trim", Colour(&FurnitureModel::trim)},
                                                    {"solid", Bool(&FurnitureModel::solid)},
                                                });
}

} // namespace bottle
