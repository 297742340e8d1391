#pragma once
// GameNameReplacer: writes the application's product name into a label: when it is created, every
// occurrence of `parameter` in the target's text becomes the product name.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace bottle {

class GameNameReplacer : public engine::Component {
public:
    engine::Ref<engine::Text> target;
    /// The placeholder; empty: the label is left alone.
    std::string parameter;

    /// text with every occurrence of parameter replaced by name.
    static std::string Replace(std::string text, const std::string& parameter, const std::string& name);

    void Awake() override;
};

} // namespace bottle
