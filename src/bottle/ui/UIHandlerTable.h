#pragma once
// UIHandlerTable: the named handlers a screen component offers to its template, so a button or an event
// list of the template can call "OnPlayClick" on it. Handlers are added in the constructor and live as long
// as the component.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bottle {

class UIHandlerTable {
public:
    virtual ~UIHandlerTable() = default;

    /// Runs the handler of that name; false when there is none.
    bool CallHandler(std::string_view name);
    bool HasHandler(std::string_view name) const;

protected:
    /// Adds (or replaces) a handler.
    void AddHandler(std::string name, std::function<void()> handler);

private:
    std::vector<std::pair<std::string, std::function<void()>>> handlers_;
};

} // namespace bottle
