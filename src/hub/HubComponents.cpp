#include "hub/HubComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "hub/BGManager.h"
#include "hub/EmailManager.h"
#include "hub/Loading.h"
#include "hub/MoreGameManager.h"
#include "hub/PolicyManager.h"
#include "hub/ZhuxiaoManager.h"

namespace hub {

void RegisterHubComponents() {
    using namespace engine::PrefabField;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BGManager>("BGManager", {{"tileSize", Float(&BGManager::tileSize)}});
    ComponentRegistry::Register<Loading>("Loading");
    ComponentRegistry::Register<EmailManager>("EmailManager",
                                              {
                                                  {"TestValue", String(&ChannelInfoButton::TestValue)},
                                                  {"EmailNum", Reference(&EmailManager::EmailNum)},
                                              });
    ComponentRegistry::Register<MoreGameManager>("MoreGameManager",
                                                 {{"TestValue", String(&ChannelInfoButton::TestValue)}});
    ComponentRegistry::Register<PolicyManager>("PolicyManager",
                                               {{"TestValue", String(&ChannelInfoButton::TestValue)}});
    ComponentRegistry::Register<ZhuxiaoManager>("ZhuxiaoManager",
                                                {{"TestValue", String(&ChannelInfoButton::TestValue)}});
}

} // namespace hub
