/*
 * Ties component classes and their settable members to the string names that templates use, so a
 * component can be created and filled from data. Each field entry pairs a name with a member
 * pointer wrapped for its value kind: Float, Int, String or Reference. The strings are the
 * contract with the data: a C++ member can be renamed freely while its string stays, but a changed
 * string no longer matches the templates that use it.
 */
#include "hub/HubComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "hub/BGManager.h"
#include "hub/BackKeyToHub.h"
#include "hub/EmailManager.h"
#include "hub/HubBackKey.h"
#include "hub/Loading.h"
#include "hub/MoreGameManager.h"
#include "hub/PillFit.h"
#include "hub/PolicyManager.h"
#include "hub/QuitAppWindow.h"
#include "hub/ZhuxiaoManager.h"

namespace hub {

void RegisterHubComponents() {
    using namespace engine::PrefabField;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BGManager>("BGManager", {{"tileSize", Float(&BGManager::tileSize)}});
    // Registered without a field list, so a template can place it but sets no field on it.
    ComponentRegistry::Register<Loading>("Loading");
    ComponentRegistry::Register<HubBackKey>("HubBackKey",
                                            {{"quitWindow", Reference(&HubBackKey::quitWindow)}});
    ComponentRegistry::Register<QuitAppWindow>("QuitAppWindow");
    ComponentRegistry::Register<BackKeyToHub>("BackKeyToHub");
    // The private designFontSize_ is not listed, because Start takes it from the label's own font
    // size.
    ComponentRegistry::Register<PillFit>("PillFit", {
                                                        {"label", Reference(&PillFit::label)},
                                                        {"padding", Float(&PillFit::padding)},
                                                        {"minWidth", Float(&PillFit::minWidth)},
                                                        {"maxWidth", Float(&PillFit::maxWidth)},
                                                        {"minFontSize", Int(&PillFit::minFontSize)},
                                                    });
    // TestValue belongs to the base ChannelInfoButton, and each of the four channel entries lists
    // it again through the base's member pointer.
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
