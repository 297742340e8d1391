#pragma once
// HelpPopup: a mode's help window. Closing it leads on to the basic help.
#include "engine/core/Component.h"

namespace blockpuzzle {

class HelpPopup : public engine::Component {
public:
    void OnCloseButtonPressed();
    /// While the gameplay screen exists, its basic help follows.
    void OnDestroy() override;
};

} // namespace blockpuzzle
