#pragma once
// ChannelSettings: values of the channel build that are not in the code of the games.
#include <string>

namespace hub {

struct ChannelSettings {
    /// The support mailbox's domain, shown after the at sign. MINIBOX_SUPPORT_MAIL_DOMAIN overrides it.
    static std::string SupportMailDomain();
};

} // namespace hub
