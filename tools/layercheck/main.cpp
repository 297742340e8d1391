// minibox_layer_check --root CHECKOUT --manifest BUILD/layers.manifest: prints every include and declared
// use that breaks the library layers, one "FILE:LINE: RULE: DETAIL" line each, and exits 1 when there is
// any (2 for bad arguments or an unreadable manifest).
#include "IncludeCheck.h"
#include "LayerManifest.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    std::filesystem::path root;
    std::filesystem::path manifestPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--root") {
            root = argv[i + 1];
        } else if (flag == "--manifest") {
            manifestPath = argv[i + 1];
        }
    }
    if (root.empty() || manifestPath.empty() || argc != 5) {
        std::fprintf(stderr, "usage: minibox_layer_check --root CHECKOUT --manifest BUILD/layers.manifest\n");
        return 2;
    }
    root = std::filesystem::absolute(root).lexically_normal(); // the manifest's folders are absolute
    std::string error;
    const auto manifest = layercheck::LayerManifest::Read(manifestPath, root, error);
    if (!manifest) {
        std::fprintf(stderr, "minibox_layer_check: %s\n", error.c_str());
        return 2;
    }
    const layercheck::IncludeCheckResult result = layercheck::IncludeCheck::Run(root, *manifest);
    for (const layercheck::LayerFinding& finding : result.findings) {
        std::printf("%s\n", layercheck::IncludeCheck::Format(finding).c_str());
    }
    std::printf("layer check: %zu units, %d files, %d includes of our own, %zu refused\n",
                manifest->units().size(), result.files, result.includes, result.findings.size());
    return result.findings.empty() ? 0 : 1;
}
