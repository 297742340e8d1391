// WorldControl's sections: set-up and checks, the two build procedures, rooms and finish, revive.
#include "bottle/WorldControl.h"

#include "bottle/BottleControl.h"
#include "bottle/GameData.h"
#include "bottle/GameTitle.h"
#include "bottle/RoomDef.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"

#include <algorithm>

namespace bottle {

// ---- set-up and checks ---------------------------------------------------------------------------------

void WorldControl::Awake() {
    instance_.Claim(*this);
    rooms_.clear();
    if (randomLevels.empty()) {
        randomLevels = RandomLevelsData::Load();
    }
    // A working copy, so the checks cover all the room templates in one pass while the lists
    // themselves keep their order.
    std::vector<std::string> all = roomsPrefabs;
    all.insert(all.end(), randomRooms.prefabs.begin(), randomRooms.prefabs.end());
    all.push_back(emptyRoomPrefab);
    all.push_back(finishRoomPrefab);
    for (const std::string& path : all) {
        // An empty path counts as not set and is no error. A bad template named in several lists
        // is loaded and logged once, because its first refusal already put it in refused_.
        if (path.empty() || std::find(refused_.begin(), refused_.end(), path) != refused_.end()) {
            continue;
        }
        const std::string file = "assets/" + path + std::string(engine::Resources::PREFAB_EXTENSION);
        const std::optional<std::string> text =
            engine::Resources::LoadText(path + std::string(engine::Resources::PREFAB_EXTENSION));
        std::string problem =
            text ? RoomDef::CheckTemplate(*text, file) : fmt::format("{}:0: no such room template", file);
        if (!problem.empty()) {
            engine::Log::Error("[WorldControl] {}; the room is left out", problem);
            refused_.push_back(path);
        }
    }
    // Hand-made levels that were refused leave the list: the level numbers after them move down by one.
    std::erase_if(roomsPrefabs, [this](const std::string& p) { return !Usable(p); });
}

void WorldControl::OnDestroy() {
    instance_.Release(*this);
}

bool WorldControl::Usable(const std::string& path) const {
    return !path.empty() && std::find(refused_.begin(), refused_.end(), path) == refused_.end();
}

// ---- the two build procedures --------------------------------------------------------------------------

void WorldControl::SetupScene() {
    const int level = GameData::Instance().CurrentLevel;
    // With 3 hand-made levels, numbers 0 to 2 are Regular and 3 onwards Random. The list has
    // already lost its refused entries in Awake, so this must run after it.
    sceneType_ = level >= static_cast<int>(roomsPrefabs.size()) ? SceneType::Random : SceneType::Regular;
    RestartLevel();
}

void WorldControl::RestartLevel() {
    // Follows the kind chosen by the last SetupScene and does not compare the level number again;
    // a change of level that crosses from one kind to the other needs SetupScene.
    if (sceneType_ == SceneType::Random) {
        SetupRandomScene();
    } else {
        SetupRegularScene();
    }
}

void WorldControl::SetupRegularScene() {
    ClearWorld();
    // The leading empty room takes entry 0, which puts the start room at entry 1, where
    // AddRoomWithoutPool and FinishBuild expect it.
    AddEmptyRoom();
    if (!roomsPrefabs.empty()) {
        const int count = static_cast<int>(roomsPrefabs.size());
        // A restart keeps the Regular kind even if CurrentLevel has since moved past the list:
        // with 3 levels, number 3 builds entry 2 instead of reading outside.
        const int level = std::clamp(GameData::Instance().CurrentLevel, 0, count - 1);
        if (RoomDef* room = MakeRoom(roomsPrefabs[static_cast<std::size_t>(level)])) {
            AddRoomWithoutPool(*room);
            AddFinish(*room);
        }
    }
    AddEmptyRoom();
    FinishBuild();
}

void WorldControl::SetupRandomScene() {
    ClearWorld();
    AddEmptyRoom();
    const int level = GameData::Instance().CurrentLevel;
    if (level >= 0 && level < RandomLevelsCount()) {
        RoomDef* last = nullptr;
        // The level number indexes the list directly, without subtracting the hand-made levels:
        // with 3 of those, level 3 reads entry 3.
        for (const int k : randomLevels[static_cast<std::size_t>(level)].roomsIndexes) {
            if (k < 0 || k >= static_cast<int>(randomRooms.prefabs.size())) {
                engine::Log::Error("[WorldControl] level {} names room {}, outside the catalogue of {}",
                                   level, k, randomRooms.prefabs.size());
                continue;
            }
            // Refused rooms stay in the catalogue so that the indexes in the level list keep their
            // meaning. MakeRoom returns null for them, and the level closes up without a gap.
            if (RoomDef* room = MakeRoom(randomRooms.prefabs[static_cast<std::size_t>(k)])) {
                AddRoomWithoutPool(*room);
                // Remembers the last room really built, so the finish still has a place when the
                // final indexes of the line were skipped.
                last = room;
            }
        }
        if (last != nullptr) {
            AddFinish(*last);
        }
    } else {
        engine::Log::Error("[WorldControl] level {} has no line in the level list of {} levels", level,
                           RandomLevelsCount());
    }
    AddEmptyRoom();
    FinishBuild();
}

void WorldControl::FinishBuild() {
    // Entry 1 is the start room. When no playable room could be built it is the closing empty
    // room, and with fewer than two rooms the checkpoint falls back to the origin.
    if (rooms_.size() >= 2 && rooms_[1].Get() != nullptr) {
        lastCheckpoint_ = rooms_[1]->SpawnPointPos();
    } else {
        lastCheckpoint_ = glm::vec3(0.0f);
    }
    AddTitle(lastCheckpoint_);
    if (GameTitle* title = GameTitle::Instance()) {
        title->Show();
    }
}

void WorldControl::ClearWorld() {
    // The join point must return to the origin before the first room is added, or the new level
    // would start where the old one ended. The title is not cleared; AddTitle moves it.
    lastSpawnedPosition = glm::vec3(0.0f);
    for (const engine::Ref<RoomDef>& room : rooms_) {
        if (RoomDef* r = room.Get()) {
            // Off at once so that the old room neither draws nor collides in the frame it is replaced.
            r->gameObject().SetActive(false);
            engine::Destroy(&r->gameObject());
        }
    }
    rooms_.clear();
}

// ---- rooms and finish ----------------------------------------------------------------------------------

RoomDef* WorldControl::MakeRoom(const std::string& path) {
    if (!Usable(path)) {
        return nullptr;
    }
    engine::GameObject* object = engine::Resources::Instantiate(path, &transform());
    if (object == nullptr) {
        engine::Log::Error("[WorldControl] the room template '{}' cannot be built", path);
        return nullptr;
    }
    auto* room = object->GetComponent<RoomDef>();
    if (room == nullptr) {
        engine::Log::Error("[WorldControl] the room template '{}' has no RoomDef on its root", path);
        // room is null here, so the return below reports the failure once the unusable object has
        // been discarded.
        engine::Destroy(object);
    }
    return room;
}

void WorldControl::AddRoomWithoutPool(RoomDef& room) {
    room.PlaceOnPosition(lastSpawnedPosition);
    // Read after the room has been placed, since the next room joins at this end: if it lies at x
    // = 12, the next room is placed at 12.
    lastSpawnedPosition = room.EndPointPos();
    // The size before the insertion is the index this room will get. Entry 0 is left as it is, the
    // start room hides its spawn point, and later rooms show theirs, a finish room and the closing
    // empty room included.
    if (rooms_.size() >= 2) {
        room.ShowSpawnPoint();
    } else if (rooms_.size() == 1) {
        room.HideSpawnPoint();
    }
    rooms_.emplace_back(&room);
}

void WorldControl::AddEmptyRoom() {
    if (RoomDef* room = MakeRoom(emptyRoomPrefab)) {
        AddRoomWithoutPool(*room);
    }
}

// The caller must have checked that finishPos is set. The finish becomes a child of the room, so
// it moves and is destroyed with it.
void WorldControl::PlaceFinishIn(RoomDef& room) {
    engine::GameObject* finish = engine::Resources::Instantiate(finishPrefab, &room.transform());
    if (finish != nullptr) {
        finish->transform().SetPosition(room.finishPos->position());
    }
}

void WorldControl::AddFinish(RoomDef& room) {
    // Called after the last room was added, because a separate finish room has to join at that
    // room's end.
    if (room.finishPos.Get() != nullptr) {
        PlaceFinishIn(room);
        return;
    }
    RoomDef* finishRoom = MakeRoom(finishRoomPrefab);
    if (finishRoom == nullptr) {
        return;
    }
    if (finishRoom->finishPos.Get() != nullptr) {
        // Done while the finish room is still unplaced; as its child, the finish is carried along
        // when the room is moved below.
        PlaceFinishIn(*finishRoom);
    }
    AddRoomWithoutPool(*finishRoom);
}

void WorldControl::AddTitle(const glm::vec3& spawnPosition) {
    // The title is created once and reused by later builds, which change only its x: a spawn point
    // at x = 10 puts it at 11, with y and z kept.
    if (title_.Get() == nullptr && !titlePrefab.empty()) {
        if (engine::GameObject* title = engine::Resources::Instantiate(titlePrefab, &transform())) {
            title_ = &title->transform();
        }
    }
    if (engine::Transform* title = title_.Get()) {
        glm::vec3 p = title->position();
        p.x = spawnPosition.x + 1.0f;
        title->SetPosition(p);
    }
}

// ---- revive --------------------------------------------------------------------------------------------

void WorldControl::ReviveLevel() {
    // Rebuilding comes first because it replaces the rooms and resets the checkpoint; the search
    // below must read the new rooms, and without a bottle the reset checkpoint stands.
    RestartLevel();
    BottleControl* bottle = BottleControl::Instance();
    if (bottle == nullptr) {
        return;
    }
    const float x = bottle->transform().position().x;
    // Undefined by the rules, chosen here: when no room qualifies, the bottle goes back to the start room's
    // spawn point (LastCheckpoint as the rebuild left it); when the room has save points but none lies
    // behind the bottle, to that room's own spawn point (which lies behind the bottle).
    for (auto it = rooms_.rbegin(); it != rooms_.rend(); ++it) {
        // Searching from the far end finds the furthest qualifying room behind the bottle. With
        // the bottle at x = 25 and spawn points at 2, 14 and 30, the room at 30 fails and the one
        // at 14 is taken.
        RoomDef* room = it->Get();
        if (room == nullptr || !room->canBeSpawnRoom || !(room->SpawnPointPos().x < x)) {
            continue;
        }
        lastCheckpoint_ = room->SpawnPointPos();
        // Also searched from the back, so the list order decides: with points at 18, 22 and 27 and
        // the bottle at 25, 27 fails and 22 becomes the checkpoint. A point level with the bottle
        // does not count.
        for (auto point = room->savePoints.rbegin(); point != room->savePoints.rend(); ++point) {
            if (point->Get() != nullptr && (*point)->position().x < x) {
                lastCheckpoint_ = (*point)->position();
                break;
            }
        }
        return;
    }
}

} // namespace bottle
