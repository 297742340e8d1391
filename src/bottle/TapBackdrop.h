#pragma once
// TapBackdrop: the clear surface under the screens that takes taps: in the main menu a tap starts the game,
// while an attempt runs it kicks the bottle.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace bottle {

class TapBackdrop : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEventData& data) override;
};

} // namespace bottle
