#include "hub/EmailManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/ChannelSettings.h"

namespace hub {

EmailManager* EmailManager::Attach(engine::GameObject& object) {
    auto* manager = object.AddComponent<EmailManager>();
    engine::Log::Info("邮箱检测器已就绪");
    if (!manager->EmailNum) {
        manager->EmailNum = object.GetComponentInChildren<engine::Text>(true);
    }
    return manager;
}

void EmailManager::AfterQuery() {
    // The address is shown, not clicked.
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->SetEnabled(false);
    }
}

void EmailManager::OnShown(const std::string& value) {
    // The reply is shown as plain text only: it is never used as a path, a command or markup.
    if (engine::Text* label = EmailNum.Get()) {
        label->SetText("客服邮箱：" + value + "@" + ChannelSettings::SupportMailDomain());
    }
}

} // namespace hub
