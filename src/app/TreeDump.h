#pragma once
// TreeDump: the loaded scenes' object trees as JSON, for the trace's "tree" events. Each object gives its
// name, its own active flag, its text when a text provider knows one, and its children in sibling order.
// The UI toolkit registers a provider for its Text component; until then only registered providers speak.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace app {

class TreeDump {
public:
    using TextProvider = std::function<std::optional<std::string>(const engine::GameObject&)>;
    using ProviderId = std::uint32_t;

    /// Adds a provider of an object's text; providers are asked in the order added, first answer wins.
    static ProviderId AddTextProvider(TextProvider provider);
    static void RemoveTextProvider(ProviderId id);
    /// The object's text, when a provider knows one.
    static std::optional<std::string> TextOf(const engine::GameObject& object);

    /// [{"scene": NAME, "index": I, "objects": [{"name", "active", "text"?, "children": [...]}...]}...]:
    /// the active scene first, then the persistent one when it has objects. Destroyed objects are left out.
    static nlohmann::ordered_json Capture();
};

} // namespace app
