#pragma once
#include <string>
#include <typeinfo>

namespace engine {

/// The readable class name of a dynamic type, without namespaces ("BottleControl").
std::string TypeName(const std::type_info& type);

} // namespace engine
