/*
 * Queues messages from the host and delivers them to components of a named game object when the
 * frame asks for it. Post fills the queue under a lock; DeliverPending takes the whole batch out
 * and handles it in posting order with the lock released. The target is looked up at delivery, so
 * it need not exist when the message is posted.
 */
#include "engine/core/MessageQueue.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct QueueState {
    std::mutex mutex;
    std::vector<HostMessage> queue;
    // Set under the lock whenever queue is not empty: the frame's look at an empty queue takes no lock.
    // A message posted while the frame looks is seen by the next frame.
    std::atomic<bool> pending{false};
    Event<const HostMessage&> delivered;
};
QueueState& MessageQueueStatics() {
    static QueueState state;
    return state;
}

void Deliver(const HostMessage& message) {
    GameObject* target = GameObject::Find(message.objectName);
    if (target == nullptr) {
        Log::Warning("SendMessage: no active object named '{}' for '{}'; the host must name an active object "
                     "exactly (name or slash path), so check the name the game passes to the host",
                     message.objectName, message.method);
        return;
    }
    // Listeners hear the message once a target is found, before its components do and whether or
    // not one of them handles it.
    MessageQueueStatics().delivered.Invoke(message);
    // Handlers may add or destroy components, so the loop below works from a separate list of Refs
    // and checks each one just before use.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->components()) {
        receivers.emplace_back(c.get());
    }
    bool handled = false;
    for (auto& ref : receivers) {
        if (Component* c = ref.Get()) {
            // The call stands left of the "or" so that every live component gets the message; the
            // other way round, the first handler would end the calls.
            handled = c->ReceiveMessage(message.method, message.arg) || handled;
        }
    }
    if (!handled) {
        Log::Warning("SendMessage: '{}' has no receiver for '{}'; a component on it must call "
                     "RegisterMessage(\"{}\", handler) before it arrives (in Awake)",
                     message.objectName, message.method, message.method);
    }
}
} // namespace

void MessageQueue::Post(std::string objectName, std::string method, std::string arg) {
    std::lock_guard lock(MessageQueueStatics().mutex);
    MessageQueueStatics().queue.push_back({std::move(objectName), std::move(method), std::move(arg)});
    MessageQueueStatics().pending.store(true, std::memory_order_release);
}

void MessageQueue::DeliverPending() {
    QueueState& state = MessageQueueStatics();
    if (!state.pending.load(std::memory_order_acquire)) {
        return; // the usual frame: nothing posted
    }
    std::vector<HostMessage> batch;
    {
        std::lock_guard lock(state.mutex);
        // Swapping leaves an empty queue behind, so a message posted by a handler waits for the
        // next DeliverPending.
        batch.swap(state.queue);
        // Cleared under the same lock as the swap; otherwise a Post in between could have its flag
        // wiped and its message left waiting.
        state.pending.store(false, std::memory_order_relaxed);
    }
    for (const auto& message : batch) {
        Deliver(message);
    }
}

Sink<const HostMessage&> MessageQueue::Delivered() {
    return MessageQueueStatics().delivered;
}

// Drops the listeners only; queued messages stay until delivered or removed by Clear.
void MessageQueue::ClearEvents() {
    MessageQueueStatics().delivered.Clear();
}

// Messages already taken into a batch are no longer counted.
std::size_t MessageQueue::PendingCount() {
    std::lock_guard lock(MessageQueueStatics().mutex);
    return MessageQueueStatics().queue.size();
}

void MessageQueue::Clear() {
    std::lock_guard lock(MessageQueueStatics().mutex);
    MessageQueueStatics().queue.clear();
    MessageQueueStatics().pending.store(false, std::memory_order_relaxed);
}

} // namespace engine
