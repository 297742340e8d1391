/*
 * Turns a resource folder into the list of playable levels. Load walks the folder's entries, reads
 * each template and hands it to Check, which searches the object tree for the components and tags
 * a level needs and answers with a problem text or an empty string. The tests look at the
 * template's nodes and build no instance, so a refused level is dropped before play.
 */
#include "physicslevels/LevelPack.h"

#include "engine/core/Log.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"

#include <fmt/format.h>

#include <array>
#include <functional>

namespace physicslevels {

namespace {

// Spelled as in RegisterGoals, because HasComponent compares registered type names. A level whose
// sole goal is a component not listed here is refused.
constexpr std::array<std::string_view, 4> GOALS{"FoodTrigger", "LevelCandy", "LevelClearTriggerCount",
                                                "LevelWaterTrigger"};

bool HasComponent(const engine::Prefab::Node& node, std::string_view type) {
    for (const auto& component : node.components) {
        if (component.type && component.type->name == type) {
            return true;
        }
    }
    return false;
}

/// True when some object of the tree satisfies the test.
bool AnyNode(const engine::Prefab::Node& node, const std::function<bool(const engine::Prefab::Node&)>& test) {
    if (test(node)) {
        return true;
    }
    // Depth first, ending at the first match; a node without children simply answers for itself.
    for (const auto& child : node.children) {
        if (AnyNode(child, test)) {
            return true;
        }
    }
    return false;
}

} // namespace

// The first failed test is the one returned, so a level with no goal and no drain is reported for
// the goal alone.
std::string LevelPack::Check(const engine::Prefab& level) {
    const engine::Prefab::Node& root = level.root();
    // The reader keeps no line per object; the root object opens the file.
    if (!HasComponent(root, "Level")) {
        return fmt::format("{}:1: the root object '{}' has no Level component; a level template starts with "
                           "one",
                           level.file(), root.name);
    }
    const bool hasGoal = AnyNode(root, [](const engine::Prefab::Node& node) {
        for (std::string_view goal : GOALS) {
            if (HasComponent(node, goal)) {
                return true;
            }
        }
        return false;
    });
    if (!hasGoal) {
        return fmt::format(
            "{}:1: level '{}' has no goal; add a FoodTrigger, LevelCandy, LevelClearTriggerCount "
            "or LevelWaterTrigger",
            level.file(), root.name);
    }
    const bool pours =
        AnyNode(root, [](const engine::Prefab::Node& n) { return HasComponent(n, "LevelWater"); });
    // One tagged object anywhere in the tree is enough, however many sources pour; a level without
    // LevelWater needs none.
    const bool drains = AnyNode(root, [](const engine::Prefab::Node& n) { return n.tag == "CleaWater"; });
    if (pours && !drains) {
        return fmt::format(
            "{}:1: level '{}' pours water but has no drain; add a trigger tagged \"CleaWater\" "
            "where stray drops end",
            level.file(), root.name);
    }
    return "";
}

std::vector<std::shared_ptr<const engine::Prefab>> LevelPack::Load(std::string_view folder) {
    std::vector<std::shared_ptr<const engine::Prefab>> levels;
    for (const engine::ResourceEntry& entry : engine::Resources::LoadAll(folder)) {
        if (!entry.isTemplate) {
            continue;
        }
        // A malformed file has been reported by the reader with its line.
        std::shared_ptr<const engine::Prefab> prefab = engine::Resources::LoadPrefab(entry.path);
        // Must come before Check, which takes the template by reference.
        if (!prefab) {
            engine::Log::Error("[GameManager] level '{}' left out of the pack", entry.path);
            continue;
        }
        if (std::string problem = Check(*prefab); !problem.empty()) {
            engine::Log::Error("[GameManager] {}", problem);
            continue;
        }
        levels.push_back(std::move(prefab));
    }
    return levels;
}

} // namespace physicslevels
