/*
 * Fetches controller text through a replaceable reader, using the resource loader while none is
 * installed.
 */
#include "engine/anim/AnimatorControllerSource.h"

#include "engine/data/Resources.h"

namespace engine {

namespace {
AnimatorControllerSource::Reader& Custom() {
    // Built on first use, so static initialisers elsewhere can already set it.
    static AnimatorControllerSource::Reader reader;
    return reader;
}

} // namespace

std::optional<std::string> AnimatorControllerSource::Read(const std::string& resourcePath) {
    return Custom() ? Custom()(resourcePath) : Resources::LoadText(resourcePath);
}

void AnimatorControllerSource::SetReader(Reader reader) {
    Custom() = std::move(reader);
}

} // namespace engine
