#pragma once
// LevelPack: the level list, read from a resource folder of level templates ordered by file name. A
// template is taken only when it reads (a malformed file, an unknown component or field is reported by the
// prefab reader with its file and line), its root carries a Level, it holds a goal (a food, candy, reach or
// water goal), and every water source in it drains somewhere (an object tagged "CleaWater"). A refused
// template is reported with its file and line and left out; the pack goes on with the rest, in order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Prefab;
}

namespace physicslevels {

class LevelPack {
public:
    /// The folder the scene reads.
    static constexpr const char* FOLDER = "levels";

    /// Every accepted template of the folder, in file-name order; refusals go to the error log.
    static std::vector<std::shared_ptr<const engine::Prefab>> Load(std::string_view folder = FOLDER);
    /// Empty when the template may be played, else the reason "<file>:<line>: <problem>".
    static std::string Check(const engine::Prefab& level);
};

} // namespace physicslevels
