/*
 * Compares the units a LayerManifest declares with the #include lines found on disk, and gathers
 * each mismatch as a LayerFinding. Run checks the declared uses first, then collects the C++ files
 * below the include roots and hands them in sorted order to CheckFile. There an include is
 * resolved to a path in the tree, the manifest names the unit owning each end, and LayerRules
 * judges the pair of layers. Both passes append to the same findings vector, so findings about
 * declarations come before those about files.
 */
#include "IncludeCheck.h"

#include "LayerRules.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace layercheck {

namespace fs = std::filesystem;

namespace {

// Shared by three findings: a USES name without a unit, a file without an owner, and an include
// its owner does not list.
constexpr std::string_view UNDECLARED = "undeclared library";
// The include roots of every library and test program, relative to the checkout.
constexpr std::string_view INCLUDE_ROOTS[] = {"src", "tests"};

bool IsCxxFile(const fs::path& path) {
    static const std::string extensions[] = {".h", ".hh", ".hpp", ".inl", ".ipp",
                                             ".c", ".cc", ".cpp", ".cxx"};
    // The match is exact and case-sensitive, and extension() keeps the leading dot, so "A.cpp"
    // passes while "A.CPP" does not.
    return std::find(std::begin(extensions), std::end(extensions), path.extension().string()) !=
           std::end(extensions);
}

/// The file an include names, relative to root: beside the including file first (quoted form only), then
/// under each include root. Empty when it is none of ours (a system or library header).
fs::path Resolve(const fs::path& root, const fs::path& includer, const std::string& name, bool quoted) {
    std::error_code ec;
    if (quoted) {
        // Normalizing folds "..", which Owner's prefix match relies on: "../common/B.h" in
        // src/hub/A.cpp becomes src/common/B.h.
        const fs::path beside = (includer.parent_path() / name).lexically_normal();
        if (fs::is_regular_file(root / beside, ec)) {
            return beside;
        }
    }
    for (std::string_view includeRoot : INCLUDE_ROOTS) {
        const fs::path candidate = (fs::path(includeRoot) / name).lexically_normal();
        if (fs::is_regular_file(root / candidate, ec)) {
            return candidate;
        }
    }
    return {};
}

/// The 1-based line of listFile that declares `used` for unit: the first line from the unit's call on that
/// holds the name as a word; the call's own line when there is none; 0 when the file cannot be read.
int DeclarationLine(const fs::path& root, const LayerUnit& unit, const std::string& used) {
    std::ifstream in(root / unit.listFile);
    // The name must follow the parenthesis on the same line and end at a space, ")" or line end,
    // so a search for "hub" passes over "(hub_x".
    const std::regex call("\\(\\s*" + unit.name + "(\\s|\\)|$)");
    const std::regex word("(^|[\\s(])" + used + "(\\s|\\)|$)");
    int number = 0;
    int callLine = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (callLine == 0 && std::regex_search(line, call)) {
            callLine = number;
        }
        // The call's own line is tested too, which covers one-line calls and lets a caller pass
        // unit.name to get the line of the call itself.
        if (callLine != 0 && std::regex_search(line, word)) {
            return number;
        }
    }
    // Also 0 when the file was read but no line matched the call.
    return callLine;
}

void CheckDeclarations(const fs::path& root, const LayerManifest& manifest, std::vector<LayerFinding>& out) {
    for (const LayerUnit& unit : manifest.units()) {
        if (!LayerRules::IsKnown(unit.layer)) {
            out.push_back(
                {unit.listFile, DeclarationLine(root, unit, unit.name), "unknown layer",
                 unit.name + " follows layer '" + unit.layer + "', which the layer rules do not name"});
            // The uses of an unknown layer are skipped because BrokenRule finds no rank for it and
            // would report even a use of "common" as games including each other.
            continue;
        }
        for (const std::string& used : unit.uses) {
            const LayerUnit* target = manifest.Find(used);
            if (target == nullptr) {
                out.push_back({unit.listFile, DeclarationLine(root, unit, used), std::string(UNDECLARED),
                               unit.name + " USES " + used + ", which no CMakeLists.txt declares"});
                continue;
            }
            // For example, engine_ui (rank 4) may declare engine_data (1) but not engine_host (5).
            if (const auto rule = LayerRules::BrokenRule(unit.layer, target->layer)) {
                out.push_back({unit.listFile, DeclarationLine(root, unit, used), std::string(*rule),
                               unit.name + " (layer " + unit.layer + ") declares USES " + used + " (layer " +
                                   target->layer + ")"});
            }
        }
    }
}

void CheckFile(const fs::path& root, const fs::path& file, const LayerManifest& manifest,
               IncludeCheckResult& result) {
    // Counted before the owner is looked up, so a file without an owner is in the total although
    // its includes are not examined.
    ++result.files;
    const LayerUnit* owner = manifest.Owner(file);
    if (owner == nullptr) {
        result.findings.push_back(
            {file.generic_string(), 0, std::string(UNDECLARED),
             "no library or test program declares the folder " + file.parent_path().generic_string()});
        return;
    }
    // Group 1 holds the opening delimiter, group 2 the name. The anchor passes over lines that
    // start with "//".
    static const std::regex include(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    std::ifstream in(root / file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch match;
        // The plain substring test spares most lines the slower regex.
        if (line.find("include") == std::string::npos || !std::regex_search(line, match, include)) {
            continue;
        }
        const std::string name = match[2];
        const fs::path target = Resolve(root, file, name, match[1] == "\"");
        if (target.empty()) {
            continue;
        }
        ++result.includes;
        const LayerUnit* used = manifest.Owner(target);
        // Units are compared by address, not by layer: two units sharing a layer break no rule,
        // yet the use must still be declared.
        if (used == nullptr || used == owner) {
            continue; // a file outside every unit is reported where it is read
        }
        const std::string what = owner->name + " includes \"" + name + "\" of " + used->name;
        // The rule comes first, so listing a library after USES does not excuse a forbidden
        // include, and one include gives at most one finding. Only the owner's own list counts,
        // not what its uses declare in turn.
        if (const auto rule = LayerRules::BrokenRule(owner->layer, used->layer)) {
            result.findings.push_back({file.generic_string(), number, std::string(*rule), what});
        } else if (std::find(owner->uses.begin(), owner->uses.end(), used->name) == owner->uses.end()) {
            result.findings.push_back({file.generic_string(), number, std::string(UNDECLARED),
                                       what + ", which " + owner->listFile + " does not list after USES"});
        }
    }
}

} // namespace

IncludeCheckResult IncludeCheck::Run(const fs::path& root, const LayerManifest& manifest) {
    IncludeCheckResult result;
    CheckDeclarations(root, manifest, result.findings);
    std::vector<fs::path> files;
    for (std::string_view top : INCLUDE_ROOTS) {
        std::error_code ec;
        if (!fs::is_directory(root / top, ec)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / top, ec)) {
            if (entry.is_regular_file() && IsCxxFile(entry.path())) {
                // Owner compares against folders relative to the checkout, so the root is stripped
                // here.
                files.push_back(entry.path().lexically_relative(root));
            }
        }
    }
    // Directory iteration has no specified order; sorting keeps the report the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        CheckFile(root, file, manifest, result);
    }
    return result;
}

std::string IncludeCheck::Format(const LayerFinding& finding) {
    return finding.file + ":" + std::to_string(finding.line) + ": " + finding.rule + ": " + finding.detail;
}

} // namespace layercheck
