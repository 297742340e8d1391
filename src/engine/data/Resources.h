#pragma once
// Resources: the game's data by path, relative to the assets root (the repository's assets/ folder).
//  - text assets: LoadText("RandomLevels") tries RandomLevels.json, .txt, .xml, then the exact name;
//  - templates: Instantiate("Prefabs/UIScreens/Pause") builds a C++ factory registered under that path or,
//    failing that, the prefab file Prefabs/UIScreens/Pause.prefab.json (see Prefab);
//  - folders: LoadAll("levels") lists a folder's text assets and templates, ordered by name.
// Missing resources give none without a message. A path that would leave the root (an absolute path or a
// ".." part) gives none with an error line, and so does a malformed prefab (its file, line and problem).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Prefab;
class Transform;

/// One entry of a folder listing.
struct ResourceEntry {
    std::string path;                // resource path without extension ("levels/Level 02")
    std::string name;                // the last part of path ("Level 02")
    std::optional<std::string> text; // the file's content; none for a template made by a C++ factory
    bool isTemplate = false;         // Instantiate(path) builds it
};

class Resources {
public:
    /// Builds a template's object tree under parent (nullptr: the active scene's root) and returns its root.
    using TemplateFactory = std::function<GameObject*(Transform* parent)>;

    /// Sets the assets root; forgets the prefabs read from the previous one.
    static void SetRoot(std::filesystem::path root);
    /// The assets root: as set, else DefaultRoot().
    static const std::filesystem::path& Root();
    /// The assets root the program finds by itself: the MINIBOX_ASSETS environment variable, else
    /// ../share/minibox/assets beside the executable (an installed program), else the first "assets" folder
    /// in the executable's folder or one of its parents (a build in the source tree), else ./assets.
    static std::filesystem::path DefaultRoot();

    /// The text of a text asset, or none.
    static std::optional<std::string> LoadText(std::string_view path);

    /// Registers a C++ factory as the template at path (replacing an earlier one).
    static void RegisterTemplate(std::string path, TemplateFactory factory);
    static void UnregisterTemplate(std::string_view path);
    /// True when Instantiate(path) has something to build (a factory or a prefab file).
    static bool HasTemplate(std::string_view path);

    /// Creates a copy of the template at path under parent, inside a BuildScope (fields are set before
    /// Awake). The copy's root is named like the template's root followed by "(Clone)". Returns nullptr
    /// when there is no such template or it could not be built; nothing of a failed copy stays alive.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

    /// The prefab file read for path (cached until SetRoot or ClearCache), or nullptr with an error line
    /// when the file is malformed, or nullptr quietly when there is none.
    static std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);

    /// The text assets and templates directly inside folder ("" is the root), sorted by name; none for a
    /// missing folder.
    static std::vector<ResourceEntry> LoadAll(std::string_view folder);

    /// Forgets cached prefabs (after assets changed on disk).
    static void ClearCache();
    /// Forgets the root, the registered factories and the cache (tests).
    static void Reset();

    /// How a file under the root is named in messages: "assets/rooms/Fan.prefab.json".
    static std::string DisplayName(const std::filesystem::path& file);

    /// The extension of a prefab file.
    static constexpr std::string_view PREFAB_EXTENSION = ".prefab.json";
};

} // namespace engine
