// Keeps Mesa's GL driver loaded until the process ends. The driver holds a few allocations for its whole
// life; when SDL unloads it after the last window closes, LeakSanitizer can no longer name the module and
// reports them as leaks of "<unknown module>", which no suppression can match. Loaded for good, they are
// named and tools/lsan.supp suppresses them by library.
#include <dlfcn.h>

#include <initializer_list>

namespace {
struct KeepGlDriverLoaded {
    KeepGlDriverLoaded() {
        for (const char* library :
             {"libGLX_mesa.so.0", "swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
              "kms_swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"}) {
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE); // a missing one is simply not used here
        }
    }
};
const KeepGlDriverLoaded keep;
} // namespace
