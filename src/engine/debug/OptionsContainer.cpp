/*
 * Puts a game's typed getters and setters behind one variant type, so that a user interface can
 * list and edit them alike. The Add methods wrap the typed callbacks, and Set looks a property up
 * by name and passes the value through Normalise, so the wrapped setter receives the type it
 * unpacks. Groups and the Find methods return pointers into the container's own vectors, which
 * adding another entry can invalidate.
 */
#include "engine/debug/OptionsContainer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Gives every alternative one numeric form: true becomes 1 and false 0. Whole numbers beyond 2^24
// may be rounded, so 16777217 becomes 16777216.
float AsFloat(OptionValue value) {
    return std::visit([](auto v) { return static_cast<float>(v); }, value);
}

} // namespace

void OptionsContainer::AddFloat(std::string name, std::string category, std::string displayName, float min,
                                float max, std::function<float()> get, std::function<void(float)> set) {
    OptionProperty p{
        std::move(name), std::move(category), std::move(displayName), EOptionKind::Float, min, max, nullptr,
        nullptr};
    p.get = [get = std::move(get)] { return OptionValue(get()); };
    // std::get throws std::bad_variant_access when the variant holds another type. Set prevents
    // that by normalising first; code that calls a property's set directly must pass a float
    // itself.
    p.set = [set = std::move(set)](OptionValue v) { set(std::get<float>(v)); };
    properties_.push_back(std::move(p));
}

void OptionsContainer::AddInt(std::string name, std::string category, std::string displayName, int min,
                              int max, std::function<int()> get, std::function<void(int)> set) {
    OptionProperty p{std::move(name),
                     std::move(category),
                     std::move(displayName),
                     EOptionKind::Int,
                     static_cast<float>(min),
                     static_cast<float>(max),
                     nullptr,
                     nullptr};
    p.get = [get = std::move(get)] { return OptionValue(get()); };
    // The same rule as for floats: the value must already hold an int, even if a float would
    // represent the same number.
    p.set = [set = std::move(set)](OptionValue v) { set(std::get<int>(v)); };
    properties_.push_back(std::move(p));
}

void OptionsContainer::AddBool(std::string name, std::string category, std::string displayName,
                               std::function<bool()> get, std::function<void(bool)> set) {
    OptionProperty p{
        std::move(name), std::move(category), std::move(displayName), EOptionKind::Bool, 0.0f, 1.0f, nullptr,
        nullptr};
    p.get = [get = std::move(get)] { return OptionValue(get()); };
    p.set = [set = std::move(set)](OptionValue v) { set(std::get<bool>(v)); };
    properties_.push_back(std::move(p));
}

void OptionsContainer::AddAction(std::string name, std::string category, std::string displayName,
                                 std::function<void()> run) {
    actions_.push_back({std::move(name), std::move(category), std::move(displayName), std::move(run)});
}

std::vector<OptionGroup> OptionsContainer::Groups() const {
    std::vector<OptionGroup> groups;
    // Finds the category's group or appends one. The explicit reference return type matters, since
    // a copy would lose the pushed entry. The reference is used at once because the next append
    // may move the groups.
    auto groupOf = [&groups](const std::string& category) -> OptionGroup& {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const OptionGroup& g) { return g.category == category; });
        if (it != groups.end()) {
            return *it;
        }
        groups.push_back({category, {}, {}});
        return groups.back();
    };
    for (const OptionProperty& p : properties_) {
        groupOf(p.category).properties.push_back(&p);
    }
    // Actions are added after all properties, so a category holding only actions is listed behind
    // those with properties. An action in "Cheats" added before a property in "Audio" still gives
    // Audio, then Cheats.
    for (const OptionAction& a : actions_) {
        groupOf(a.category).actions.push_back(&a);
    }
    return groups;
}

const OptionProperty* OptionsContainer::FindProperty(const std::string& name) const {
    // Names are not checked for duplicates when added. The first match wins here, while later ones
    // still appear in Groups.
    auto it = std::find_if(properties_.begin(), properties_.end(),
                           [&](const OptionProperty& p) { return p.name == name; });
    return it == properties_.end() ? nullptr : &*it;
}

const OptionAction* OptionsContainer::FindAction(const std::string& name) const {
    auto it =
        std::find_if(actions_.begin(), actions_.end(), [&](const OptionAction& a) { return a.name == name; });
    return it == actions_.end() ? nullptr : &*it;
}

std::optional<OptionValue> OptionsContainer::Get(const std::string& name) const {
    const OptionProperty* p = FindProperty(name);
    if (p == nullptr || !p->get) {
        return std::nullopt;
    }
    return p->get();
}

bool OptionsContainer::Set(const std::string& name, OptionValue value) const {
    const OptionProperty* p = FindProperty(name);
    if (p == nullptr) {
        return false;
    }
    if (p->set) {
        p->set(Normalise(*p, value));
    }
    return true;
}

bool OptionsContainer::Invoke(const std::string& name) const {
    const OptionAction* a = FindAction(name);
    if (a == nullptr) {
        return false;
    }
    // An action added with an empty callback counts as found: nothing runs, and the result is
    // still true.
    if (a->run) {
        a->run();
    }
    return true;
}

OptionValue OptionsContainer::Normalise(const OptionProperty& property, OptionValue value) {
    switch (property.kind) {
    case EOptionKind::Bool:
        // Any non-zero number switches the property on, so 0.5 and -1 both give true.
        return AsFloat(value) != 0.0f;
    case EOptionKind::Int: {
        // Rounds before clamping, with halves going away from zero. In a range of 0 to 10, 2.5
        // gives 3, and 12.7 becomes 13 and then 10.
        const float clamped = std::clamp(std::round(AsFloat(value)), property.min, property.max);
        return static_cast<int>(clamped);
    }
    case EOptionKind::Float:
        break;
    }
    // Converts a bool or int as well: with a range of 0 to 0.5, true becomes 1 and is clamped to
    // 0.5.
    const float v = AsFloat(value);
    // A NaN would pass std::clamp unchanged; the range's low end is the one safe answer.
    return std::isnan(v) ? property.min : std::clamp(v, property.min, property.max);
}

} // namespace engine
