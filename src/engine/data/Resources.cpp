/*
 * Turns relative resource names into text, prefabs and game objects, drawn from files under one
 * assets root and from factories registered in code. Each name given by a caller first goes
 * through Normalise, and files are then found through ExistingFile, or by a folder scan in
 * LoadAll, both of which check that links stay under the root. Root, factories and parsed prefabs
 * share one static state: the root is settled on first use, and changing it drops the parsed
 * prefabs. Instantiate prefers a registered factory over a prefab file of the same name. Bad names
 * and malformed files are logged and give an empty result rather than an exception.
 */
#include "engine/data/Resources.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefab.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Failed parses are kept too, so a malformed file is parsed once and its error can be logged again
// on later loads.
struct CachedPrefab {
    std::shared_ptr<const Prefab> prefab; // nullptr when the file is malformed
    std::string error;
};

// Templates are keyed without the prefab extension and prefabs with it, so TemplateKey and
// PrefabFileFor must be applied before any lookup. Nothing here locks, so calls must not overlap
// between threads.
struct ResourcesState {
    std::optional<fs::path> root;
    std::map<std::string, Resources::TemplateFactory, std::less<>> templates;
    std::map<std::string, CachedPrefab, std::less<>> prefabs;
};
ResourcesState& ResourcesStatics() {
    // Built on first call, so code that registers templates during static initialisation finds the
    // maps ready.
    static ResourcesState state;
    return state;
}

// The order is the order of preference in LoadText: with both "a.json" and "a.txt" present, "a"
// gives the JSON file.
constexpr std::string_view TEXT_EXTENSIONS[] = {".json", ".txt", ".xml"};

// Where an installed program keeps its assets, relative to the folder of its executable (bin/).
constexpr std::string_view INSTALLED_ASSETS = "../share/minibox/assets";

/// The path in canonical form ("a/b"), or none with an error line when it would leave the root.
std::optional<std::string> Normalise(std::string_view path, bool allowEmpty) {
    // File system calls end a name at the first NUL, so a name holding one could be checked as one
    // path and opened as another.
    if (path.find('\0') != std::string_view::npos) {
        Log::Error(
            "Resources: path '{}' contains a NUL character; pass the path's text without its terminator "
            "or padding",
            std::string(path.substr(0, path.find('\0'))));
        return std::nullopt;
    }
    if (!path.empty() && path.front() == '/') {
        Log::Error("Resources: '{}' is an absolute path; resource paths are relative to the assets root",
                   path);
        return std::nullopt;
    }
    std::string out;
    std::size_t start = 0;
    // Empty and "." parts are dropped, so "a//b/./c/" becomes "a/b/c" and equal names share one
    // map key. The find result is clamped to the size, so the last part ends at the end of the
    // text and the next start lies past it, which ends the loop.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        // Any ".." part is refused, even where the path would stay inside, as in "a/../b".
        if (part == "..") {
            Log::Error(
                "Resources: path '{}' leaves the assets root; name resources from the assets root down, "
                "without '..'",
                path);
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            out += out.empty() ? "" : "/";
            out += part;
        }
        start = end + 1;
    }
    if (out.empty() && !allowEmpty) {
        Log::Error("Resources: empty resource path; name a resource relative to the assets root, as in "
                   "\"Prefabs/UIScreens/Pause\"");
        return std::nullopt;
    }
    return out;
}

/// True when file, with every link resolved, still lies under the root (a link may point elsewhere).
bool InsideRoot(const fs::path& file) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(Resources::Root(), ec);
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) {
        return false;
    }
    // Compares whole path components, not characters: with root "/x/assets", the file
    // "/x/assets2/a" differs at the last root component and is outside. The root itself counts as
    // inside, which LoadAll needs for an empty folder name.
    auto [rootEnd, unused] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

/// The regular file at relative path under the root, if there is one.
std::optional<fs::path> ExistingFile(const std::string& relative) {
    const fs::path file = Resources::Root() / relative;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    if (!InsideRoot(file)) {
        Log::Error("Resources: '{}' links outside the assets root; put the file itself under the assets root "
                   "instead of a link to it",
                   relative);
        return std::nullopt;
    }
    return file;
}

// Returns the bytes unchanged. An empty file gives an empty string; none means the file could not
// be opened.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot read '{}'; the file exists, so check that the program may read it",
                   Resources::DisplayName(file));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string PrefabFileFor(const std::string& path) {
    return EndsWith(path, Resources::PREFAB_EXTENSION) ? path
                                                       : path + std::string(Resources::PREFAB_EXTENSION);
}

std::string TemplateKey(const std::string& path) {
    return EndsWith(path, Resources::PREFAB_EXTENSION)
               ? path.substr(0, path.size() - Resources::PREFAB_EXTENSION.size())
               : path;
}

/// Objects created from here on, per loaded scene, so a failed factory's objects can be destroyed.
struct CreationMark {
    // Object count of each scene at the time of construction; new objects are expected at the end
    // of a scene's list.
    std::vector<std::pair<Scene*, std::size_t>> sizes;

