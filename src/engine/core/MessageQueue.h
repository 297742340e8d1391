#pragma once
// MessageQueue: messages from the host to named objects. Posting is thread-safe (the host calls from its
// own thread); delivery happens on the main thread at the start of the next frame.
#include "engine/core/Event.h"
#include "engine/core/Sink.h"

#include <string>

namespace engine {

struct HostMessage {
    std::string objectName;
    std::string method;
    std::string arg;
};

class MessageQueue {
public:
    /// Queues a message; safe from any thread.
    static void Post(std::string objectName, std::string method, std::string arg);
    /// Delivers every queued message to the handlers of the first active object with that name.
    /// An unknown object or method is logged as a warning and the message is dropped.
    static void DeliverPending();
    /// Raised on the main thread for each message as it is delivered (the trace writer listens).
    static Sink<const HostMessage&> Delivered();
    /// Drops every Delivered subscriber, owned or not (the engine's reset).
    static void ClearEvents();
    static std::size_t PendingCount();
    static void Clear();
};

/// Sends a message to the object named objectName; thread-safe, delivered next frame.
inline void SendMessage(std::string objectName, std::string method, std::string arg) {
    MessageQueue::Post(std::move(objectName), std::move(method), std::move(arg));
}

} // namespace engine
