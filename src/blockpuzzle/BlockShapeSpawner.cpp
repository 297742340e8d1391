/*
 * Runs the tray from a timed start: a saved tray is restored first, then the deck is built and the
 * slots are filled. Every fill packs the shapes forward, deals ids from the pool into empty slots
 * when the refill rule allows it, and schedules a check with GamePlay. The slots' children are the
 * only record of what the tray holds, so packing, saving and checking all read it through ShapeIn.
 */
#include "blockpuzzle/BlockShapeSpawner.h"

#include "blockpuzzle/GameBoardGenerator.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/NumberText.h"
#include "blockpuzzle/PuzzLook.h"
#include "blockpuzzle/ShapeInfo.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

#include <deque>

namespace blockpuzzle {

namespace {
// Shapes wait in the tray at 60 % of their full size.
constexpr float TRAY_SCALE = 0.6f;
constexpr float SLIDE_FROM_X = 800.0f;
constexpr float SLIDE_SECONDS = 0.3f;
} // namespace

void BlockShapeSpawner::Awake() {
    Singleton::Awake();
    // The list is assigned by value, so a later change of mode or of either source list does not
    // reach the catalogue in use.
    ActiveShapeBlockModule =
        UsesExtendedCatalogue(GameController::gameMode) ? shapeBlockList_Plus : shapeBlockList;
}

void BlockShapeSpawner::Start() {
    // The flag is only ever raised here; in other modes a value set beforehand stands.
    if (IsBombMode(GameController::gameMode)) {
        keepFilledAlways = true;
    }
    // The restore has to come before the fill: at 0.2 s the saved shapes take their slots, and at
    // 0.5 s the fill sees those slots as occupied. The deck is scheduled ahead of the fill because
    // dealing draws from it.
    Invoke("SetupPreviousSessionShapes", 0.2f, [this] { SetupPreviousSessionShapes(); });
    Invoke("createShapeBlockProbabilityList", 0.5f, [this] { createShapeBlockProbabilityList(); });
    Invoke("FillShapeContainer", 0.5f, [this] { FillShapeContainer(); });
}

void BlockShapeSpawner::createShapeBlockProbabilityList() {
    shapeBlockProbabilityPool.Rebuild(ActiveShapeBlockModule);
}

void BlockShapeSpawner::AddShapeInProbabilityPool(int blockID, int probability) {
    shapeBlockProbabilityPool.Add(blockID, probability);
}

ShapeInfo* BlockShapeSpawner::ShapeIn(const engine::Transform& slot) {
    for (engine::Transform* child : slot.children()) {
        // A destroyed child may still hang in the slot, so it is passed over and the slot can
        // count as empty.
        if (!child->gameObject().IsDestroyed()) {
            return child->gameObject().GetComponent<ShapeInfo>();
        }
    }
    return nullptr;
}

std::vector<ShapeInfo*> BlockShapeSpawner::TrayShapes() const {
    std::vector<ShapeInfo*> shapes;
    for (const auto& slot : ShapeContainers) {
        if (slot) {
            if (ShapeInfo* shape = ShapeIn(*slot)) {
                shapes.push_back(shape);
            }
        }
    }
    return shapes;
}

void BlockShapeSpawner::FillShapeContainer() {
    ReorderShapes();
    bool allEmpty = true;
    for (const auto& slot : ShapeContainers) {
        allEmpty = allEmpty && (!slot || ShapeIn(*slot) == nullptr);
    }
    // Example with slots A, empty, C: packing gives A, C, empty. With keepFilledAlways the third
    // slot is dealt a shape at once; without it nothing is dealt until all slots are empty. Unset
    // slots count as empty here.
    if (keepFilledAlways || allEmpty) {
        for (const auto& slot : ShapeContainers) {
            if (slot && ShapeIn(*slot) == nullptr) {
                AddRandomShapeToContainer(*slot);
            }
        }
    }
    // Scheduled even when nothing was dealt. It runs before the 0.3 s slide ends, which does no
    // harm because TrayShapes goes by parent and not by position.
    Invoke("CheckOnBoardShapeStatus", 0.2f, [this] { CheckOnBoardShapeStatus(); });
}

void BlockShapeSpawner::ReorderShapes() {
    // Holds the empty slots passed so far, nearest the front first. For empty, empty, C, D the
    // shape C goes to slot 0 and D to slot 1, leaving slots 2 and 3 queued.
    std::deque<engine::Transform*> free;
    for (const auto& ref : ShapeContainers) {
        engine::Transform* slot = ref.Get();
        if (slot == nullptr) {
            continue;
        }
        ShapeInfo* shape = ShapeIn(*slot);
        if (shape == nullptr) {
            free.push_back(slot);
        } else if (!free.empty()) {
            engine::Transform* target = free.front();
            free.pop_front();
            shape->transform().SetParent(target, true);
            engine::Tweens::LocalMove(shape->transform(), {0, 0, 0}, SLIDE_SECONDS);
            // The slot just vacated lies behind all queued ones, so adding it at the end keeps the
            // queue in tray order.
            free.push_back(slot);
        }
    }
}

void BlockShapeSpawner::Spawn(engine::Transform& slot, const ShapeBlockSpawn& entry) {
    engine::GameObject* shape = PuzzLook::MakeShape(slot, entry);
    shape->transform().SetLocalScale(glm::vec3(TRAY_SCALE));
    // The start position is set before the tween, so the shape slides in from the side to the
    // slot's centre.
    engine::UIBuilder::Rect(*shape).SetAnchoredPosition({SLIDE_FROM_X, 0});
    engine::Tweens::LocalMove(shape->transform(), {0, 0, 0}, SLIDE_SECONDS);
}

void BlockShapeSpawner::AddRandomShapeToContainer(engine::Transform& shapeContainer) {
    const auto id = shapeBlockProbabilityPool.Deal(ActiveShapeBlockModule);
    if (id) {
        CreateShapeWithID(shapeContainer, *id);
    }
}

void BlockShapeSpawner::MyAddRandomShapeToContainer(engine::Transform& shapeContainer) {
    // The dealt id is dropped on purpose of the call; the second test keeps front() from being
    // called on an empty list.
    if (shapeBlockProbabilityPool.Deal(ActiveShapeBlockModule) &&
        !ActiveShapeBlockModule.ShapeBlocks.empty()) {
        Spawn(shapeContainer, ActiveShapeBlockModule.ShapeBlocks.front());
    }
}

void BlockShapeSpawner::CreateShapeWithID(engine::Transform& shapeContainer, int shapeID) {
    if (const ShapeBlockSpawn* entry = ActiveShapeBlockModule.Find(shapeID)) {
        Spawn(shapeContainer, *entry);
    }
}

void BlockShapeSpawner::CheckOnBoardShapeStatus() {
    GamePlay* play = GamePlay::Current();
    if (play != nullptr && !play->CanExistingBlocksPlaced(TrayShapes())) {
        play->OnUnableToPlaceShape();
    }
}

void BlockShapeSpawner::SetupPreviousSessionShapes() {
    const GameBoardGenerator* board = GameBoardGenerator::Current();
    if (board == nullptr || !board->previousSessionData) {
        return;
    }
    const std::string& text = board->previousSessionData->shapeInfo;
    std::size_t start = 0;
    // For "3,-1,12" slot 0 gets shape 3, slot 1 stays empty and slot 2 gets shape 12. An item that
    // cannot be read still uses up its slot, so later ids keep their places; ids beyond the last
    // slot are ignored.
    for (std::size_t i = 0; start <= text.size() && i < ShapeContainers.size(); ++i) {
        const std::size_t comma = text.find(',', start);
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto value = NumberText::TryParse(item);
        if (value && *value >= 0 && ShapeContainers[i] && ShapeIn(*ShapeContainers[i]) == nullptr) {
            CreateShapeWithID(*ShapeContainers[i], *value);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
}

std::string BlockShapeSpawner::GetAllOnBoardShapeNames() const {
    std::string out;
    for (const auto& slot : ShapeContainers) {
        const ShapeInfo* shape = slot ? ShapeIn(*slot) : nullptr;
        // Unset slots also write -1, so each id's place in the text stays equal to its slot index.
        out += shape != nullptr ? std::to_string(shape->ShapeID) + "," : "-1,";
    }
    if (!out.empty()) {
        out.pop_back();
    }
    return out;
}

void BlockShapeSpawner::ADGame() {
    for (const auto& slot : ShapeContainers) {
        if (!slot) {
            continue;
        }
        if (ShapeInfo* shape = ShapeIn(*slot)) {
            // Detached before it is destroyed, so the slot no longer holds the old shape when the
            // new one arrives. Slots that were empty receive a shape too.
            shape->transform().SetParent(nullptr, false);
            engine::Destroy(&shape->gameObject());
        }
        MyAddRandomShapeToContainer(*slot);
    }
}

} // namespace blockpuzzle
