/*
 * Records calls in order and shows each one to listeners before failing the methods marked for it;
 * replies are queued on MessageQueue.
 */
#include "engine/host/ScriptedHost.h"

#include "engine/core/MessageQueue.h"

namespace engine {

void ScriptedHost::Invoke(const std::string& method, const std::vector<std::string>& args) {
    // Recorded first, so a call that goes on to throw still counts in CountOf.
    calls_.push_back({method, args});
    called_.Invoke(calls_.back());
    if (failing_.count(method) != 0) {
        throw HostError("host method '" + method + "' failed");
    }
}

void ScriptedHost::Reply(const std::string& objectName, const std::string& method, const std::string& arg) {
    MessageQueue::Post(objectName, method, arg);
}

std::size_t ScriptedHost::CountOf(const std::string& method) const {
    std::size_t n = 0;
    for (const auto& call : calls_) {
        n += call.method == method ? 1 : 0;
    }
    return n;
}

} // namespace engine
