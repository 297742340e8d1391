#pragma once
// QuitconfirmGame: "quit the game?" — stay, or quit the application.
#include "engine/core/Component.h"

namespace blockpuzzle {

class QuitconfirmGame : public engine::Component {
public:
    void OnStayButtonPressed();
    void OnQuitButtonPressed();
};

} // namespace blockpuzzle
