#pragma once
// BlockShapeSpawner: the tray. Deals shapes from the active catalogue's shuffled pool into the slots,
// packs them toward the first slot, restores a saved tray and writes the tray for saving; after every
// refill it asks the play rules whether any tray shape still fits.
#include "blockpuzzle/ShapeBlockList.h"
#include "blockpuzzle/ShapeBlockPool.h"
#include "blockpuzzle/Singleton.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace blockpuzzle {

class ShapeInfo;

class BlockShapeSpawner : public Singleton<BlockShapeSpawner> {
public:
    /// Refill each empty slot at once (true) or only an entirely empty tray (false); true in bomb modes.
    bool keepFilledAlways = false;
    ShapeBlockList shapeBlockList;
    ShapeBlockList shapeBlockList_Plus;
    /// The catalogue in use, chosen by mode when the spawner is created.
    ShapeBlockList ActiveShapeBlockModule;
    /// The slots in order; the first is where shapes are packed to.
    std::vector<engine::Ref<engine::Transform>> ShapeContainers;
    /// The deck of ids still to deal, and shapeBlockPoolCount.
    ShapeBlockPool shapeBlockProbabilityPool;

    void Awake() override;
    void Start() override;

    void createShapeBlockProbabilityList();
    void AddShapeInProbabilityPool(int blockID, int probability);
    /// Packs, refills and schedules the game-over check 0.2 s later.
    void FillShapeContainer();
    /// Moves the shapes toward the first slots, keeping their order.
    void ReorderShapes();
    void AddRandomShapeToContainer(engine::Transform& shapeContainer);
    /// Uses up one pool id but puts a shape of the first catalogue entry into the slot.
    void MyAddRandomShapeToContainer(engine::Transform& shapeContainer);
    /// Puts a shape of the entry with that id into the slot; nothing for an unknown id.
    void CreateShapeWithID(engine::Transform& shapeContainer, int shapeID);
    void CheckOnBoardShapeStatus();
    void SetupPreviousSessionShapes();
    /// The tray for saving: one id per slot, −1 for empty, joined with "," ("3,-1,12").
    std::string GetAllOnBoardShapeNames() const;
    /// Replaces every tray shape by the first catalogue entry.
    void ADGame();
    void GameOver() {}

    /// The shape in a slot (its first live child's ShapeInfo), or nullptr for an empty slot.
    static ShapeInfo* ShapeIn(const engine::Transform& slot);
    /// The tray's shapes, first slot first.
    std::vector<ShapeInfo*> TrayShapes() const;

private:
    void Spawn(engine::Transform& slot, const ShapeBlockSpawn& entry);
};

} // namespace blockpuzzle
