#include "bottle/BottleComponents.h"

#include "bottle/Checkpoint.h"
#include "bottle/CheckpointCreator.h"
#include "bottle/FinishTrigger.h"
#include "bottle/GameTitle.h"
#include "bottle/RoomBlock.h"
#include "bottle/RoomDef.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace bottle {

void RegisterBottleComponents() {
    using namespace engine::PrefabField;
    using engine::ComponentRegistry;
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
    ComponentRegistry::Register<GameTitle>("GameTitle");
    ComponentRegistry::Register<FinishTrigger>("FinishTrigger",
                                               {
                                                   {"confettis", Reference(&FinishTrigger::confettis)},
                                                   {"confettisAmount", Int(&FinishTrigger::confettisAmount)},
                                               });
}

} // namespace bottle
