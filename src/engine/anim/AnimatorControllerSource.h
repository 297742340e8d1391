#pragma once
// AnimatorControllerSource: where controller texts come from, by resource path. By default it is the
// text asset of that path (Resources::LoadText, so "anim/Popup" reads assets/anim/Popup.json); tests may
// install their own reader to keep a controller inline.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class AnimatorControllerSource {
public:
    using Reader = std::function<std::optional<std::string>(const std::string& resourcePath)>;

    /// The controller text at a resource path, or none when there is no such resource.
    static std::optional<std::string> Read(const std::string& resourcePath);
    /// Replaces the reader; an empty function restores the default.
    static void SetReader(Reader reader);
};

} // namespace engine
