#pragma once
// UIEventList: an event list set on a template: calls of named handlers (UIHandlerTable) on objects of the
// template, run in order. In a prefab: [{"target": "path/in/prefab", "method": "OnPlayClick"}, ...].
#include "engine/core/Ref.h"
#include "engine/data/PrefabField.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace bottle {

struct UIEventCall {
    /// The object whose components are asked for the handler; none: the call is skipped.
    engine::Ref<engine::GameObject> target;
    std::string method;
};

class UIEventList {
public:
    std::vector<UIEventCall> calls;

    /// Runs every call whose target is alive; a target without such a handler is logged as a warning.
    void Invoke() const;
    bool empty() const { return calls.empty(); }
};

/// The prefab field of a UIEventList member.
template <class T> engine::PrefabFieldOf<T> EventListField(UIEventList T::*member);

namespace ui_event_detail {
struct RawCall {
    std::string path;
    std::string method;
    int line = 0;
    std::string what;
};
std::vector<RawCall> ReadCalls(const engine::PrefabValue& value);
UIEventList Resolve(const std::vector<RawCall>& calls, const engine::PrefabLinks& links);
nlohmann::json Write(const UIEventList& list, const engine::PrefabWriteLinks& links);
} // namespace ui_event_detail

template <class T> engine::PrefabFieldOf<T> EventListField(UIEventList T::*member) {
    return engine::PrefabFieldOf<T>(
        [member](const engine::PrefabValue& value) -> engine::PrefabApplier {
            auto calls = ui_event_detail::ReadCalls(value);
            return [member, calls](engine::Component& c, const engine::PrefabLinks& links) {
                static_cast<T&>(c).*member = ui_event_detail::Resolve(calls, links);
            };
        },
        [member](const engine::Component& c, const engine::PrefabWriteLinks& links) {
            return ui_event_detail::Write(static_cast<const T&>(c).*member, links);
        });
}

} // namespace bottle
