/*
 * Reads the mail domain from the environment, treating an empty value like an unset one.
 */
#include "hub/ChannelSettings.h"

#include <cstdlib>

namespace hub {

std::string ChannelSettings::SupportMailDomain() {
    const char* domain = std::getenv("MINIBOX_SUPPORT_MAIL_DOMAIN");
    return (domain != nullptr && *domain != '\0') ? domain : "minibox.games";
}

} // namespace hub
