/*
 * Keeps named callbacks in a vector and finds them by exact name with a linear search; AddHandler
 * replaces on a match, so a name never occurs twice.
 */
#include "bottle/ui/UIHandlerTable.h"

namespace bottle {

bool UIHandlerTable::CallHandler(std::string_view name) {
    for (const auto& [n, handler] : handlers_) {
        if (n == name) {
            // A copy: the handler may replace handlers of this table.
            const std::function<void()> call = handler;
            call();
            // The loop must end here: the handler may have grown handlers_, which invalidates its
            // iterators.
            return true;
        }
    }
    return false;
}

bool UIHandlerTable::HasHandler(std::string_view name) const {
    for (const auto& entry : handlers_) {
        if (entry.first == name) {
            return true;
        }
    }
    return false;
}

void UIHandlerTable::AddHandler(std::string name, std::function<void()> handler) {
    for (auto& entry : handlers_) {
        if (entry.first == name) {
            entry.second = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(std::move(name), std::move(handler));
}

} // namespace bottle
