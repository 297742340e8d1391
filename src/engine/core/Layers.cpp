/*
 * Maps 32 layer slots to names and back, and turns names into bit masks. Everything works on one
 * shared table that starts with the built-in names and can be changed by Define or restored by
 * Reset.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, 32> BuiltIn() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}
std::array<std::string, 32>& Table() {
    static std::array<std::string, 32> table = BuiltIn();
    return table;
}
} // namespace

void Layers::Define(int layer, std::string name) {
    // An index outside the table is ignored silently.
    if (layer >= 0 && layer < 32) {
        Table()[static_cast<std::size_t>(layer)] = std::move(name);
    }
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) {
        return -1;
    }
    const auto& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return (layer >= 0 && layer < 32) ? Table()[static_cast<std::size_t>(layer)] : std::string();
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            // With the built-in table, "Default" and "UI" give bits 0 and 5, so the mask is 1 + 32
            // = 33.
            mask |= 1u << static_cast<unsigned>(layer);
        }
    }
    return mask;
}

void Layers::Reset() {
    Table() = BuiltIn();
}

} // namespace engine
