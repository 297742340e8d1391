#pragma once
// IncludeCheck: reads every C++ file under src/ and tests/ of a checkout and refuses each #include of a
// library that the including file's library (or test program) did not declare, or that a layer rule
// forbids; it refuses declared uses that break a rule as well.
#include "LayerManifest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace layercheck {

struct LayerFinding {
    std::string file; // relative to the checkout ("src/engine/ui/Button.cpp", a CMakeLists.txt)
    int line = 0;     // 1-based; 0 when the finding is about the whole file
    std::string rule; // the rule broken, e.g. "games never include each other", "undeclared library"
    std::string detail;
};

struct IncludeCheckResult {
    std::vector<LayerFinding> findings; // in file order; empty when the tree keeps its layers
    int files = 0;                      // C++ files read
    int includes = 0;                   // includes that resolved to a file of the tree
};

class IncludeCheck {
public:
    /// Checks the checkout at root against the declarations of manifest.
    static IncludeCheckResult Run(const std::filesystem::path& root, const LayerManifest& manifest);
    /// "FILE:LINE: RULE: DETAIL", the form the check prints.
    static std::string Format(const LayerFinding& finding);
};

} // namespace layercheck
