#pragma once
// EmailManager: the customer-service e-mail entry; shows the address, is never clicked.
#include "engine/core/Ref.h"
#include "hub/ChannelInfoButton.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace hub {

class EmailManager : public ChannelInfoButton {
public:
    /// The label that shows the address.
    engine::Ref<engine::Text> EmailNum;

    /// Attaches the entry to a scene object at authoring time: logs "邮箱检测器已就绪" and takes the first
    /// label on the object or its children as EmailNum.
    static EmailManager* Attach(engine::GameObject& object);

protected:
    std::string QueryMethod() const override { return "SetEmail"; }
    std::string ReplyMethod() const override { return "setEmail"; }
    void AfterQuery() override;
    void OnShown(const std::string& value) override;
};

} // namespace hub