    CreationMark() {
        for (Scene* scene : SceneManager::LoadedScenes()) {
            sizes.emplace_back(scene, scene->objects().size());
        }
    }
    // With 5 objects at the mark and 2 added since, indexes 5 and 6 are destroyed. A scene loaded
    // after the mark has no recorded size, so `from` stays 0 and all its objects go.
    void DestroyCreated() const {
        for (Scene* scene : SceneManager::LoadedScenes()) {
            std::size_t from = 0;
            for (const auto& [s, size] : sizes) {
                from = s == scene ? size : from;
            }
            for (std::size_t i = from; i < scene->objects().size(); ++i) {
                Destroy(scene->objects()[i].get());
            }
        }
    }
};

GameObject* RunFactory(const std::string& path, const Resources::TemplateFactory& factory,
                       Transform* parent) {
    // Must be taken before the factory runs, or its objects would count as already there. Only the
    // exception paths reach DestroyCreated.
    const CreationMark mark;
    try {
        return factory(parent);
    } catch (const std::exception& e) {
        Log::Error("Resources: template '{}' failed: {}", path, e.what());
    } catch (...) {
        Log::Error("Resources: template '{}' failed with an unknown exception", path);
    }
    mark.DestroyCreated();
    return nullptr;
}

} // namespace

// Cached prefabs are keyed by relative path, so without clearing them the same name would still
// give the old root's content. Registered templates stay.
void Resources::SetRoot(fs::path root) {
    ResourcesStatics().root = std::move(root);
    ClearCache();
}

// Tries the environment variable, the installed layout, the folders above the executable and last
// "assets" in the working directory. The variable is taken as it is, without checking that the
// folder exists. For "/usr/bin/game" the installed candidate is "/usr/share/minibox/assets".
fs::path Resources::DefaultRoot() {
    if (const char* env = std::getenv("MINIBOX_ASSETS"); env != nullptr && *env != '\0') {
        return fs::path(env);
    }
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        if (const fs::path installed = (exe.parent_path() / INSTALLED_ASSETS).lexically_normal();
            fs::is_directory(installed, ec)) {
            return installed;
        }
        // Walk up from the executable (build/<preset>/src/app) to the repository, which holds assets/.
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets", ec)) {
                return dir / "assets";
            }
            // Checked after "assets", so the repository's own folder is still found. The top
            // folder is its own parent, so without the second test the walk would not end.
            if (fs::exists(dir / ".git", ec) || dir == dir.parent_path()) {
                break;
            }
        }
    }
    return fs::absolute("assets", ec);
}

// The choice is kept until SetRoot or Reset, so a later change of the environment variable has no
// effect. Those two calls also end the life of the value the returned reference points to.
const fs::path& Resources::Root() {
    if (!ResourcesStatics().root) {
        ResourcesStatics().root = DefaultRoot();
    }
    return *ResourcesStatics().root;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto key = Normalise(path, false);
    if (!key) {
        return std::nullopt;
    }
    std::vector<std::string> candidates;
    // A name with an extension is tried as written first, a bare one last. "Level1.2" counts as
    // having the extension ".2", so "Level1.2" is tried before "Level1.2.json".
    const bool hasExtension = fs::path(*key).has_extension();
    if (hasExtension) {
        candidates.push_back(*key);
    }
    for (std::string_view ext : TEXT_EXTENSIONS) {
        candidates.push_back(*key + std::string(ext));
    }
    if (!hasExtension) {
        candidates.push_back(*key);
    }
    for (const auto& candidate : candidates) {
        if (auto file = ExistingFile(candidate)) {
            // The first existing candidate decides: if it cannot be read, the later ones are not
            // tried.
            return ReadFile(*file);
        }
    }
    return std::nullopt;
}

void Resources::RegisterTemplate(std::string path, TemplateFactory factory) {
    if (auto key = Normalise(path, false)) {
        // The name counts the same with or without the prefab extension, and a second registration
        // replaces the first.
        ResourcesStatics().templates[TemplateKey(*key)] = std::move(factory);
    }
}

void Resources::UnregisterTemplate(std::string_view path) {
    if (auto key = Normalise(path, false)) {
        if (auto it = ResourcesStatics().templates.find(TemplateKey(*key));
            it != ResourcesStatics().templates.end()) {
            ResourcesStatics().templates.erase(it);
        }
    }
}

