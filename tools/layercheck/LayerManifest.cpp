/*
 * Turns the manifest text into LayerUnits and answers lookups by name or by file. Read brings
 * folders and list files into one form, relative to the checkout with no trailing slash, and Owner
 * depends on that form when it compares prefixes. Find and Owner return pointers into units_, so a
 * later Add may invalidate them.
 */
#include "LayerManifest.h"

#include <fstream>
#include <sstream>

namespace layercheck {

namespace fs = std::filesystem;

namespace {

// Empty parts are dropped: "a,,b" gives two names and an empty USES field gives none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

/// path relative to root (as written when it is relative already), in generic form without a trailing '/'.
std::string Relative(const std::string& path, const fs::path& root) {
    fs::path p(path);
    if (p.is_absolute()) {
        // With root "/w", "/w/src/hub/" ends up as "src/hub".
        p = p.lexically_relative(root);
    }
    std::string out = p.lexically_normal().generic_string();
    while (out.size() > 1 && out.back() == '/') {
        out.pop_back();
    }
    return out;
}

} // namespace

std::optional<LayerManifest> LayerManifest::Read(const fs::path& path, const fs::path& root,
                                                 std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path.string() + " (configure the build first)";
        return std::nullopt;
    }
    LayerManifest manifest;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty()) {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream fieldsIn(line);
        for (std::string field; std::getline(fieldsIn, field, '\t');) {
            fields.push_back(field);
        }
        // An empty field between tabs still counts, so a unit without uses passes, but getline
        // yields nothing after a final tab, so an empty last field leaves four and is refused.
        if (fields.size() != 5) {
            error = path.string() + ":" + std::to_string(number) + ": expected 5 tab-separated fields, got " +
                    std::to_string(fields.size());
            return std::nullopt;
        }
        LayerUnit unit{fields[0], fields[1], {}, Split(fields[3], ','), Relative(fields[4], root)};
        for (const std::string& folder : Split(fields[2], ',')) {
            unit.folders.push_back(Relative(folder, root));
        }
        manifest.Add(std::move(unit));
    }
    return manifest;
}

// Add does not refuse duplicate names; the first unit added wins here.
const LayerUnit* LayerManifest::Find(const std::string& name) const {
    for (const LayerUnit& unit : units_) {
        if (unit.name == name) {
            return &unit;
        }
    }
    return nullptr;
}

const LayerUnit* LayerManifest::Owner(const fs::path& relativePath) const {
    const std::string file = relativePath.generic_string();
    const LayerUnit* best = nullptr;
    std::size_t bestLength = 0;
    for (const LayerUnit& unit : units_) {
        for (const std::string& folder : unit.folders) {
            // The '/' test keeps "src/hub" from claiming "src/hubs/A.cpp", and the size test keeps
            // that index in range.
            const bool holds = file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0 &&
                               file[folder.size()] == '/';
            // For src/bottle/ui/A.cpp, "src/bottle/ui" (13 characters) beats "src/bottle" (10) in
            // either order; on equal length the later unit wins.
            if (holds && folder.size() >= bestLength) {
                best = &unit;
                bestLength = folder.size();
            }
        }
    }
    return best;
}

} // namespace layercheck
