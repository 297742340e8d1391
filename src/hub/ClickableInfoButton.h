#pragma once
// ClickableInfoButton: an entry whose click hands over to a host page. The click handler is attached the
// first time the object is enabled, and only then, however often it is enabled again.
#include "hub/ChannelInfoButton.h"

namespace hub {

class ClickableInfoButton : public ChannelInfoButton {
public:
    /// True once the click handler is attached.
    bool FirstEnable = false;

protected:
    /// The host method the click calls ("MoreGame"…).
    virtual std::string ClickMethod() const = 0;
    void AfterQuery() override;
};

} // namespace hub
