/*
 * Claims the shared instance while it exists and stores one integer default on Start.
 */
#include "bottle/RemoteConfig.h"

namespace bottle {

void RemoteConfig::Awake() {
    instance_.Claim(*this);
}

void RemoteConfig::Start() {
    defaults["int_ad_delay"] = 25;
}

void RemoteConfig::OnDestroy() {
    instance_.Release(*this);
}

} // namespace bottle
