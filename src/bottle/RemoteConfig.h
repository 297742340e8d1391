#pragma once
// RemoteConfig: the holder of remote-configuration defaults. It fetches nothing and nothing reads it yet;
// on its first frame it records the one default the game defines, "int_ad_delay" = 25.
#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

#include <map>
#include <string>
#include <variant>

namespace bottle {

class RemoteConfig : public engine::Component {
public:
    /// A default value: a switch, a whole number, a real number or a text.
    using Value = std::variant<bool, int, double, std::string>;

    /// The holder of the loaded scene, or nullptr.
    static RemoteConfig* Instance() { return instance_.Get(); }

    /// The defaults by key.
    std::map<std::string, Value> defaults;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::SceneInstance<RemoteConfig> instance_{engine::EInstancePolicy::LastWins};
};

} // namespace bottle
