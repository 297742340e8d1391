#pragma once
// LayerRules: which library layer may include which. Engine libraries stand in a fixed order and include
// only lower ones; games include the engine and the shared game libraries below them, never each other;
// the app stands on everything.
#include <optional>
#include <string_view>

namespace layercheck {

class LayerRules {
public:
    /// True when layer names a library layer the rules know ("engine_ui", "hub", "app", …).
    static bool IsKnown(std::string_view layer);
    /// The rule an include from layer `from` into layer `to` breaks, or none when it is allowed. A layer
    /// may always include itself (a test program and the library it tests share a layer).
    static std::optional<std::string_view> BrokenRule(std::string_view from, std::string_view to);
};

} // namespace layercheck
