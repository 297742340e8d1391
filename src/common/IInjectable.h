#pragma once
// IInjectable: a component whose references to shared instances come from a scene's container. The
// scene's installer calls Inject on every such component before any of them wakes, and on objects made
// later before they are switched on (DiContainer::InjectInto).
namespace common {

class DiContainer;

class IInjectable {
public:
    virtual ~IInjectable() = default;
    /// Takes what the component needs from the container; a missing binding throws BindingError.
    virtual void Inject(const DiContainer& container) = 0;
};

} // namespace common
