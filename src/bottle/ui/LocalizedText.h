#pragma once
// LocalizedText: sets the Text on its object, when it is created, to the bottle game's text of `key` in
// the app's language (assets/bottle/strings). The template lists the Text first.
#include "engine/core/Component.h"

#include <string>

namespace bottle {

class LocalizedText : public engine::Component {
public:
    std::string key;

    void Awake() override;
};

} // namespace bottle
