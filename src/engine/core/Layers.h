#pragma once
// Layers: the project-wide table of the 32 named layers, plus layer masks.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    /// Names a layer slot (0 to 31); the project's table is defined at start-up.
    static void Define(int layer, std::string name);
    /// The layer index of a name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or "" for an unnamed or out-of-range slot.
    static std::string LayerToName(int layer);
    /// A mask with the bits of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// Restores the built-in table: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static void Reset();
};

} // namespace engine
