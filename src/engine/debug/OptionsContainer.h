#pragma once
// OptionsContainer: the values and actions a game offers to the debug console's "Options" tab. Each entry
// has a name (what code looks it up by), a category (the tab's group heading) and a display name (its
// label). Numeric properties carry the range their slider spans; a value set through the container is
// clamped into that range, so the console can never hand the game a value outside it.
//
// The container holds only getters, setters and callbacks; what they act on (and whether it exists at the
// moment) is the game's business. Entries keep the order they were added in; categories are listed in
// the order of their first entry.
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A property's value: an on/off switch, a whole number or a real number.
using OptionValue = std::variant<bool, int, float>;

enum class EOptionKind { Bool = 0, Int = 1, Float = 2 };

/// One editable value.
struct OptionProperty {
    std::string name;
    std::string category;
    std::string displayName;
    EOptionKind kind = EOptionKind::Float;
    /// The slider's range (inclusive); unused for Bool.
    float min = 0.0f;
    float max = 1.0f;
    /// Reads the current value; its alternative always matches kind.
    std::function<OptionValue()> get;
    /// Writes a value already converted to kind and clamped into [min, max].
    std::function<void(OptionValue)> set;
};

/// One button.
struct OptionAction {
    std::string name;
    std::string category;
    std::string displayName;
    std::function<void()> run;
};

/// The entries of one category, in the order they were added.
struct OptionGroup {
    std::string category;
    std::vector<const OptionProperty*> properties;
    std::vector<const OptionAction*> actions;
};

class OptionsContainer {
public:
    OptionsContainer() = default;
    virtual ~OptionsContainer() = default;
    OptionsContainer(const OptionsContainer&) = delete;
    OptionsContainer& operator=(const OptionsContainer&) = delete;

    /// Adds a real-valued property with its slider range (min <= max).
    void AddFloat(std::string name, std::string category, std::string displayName, float min, float max,
                  std::function<float()> get, std::function<void(float)> set);
    /// Adds a whole-number property with its slider range (min <= max).
    void AddInt(std::string name, std::string category, std::string displayName, int min, int max,
                std::function<int()> get, std::function<void(int)> set);
    /// Adds an on/off property.
    void AddBool(std::string name, std::string category, std::string displayName, std::function<bool()> get,
                 std::function<void(bool)> set);
    /// Adds a button.
    void AddAction(std::string name, std::string category, std::string displayName,
                   std::function<void()> run);

    const std::vector<OptionProperty>& Properties() const { return properties_; }
    const std::vector<OptionAction>& Actions() const { return actions_; }
    /// Properties and actions by category: categories in the order of their first entry of either kind.
    std::vector<OptionGroup> Groups() const;

    /// The property or action of that name, or nullptr.
    const OptionProperty* FindProperty(const std::string& name) const;
    const OptionAction* FindAction(const std::string& name) const;

    /// The current value of a property, or nullopt when there is none of that name.
    std::optional<OptionValue> Get(const std::string& name) const;
    /// Converts the value to the property's kind, clamps it into its range and writes it. False when there
    /// is no property of that name.
    bool Set(const std::string& name, OptionValue value) const;
    /// Runs the action of that name; false when there is none.
    bool Invoke(const std::string& name) const;

    /// A value converted to kind and clamped into the property's range (bools are not clamped).
    static OptionValue Normalise(const OptionProperty& property, OptionValue value);

private:
    std::vector<OptionProperty> properties_;
    std::vector<OptionAction> actions_;
};

} // namespace engine
