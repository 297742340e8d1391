// Fuzz target: the script parser takes any bytes; it either returns a script or throws ScriptError.
// Anything else (a crash, another exception, a sanitizer report) is a bug.
#include "app/Script.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const app::Script script =
            app::Script::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        // Every parsed step has exactly one timing.
        for (const auto& step : script.steps()) {
            if (step.at.has_value() == step.frame.has_value()) {
                __builtin_trap();
            }
        }
        (void)script.LastStepSeconds(1.0 / 60.0);
    } catch (const app::ScriptError&) {
    }
    return 0;
}
