#pragma once
// RoomDef: on every room template. Where the room joins its neighbours (startPoint, endPoint), where the
// bottle stands in it (spawnPoint), where the finish goes if the room ends a level (finishPos) and which
// further points may take a revived bottle (savePoints).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace bottle {

class RoomDef : public engine::Component {
public:
    /// Join points; their local positions are used. Every template has both.
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    /// Where the bottle stands; parent of the room's checkpoint marker. Every template has one.
    engine::Ref<engine::Transform> spawnPoint;
    /// Where the finish object goes when this room ends a level; may be empty.
    engine::Ref<engine::Transform> finishPos;
    /// Further revive points inside the room; may be empty.
    std::vector<engine::Ref<engine::Transform>> savePoints;
    /// The marker made for this room (at most one); empty until AddCheckpoint.
    engine::Ref<engine::Transform> checkpoint;
    bool canBeSpawnRoom = true;
    /// Authoring information for assembled levels; nothing reads it at run time.
    bool canBeLastRoom = true;

    glm::vec3 SpawnPointPos() const;
    /// The room's position + endPoint's local position.
    glm::vec3 EndPointPos() const;
    glm::vec3 EndPointLocalPos() const;
    glm::vec3 StartPointLocalPos() const;

    /// Moves the room so that its start point lies on stickPosition.
    void PlaceOnPosition(const glm::vec3& stickPosition);
    void ShowSpawnPoint();
    void HideSpawnPoint();
    /// Makes the marker from the template under spawnPoint, at the spawn point's x on the room's base.
    void AddCheckpoint(const std::string& checkpointPrefab);

    /// "" when the template text has a RoomDef with all three points, else "<file>:<line>: <problem>".
    static std::string CheckTemplate(std::string_view text, const std::string& file);
};

} // namespace bottle
