/*
 * Hands out a fresh EngineDef whose values come from its member initialisers.
 */
#include "engine/runtime/EngineDef.h"

namespace engine {

EngineDef DefaultEngineDef() {
    return EngineDef{};
}

} // namespace engine
