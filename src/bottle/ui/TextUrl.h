#pragma once
// TextUrl: a label that is a web address: a click on it opens its text in the browser. Only http and https
// addresses are opened; anything else (a file path, a custom scheme, a script) is logged and ignored, so a
// label's text can never start another program.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

#include <string_view>

namespace bottle {

class TextUrl : public engine::Component, public engine::IPointerClickHandler {
public:
    /// True for an address that starts with "http://" or "https://" (any letter case) and has more after it.
    static bool IsWebAddress(std::string_view text);

    void OnPointerClick(const engine::PointerEventData& data) override;
};

} // namespace bottle
