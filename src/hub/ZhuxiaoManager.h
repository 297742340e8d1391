/*
 * Overrides the getters through which ClickableInfoButton learns its three method names; as the
 * query and reply names differ only in their first letter's case, comparisons must respect case.
 */
#pragma once
// ZhuxiaoManager: the account-cancellation entry of the hub.
#include "hub/ClickableInfoButton.h"

namespace engine {
class GameObject;
}

namespace hub {

class ZhuxiaoManager : public ClickableInfoButton {
public:
    static ZhuxiaoManager* Attach(engine::GameObject& object);
    void Zhuxiao() { ShowAD("Zhuxiao"); }

protected:
    std::string QueryMethod() const override { return "SetZhuxiao"; }
    std::string ReplyMethod() const override { return "setZhuxiao"; }
    std::string ClickMethod() const override { return "Zhuxiao"; }
};

} // namespace hub
