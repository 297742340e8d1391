/*
 * Keeps one binding per type, keyed by type_index, and walks object trees to hand itself to the
 * components that take references from it.
 */
#include "common/DiContainer.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace common {

void DiContainer::Add(const std::type_info& type, std::unique_ptr<Binding> binding) {
    // Checked first because emplace on a present key would keep the old binding and drop the new
    // one without a word.
    if (bindings_.contains(std::type_index(type))) {
        throw BindingError(Message(type, "is bound twice: the first binding stays; bind each type once"));
    }
    bindings_.emplace(std::type_index(type), std::move(binding));
}

std::string DiContainer::Message(const std::type_info& type, const std::string& what) const {
    return "Container '" + name_ + "': " + engine::TypeName(type) + " " + what;
}

const DiContainer::Binding* DiContainer::FindBinding(const std::type_info& type) const {
    const auto it = bindings_.find(std::type_index(type));
    return it == bindings_.end() ? nullptr : it->second.get();
}

void DiContainer::InjectInto(engine::GameObject& object) const {
    for (const auto& component : object.components()) {
        // A cross-cast from Component to the interface: it gives null for a component that does
        // not implement IInjectable.
        if (auto* injectable = dynamic_cast<IInjectable*>(component.get());
            injectable != nullptr && !component->IsDestroyed()) {
            injectable->Inject(*this);
        }
    }
    for (engine::Transform* child : object.transform().children()) {
        InjectInto(child->gameObject());
    }
}

void DiContainer::InjectInto(engine::Scene& scene) const {
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        InjectInto(*root);
    }
}

} // namespace common
