#pragma once
// VipReminderScreen: a reminder of the VIP offer. Nothing in the game opens it; its close button goes back.
#include "bottle/ui/WindowUI.h"

namespace bottle {

class VipReminderScreen : public WindowUI {
public:
    VipReminderScreen() {
        AddHandler("OnCloseBtnClick", [this] { OnCloseBtnClick(); });
    }

    void OnCloseBtnClick() { GoBack(); }
};

} // namespace bottle
