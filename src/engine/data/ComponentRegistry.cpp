/*
 * Keeps the component types a prefab can name in two maps, one by name and one by C++ type. The
 * Register templates build a ComponentType and pass it to Add, which stores the same shared object
 * in both maps. Lookups hand out shared pointers, so an entry obtained earlier stays usable after
 * it is replaced or removed.
 */
#include "engine/data/ComponentRegistry.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace engine {

namespace {
struct RegistryState {
    std::map<std::string, std::shared_ptr<const ComponentType>, std::less<>> byName;
    std::unordered_map<std::type_index, std::shared_ptr<const ComponentType>> byType;
};
// Built on the first call, so a registration made during static initialisation of another source
// file finds the maps ready.
RegistryState& Registry() {
    static RegistryState state;
    return state;
}

/// Edits (insert, delete, replace) that turn a into b, ignoring case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the edit table is enough: before its update row[j] still describes one character
    // fewer of a, and diagonal keeps the old left neighbour, already overwritten. "Buton" to
    // "Button" gives 1, a single insert.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}
} // namespace

const PrefabFieldEntry* ComponentType::Field(std::string_view field) const {
    auto it = std::find_if(fields.begin(), fields.end(),
                           [&](const PrefabFieldEntry& f) { return f.name == field; });
    return it == fields.end() ? nullptr : &*it;
}

std::string ComponentType::FieldList() const {
    std::string out;
    for (const auto& field : fields) {
        out += (out.empty() ? "" : ", ") + field.name;
    }
    return out;
}

void ComponentRegistry::Add(std::shared_ptr<ComponentType> type) {
    auto& registry = Registry();
    if (auto old = registry.byName.find(type->name); old != registry.byName.end()) {
        registry.byType.erase(old->second->type);
    }
    registry.byType[type->type] = type;
    std::string name = type->name;
    registry.byName[std::move(name)] = std::move(type);
}

std::shared_ptr<const ComponentType> ComponentRegistry::Find(std::string_view typeName) {
    auto it = Registry().byName.find(typeName);
    return it == Registry().byName.end() ? nullptr : it->second;
}

std::shared_ptr<const ComponentType> ComponentRegistry::FindByType(std::type_index type) {
    auto it = Registry().byType.find(type);
    return it == Registry().byType.end() ? nullptr : it->second;
}

bool ComponentRegistry::Unregister(std::string_view typeName) {
    auto& registry = Registry();
    auto it = registry.byName.find(typeName);
    if (it == registry.byName.end()) {
        return false;
    }
    // The C++ type may have been registered again under another name: after T goes in as "A" and
    // then "B", byType holds B's entry, which removing "A" must leave alone.
    if (auto byType = registry.byType.find(it->second->type);
        byType != registry.byType.end() && byType->second == it->second) {
        registry.byType.erase(byType);
    }
    registry.byName.erase(it);
    return true;
}

std::vector<std::string> ComponentRegistry::TypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Registry().byName) {
        names.push_back(name);
    }
    return names;
}

std::string ComponentRegistry::Closest(std::string_view name) {
    std::string best;
    // A 12-letter name gives max(2, 4) + 1 = 5, so at most 4 edits pass.
    std::size_t bestDistance =
        std::max<std::size_t>(2, name.size() / 3) + 1; // more edits than this: no match
    for (const auto& [candidate, type] : Registry().byName) {
        // The strict comparison keeps the alphabetically first candidate on a tie.
        if (const std::size_t d = EditDistance(name, candidate); d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace engine
