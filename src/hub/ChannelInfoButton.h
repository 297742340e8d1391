#pragma once
// ChannelInfoButton: the common part of the four channel entries. Each time its object is enabled it asks
// the host whether to show the entry (query method, reply method, test value); a reply of "-1" hides it.
#include "engine/core/Component.h"

#include <string>

namespace hub {

class ChannelInfoButton : public engine::Component {
public:
    /// Passed to the host with every query; "-1" by default.
    std::string TestValue = "-1";

    void Awake() override;
    void OnEnable() override;

    /// The host's answer to the query (also reached by the reply message).
    void OnReply(const std::string& value);

    /// Query form: calls the Java method ADName with three strings. Nothing is logged.
    static void ShowAD(const std::string& ADName, const std::string& GameObjectName,
                       const std::string& Method, const std::string& Value);
    /// Command form: calls the Java method ADName with no argument.
    static void ShowAD(const std::string& ADName);

protected:
    /// "SetEmail", "setEmail"… for this entry.
    virtual std::string QueryMethod() const = 0;
    virtual std::string ReplyMethod() const = 0;
    /// Runs after the query on every enable.
    virtual void AfterQuery() {}
    /// Runs for an answer other than "-1".
    virtual void OnShown(const std::string& /*value*/) {}
};

} // namespace hub
