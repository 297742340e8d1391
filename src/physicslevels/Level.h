#pragma once
// Level: the root component of every level template. It says what kind of level this is, where the camera
// stands while it is shown and how much of the world it sees, and the title shown above it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Transform;
}

namespace physicslevels {

/// The kind of a level; it only changes which sounds a win plays.
enum class LevelEnum { Eat = 0, Water = 1 };

class Level : public engine::Component {
public:
    /// Kind of level.
    LevelEnum LeveEnum = LevelEnum::Eat;
    /// Where the camera stands (x and y) while this level is shown; empty keeps the camera where it is.
    engine::Ref<engine::Transform> CamPos;
    /// Half the visible height in world units on the reference 9:16 screen.
    int CameSize = 10;
    /// The title, in the app's language (a template gives it per language).
    std::string LeveName;
};

} // namespace physicslevels
