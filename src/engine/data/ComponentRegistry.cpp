#include "engine/data/ComponentRegistry.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const ComponentType>, std::less<>>& Types() {
    static std::map<std::string, std::shared_ptr<const ComponentType>, std::less<>> types;
    return types;
}
} // namespace

const PrefabFieldReader* ComponentType::Field(std::string_view field) const {
    auto it = fields.find(field);
    return it == fields.end() ? nullptr : &it->second;
}

void ComponentRegistry::Add(std::shared_ptr<ComponentType> type) {
    std::string name = type->name;
    Types()[std::move(name)] = std::move(type);
}

std::shared_ptr<const ComponentType> ComponentRegistry::Find(std::string_view typeName) {
    auto it = Types().find(typeName);
    return it == Types().end() ? nullptr : it->second;
}

bool ComponentRegistry::Unregister(std::string_view typeName) {
    auto it = Types().find(typeName);
    if (it == Types().end()) {
        return false;
    }
    Types().erase(it);
    return true;
}

std::vector<std::string> ComponentRegistry::TypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Types()) {
        names.push_back(name);
    }
    return names;
}

} // namespace engine
