/*
 * Runs lists of named handler calls and converts them to and from prefab data. ReadCalls first
 * collects paths and method names, and Resolve later turns the paths into objects through the
 * links. Invoke then offers each method name to the target's components.
 */
#include "bottle/ui/UIEventList.h"

#include "bottle/ui/UIHandlerTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace bottle {

void UIEventList::Invoke() const {
    // A copy: a handler may change the list's owner.
    const std::vector<UIEventCall> now = calls;
    for (const UIEventCall& call : now) {
        engine::GameObject* target = call.target.Get();
        if (target == nullptr) {
            continue;
        }
        bool called = false;
        for (const auto& component : target->components()) {
            if (auto* table = dynamic_cast<UIHandlerTable*>(component.get())) {
                // CallHandler stands before the || so that it runs for each handler table on the
                // object, even after one has already answered.
                called = table->CallHandler(call.method) || called;
            }
        }
        if (!called) {
            engine::Log::Warning("[UIEventList] {} has no handler {}", target->name(), call.method);
        }
    }
}

namespace ui_event_detail {

std::vector<RawCall> ReadCalls(const engine::PrefabValue& value) {
    std::vector<RawCall> out;
    for (const engine::PrefabValue& element : value.Elements()) {
        element.RequireObjectOf({"target", "method"});
        RawCall call;
        // The line and description are kept for Resolve, which no longer has the prefab element.
        call.line = element.line();
        call.what = element.what();
        call.path = element.Member("target", "target of " + element.what()).AsString();
        element.RequirePath(call.path);
        call.method = element.Member("method", "method of " + element.what()).AsString();
        out.push_back(std::move(call));
    }
    return out;
}

UIEventList Resolve(const std::vector<RawCall>& calls, const engine::PrefabLinks& links) {
    UIEventList list;
    for (const RawCall& call : calls) {
        engine::GameObject* target = engine::PrefabField::ResolveReference<engine::GameObject>(
            links.Find(call.path), call.path, call.line, call.what);
        list.calls.push_back({target, call.method});
    }
    return list;
}

nlohmann::json Write(const UIEventList& list, const engine::PrefabWriteLinks& links) {
    nlohmann::json out = nlohmann::json::array();
    for (const UIEventCall& call : list.calls) {
        // Each inner pair starts with a string, so nlohmann::json builds an object with two keys
        // here, not nested arrays.
        out.push_back(
            {{"target", engine::PrefabField::WriteReference<engine::GameObject>(call.target.Get(), links)},
             {"method", call.method}});
    }
    return out;
}

} // namespace ui_event_detail

} // namespace bottle