// A prefab file counts by existing alone; it is not parsed, so LoadPrefab may still return null
// for it.
bool Resources::HasTemplate(std::string_view path) {
    const auto key = Normalise(path, false);
    return key && (ResourcesStatics().templates.contains(TemplateKey(*key)) ||
                   ExistingFile(PrefabFileFor(*key)).has_value());
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view path) {
    const auto key = Normalise(path, false);
    if (!key) {
        return nullptr;
    }
    const std::string fileKey = PrefabFileFor(*key);
    auto cached = ResourcesStatics().prefabs.find(fileKey);
    if (cached == ResourcesStatics().prefabs.end()) {
        const auto file = ExistingFile(fileKey);
        if (!file) {
            return nullptr; // missing: quietly none, and looked for again next time
        }
        const auto text = ReadFile(*file);
        if (!text) {
            return nullptr;
        }
        // Good and malformed results are both cached, so an edited file is read again only after
        // ClearCache, SetRoot or Reset.
        Prefab::ReadResult read = Prefab::Read(*text, DisplayName(*file));
        cached = ResourcesStatics()
                     .prefabs.emplace(fileKey, CachedPrefab{std::move(read.prefab), std::move(read.error)})
                     .first;
    }
    if (!cached->second.prefab) {
        Log::Error(cached->second.error);
    }
    return cached->second.prefab;
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    const auto key = Normalise(path, false);
    if (!key) {
        return nullptr;
    }
    BuildScope scope; // the "(Clone)" name is set before any Awake of the copy runs
    GameObject* root = nullptr;
    if (auto factory = ResourcesStatics().templates.find(TemplateKey(*key));
        factory != ResourcesStatics().templates.end()) {
        // Works on a copy, because replacing this entry from inside the running factory would
        // otherwise destroy the function being executed. If the factory fails, the prefab file is
        // not tried instead.
        const TemplateFactory make = factory->second; // the factory may register templates itself
        root = RunFactory(*key, make, parent);
    } else if (auto prefab = LoadPrefab(*key)) {
        std::string error;
        root = prefab->Instantiate(parent, error);
        if (root == nullptr) {
            Log::Error(error);
        }
    }
    if (root != nullptr) {
        root->SetName(root->name() + "(Clone)");
    }
    return root;
}

// Lists the direct contents of one folder, without subfolders, and merges in the registered
// templates. A missing folder is no error: templates registered under that name are still listed.
std::vector<ResourceEntry> Resources::LoadAll(std::string_view folder) {
    const auto key = Normalise(folder, true);
    if (!key) {
        return {};
    }
    struct Found {
        ResourceEntry entry;
        std::string fileName; // breaks ties between "a.json" and "a.txt"
    };
    std::vector<Found> found;
    const auto inFolder = [&](const std::string& name) { return key->empty() ? name : *key + "/" + name; };

    const fs::path dir = Root() / *key;
    std::error_code ec;
    if (fs::is_directory(dir, ec) && InsideRoot(dir)) {
        for (const auto& item : fs::directory_iterator(dir, ec)) {
            const std::string fileName = item.path().filename().string();
            std::string stem;
            // Tested before the text extensions, so the whole prefab extension is cut and the
            // entry's path matches the key a template would have.
            bool isPrefab = EndsWith(fileName, PREFAB_EXTENSION);
            if (isPrefab) {
                stem = fileName.substr(0, fileName.size() - PREFAB_EXTENSION.size());
            } else if (std::any_of(std::begin(TEXT_EXTENSIONS), std::end(TEXT_EXTENSIONS),
                                   [&](std::string_view ext) { return item.path().extension() == ext; })) {
                stem = item.path().stem().string();
            } else {
                continue;
            }
            if (!item.is_regular_file(ec) || !InsideRoot(item.path())) {
                continue;
            }
            found.push_back({{inFolder(stem), stem, ReadFile(item.path()), isPrefab}, fileName});
        }
    }
    for (const auto& registered : ResourcesStatics().templates) {
        const std::string& path = registered.first; // a plain name: lambdas may not capture bindings in C++20
        const std::size_t slash = path.rfind('/');
        // "Prefabs/UI/Pause" has the parent "Prefabs/UI" and is listed for that folder but not for
        // "Prefabs". A name without a slash belongs to the root, whose key is empty.
        const std::string parent = slash == std::string::npos ? "" : path.substr(0, slash);
        if (parent != *key) {
            continue;
        }
        auto same =
            std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.entry.path == path; });
        if (same != found.end()) {
            // A file already gave this path an entry, so that one is marked and keeps its text
            // instead of a second being added.
            same->entry.isTemplate = true;
        } else {
            const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
            found.push_back({{path, name, std::nullopt, true}, name});
        }
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.entry.name != b.entry.name ? a.entry.name < b.entry.name : a.fileName < b.fileName;
    });
    std::vector<ResourceEntry> out;
    for (auto& f : found) {
        out.push_back(std::move(f.entry));
    }
    return out;
}

void Resources::ClearCache() {
    // Prefabs already handed out stay valid, since their holders share ownership.
    ResourcesStatics().prefabs.clear();
}

void Resources::Reset() {
    ResourcesStatics().root.reset();
    ResourcesStatics().templates.clear();
    ResourcesStatics().prefabs.clear();
}

std::string Resources::DisplayName(const fs::path& file) {
    fs::path root = Root().lexically_normal();
    // A root written with a trailing slash has an empty last component, which would lose the
    // folder name put in front below.
    if (root.filename().empty()) {
        root = root.parent_path();
    }
    const fs::path relative = file.lexically_normal().lexically_relative(root);
    // Files outside the root keep their full path. Inside, "/x/assets/UI/a.json" is shown as
    // "assets/UI/a.json". The comparison is on the text of the paths, without resolving links.
    if (relative.empty() || *relative.begin() == "..") {
        return file.generic_string();
    }
    return (root.filename() / relative).generic_string();
}

} // namespace engine
