/*
 * Queries the host on each enable and lets the reply decide whether the entry stays visible. Awake
 * registers the reply method before OnEnable sends the query, so even an immediate answer finds
 * its handler.
 */
#include "hub/ChannelInfoButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"

namespace hub {

void ChannelInfoButton::ShowAD(const std::string& ADName, const std::string& GameObjectName,
                               const std::string& Method, const std::string& Value) {
    engine::HostBridge::Current().Call(ADName, GameObjectName, Method, Value);
}

void ChannelInfoButton::ShowAD(const std::string& ADName) {
    engine::HostBridge::Current().Call(ADName);
}

void ChannelInfoButton::Awake() {
    RegisterMessage(ReplyMethod(), [this](const std::string& value) { OnReply(value); });
}

void ChannelInfoButton::OnEnable() {
    ShowAD(QueryMethod(), gameObject().name(), ReplyMethod(), TestValue);
    AfterQuery();
}

void ChannelInfoButton::OnReply(const std::string& value) {
    if (value == "-1") {
        engine::Log::Info("隐藏" + gameObject().name());
        // Not final: enabling the object again sends a new query.
        gameObject().SetActive(false);
        return;
    }
    OnShown(value);
}

} // namespace hub
