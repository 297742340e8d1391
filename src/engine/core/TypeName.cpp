/*
 * Demangles a runtime type's name and cuts off its enclosing scopes, falling back to the raw name
 * when demangling fails.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Keep the last component of a qualified name, ignoring template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // For "engine::Ref<game::Ball>" start becomes 8; the inner "::" sits at depth 1 and is
            // skipped, so "Ref<game::Ball>" is returned, arguments included.
            start = i + 2;
        }
    }
    return name.substr(start);
}

} // namespace engine
