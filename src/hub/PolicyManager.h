/*
 * Feeds ClickableInfoButton its three method names by overriding its virtual getters; the query
 * and reply names differ only in the case of their first letter.
 */
#pragma once
// PolicyManager: the privacy-policy entry of the hub.
#include "hub/ClickableInfoButton.h"

namespace engine {
class GameObject;
}

namespace hub {

class PolicyManager : public ClickableInfoButton {
public:
    static PolicyManager* Attach(engine::GameObject& object);
    void Policy() { ShowAD("Policy"); }

protected:
    std::string QueryMethod() const override { return "SetPolicy"; }
    std::string ReplyMethod() const override { return "setPolicy"; }
    std::string ClickMethod() const override { return "Policy"; }
};

} // namespace hub
