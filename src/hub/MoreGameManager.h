/*
 * Supplies the method names for this entry and leaves the handling to its base classes.
 */
#pragma once
// MoreGameManager: the more games entry of the hub.
#include "hub/ClickableInfoButton.h"

namespace engine {
class GameObject;
}

namespace hub {

class MoreGameManager : public ClickableInfoButton {
public:
    static MoreGameManager* Attach(engine::GameObject& object);
    void MoreGame() { ShowAD("MoreGame"); }

protected:
    // Query and reply names differ just in the first letter's case.
    std::string QueryMethod() const override { return "SetMoreGame"; }
    std::string ReplyMethod() const override { return "setMoreGame"; }
    std::string ClickMethod() const override { return "MoreGame"; }
};

} // namespace hub
