#pragma once
// WorldControl: builds the level for the player's level number from room templates, chained end to start
// along +x from the origin: [empty room, start room, further rooms, (finish room), empty room]. Low level
// numbers are hand-made (one template each); later ones are assembled from the room catalogue by the level
// list. Also rebuilds on restart and picks where a revived bottle stands.
#include "bottle/RandomLevelsData.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace bottle {

class RoomDef;

/// The catalogue of room templates for assembled levels; a room's catalogue index is its position.
struct RandomRooms {
    std::vector<std::string> prefabs;
};

class WorldControl : public engine::Component {
public:
    enum class SceneType { Regular = 0, Random = 1 };

    static WorldControl* Instance() { return instance_.Get(); }

    // ---- scene values: template paths under the assets root ----------------------------------------
    /// Hand-made levels: entry n is the whole level n.
    std::vector<std::string> roomsPrefabs;
    RandomRooms randomRooms;
    std::string emptyRoomPrefab;
    /// Appended to carry the finish when the last room has no finishPos.
    std::string finishRoomPrefab;
    std::string finishPrefab;
    std::string titlePrefab;
    std::string CheckpointPrefab;
    /// The level list; read when the object is created unless the scene set one.
    std::vector<RandomLevel> randomLevels;
    /// Join point for the next room.
    glm::vec3 lastSpawnedPosition{0.0f};

    glm::vec3 LastCheckpoint() const { return lastCheckpoint_; }
    const std::vector<engine::Ref<RoomDef>>& Rooms() const { return rooms_; }
    engine::Transform* Title() const { return title_.Get(); }
    SceneType CurrentSceneType() const { return sceneType_; }
    int RandomLevelsCount() const { return static_cast<int>(randomLevels.size()); }

    /// Checks every template (a room without its three points is refused with file and line and left
    /// out) and reads the level list.
    void Awake() override;
    void OnDestroy() override;

    /// Builds the level for the player data's CurrentLevel.
    void SetupScene();
    /// Builds the level of the kind built last again, for the current level number.
    void RestartLevel();
    /// Rebuilds, then chooses the revive point behind the bottle (see the .cpp for the two fallbacks).
    void ReviveLevel();

private:
    void SetupRegularScene();
    void SetupRandomScene();
    void ClearWorld();
    /// Instantiates a room template; nullptr (with an error) when it is refused or has no RoomDef.
    RoomDef* MakeRoom(const std::string& path);
    void AddRoomWithoutPool(RoomDef& room);
    void AddEmptyRoom();
    void AddFinish(RoomDef& room);
    void PlaceFinishIn(RoomDef& room);
    void AddTitle(const glm::vec3& spawnPosition);
    void FinishBuild();
    /// True when the template may be built; refused ones are reported once, at Awake.
    bool Usable(const std::string& path) const;

    static inline engine::SceneInstance<WorldControl> instance_{engine::EInstancePolicy::LastWins};
    std::vector<engine::Ref<RoomDef>> rooms_;
    std::vector<std::string> refused_;
    engine::Ref<engine::Transform> title_;
    glm::vec3 lastCheckpoint_{0.0f};
    SceneType sceneType_ = SceneType::Regular;
};

} // namespace bottle
