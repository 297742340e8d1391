#pragma once
// TouchField: the play field's pointer surface (a clear UI image over the area under the spawn point). A
// press on it is the manager's TouchDown, the release TouchUp; buttons drawn above it keep their presses.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace merge {

class PlumGameManager;

class TouchField : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    /// The manager the presses go to.
    engine::Ref<PlumGameManager> gameManager;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
};

} // namespace merge
