#pragma once
// LayerManifest: the libraries and test programs the build declares, as the CMake functions of
// cmake/MiniboxLibrary.cmake record them in the build folder (layers.manifest). One unit a line, five
// tab-separated fields, lists separated by ',':
//   NAME <tab> LAYER <tab> FOLDERS <tab> USES <tab> CMAKELISTS
// FOLDERS and CMAKELISTS are absolute or relative to the checkout; USES names other units.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace layercheck {

struct LayerUnit {
    std::string name;                 // "hub", "engine_ui", a test program's name
    std::string layer;                // the rules it follows (a library's own name; the app's for "app")
    std::vector<std::string> folders; // the folders whose files it owns, relative to the checkout
    std::vector<std::string> uses;    // the units it declares it uses; may be empty
    std::string listFile;             // the CMakeLists.txt that declares it, relative to the checkout
};

class LayerManifest {
public:
    /// Reads the manifest at path, making folders relative to root. None, with error set, when the file is
    /// missing or a line does not have its five fields.
    static std::optional<LayerManifest> Read(const std::filesystem::path& path,
                                             const std::filesystem::path& root, std::string& error);

    /// The unit called name, or nullptr.
    const LayerUnit* Find(const std::string& name) const;
    /// The unit that owns the file at relativePath: the one with the longest folder holding it, or nullptr.
    const LayerUnit* Owner(const std::filesystem::path& relativePath) const;

    const std::vector<LayerUnit>& units() const { return units_; }

    /// Adds a unit (the manifest reader and tests build manifests this way).
    void Add(LayerUnit unit) { units_.push_back(std::move(unit)); }

private:
    std::vector<LayerUnit> units_;
};

} // namespace layercheck
