/*
 * Turns prefab JSON into a checked tree of nodes, builds live objects from that tree, and writes
 * live objects back as JSON. Read parses the text, lets ReadNode fill the nodes and turn field
 * values into appliers, then checks the collected reference paths against the finished tree. Build
 * has two passes: BuildNode creates objects and queues their fields, and the appliers run once
 * every object can be found by path. Write likewise records paths before it writes JSON. Problems
 * travel as exceptions inside, and Read and Build turn them into error strings.
 */
#include "engine/data/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/data/PrefabError.h"
#include "engine/data/PrefabJsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

// ---- reading -------------------------------------------------------------------------------------------

/// Fails on the first member of an object that is not in the allowed list.
void CheckMembers(const PrefabValue& object, std::initializer_list<std::string_view> allowed,
                  const std::string& owner) {
    for (const auto& [key, unused] : object.json().items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            throw PrefabError(object.MemberLine(key), fmt::format("unknown member '{}' of {}", key, owner));
        }
    }
}

// Runs before members are looked at: items() of a JSON array yields its indexes as keys, so a
// transform written as [1, 2] would otherwise be reported for an unknown member '0'.
void RequireObject(const PrefabValue& value) {
    if (!value.json().is_object()) {
        value.Fail("expects an object");
    }
}

// A layer name is turned into its number here, so the node holds only the number and later builds
// do not consult the Layers table.
int ReadLayer(const PrefabValue& value) {
    if (value.json().is_string()) {
        const std::string name = value.AsString();
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            value.Fail(fmt::format("names no layer ('{}')", name));
        }
        return layer;
    }
    // True for signed and unsigned integers alike; 3.0 is a float in JSON terms and is refused, as
    // are booleans and null.
    if (!value.json().is_number_integer()) {
        value.Fail("expects a layer name or a number 0..31");
    }
    const int layer = value.AsInt();
    if (layer < 0 || layer > 31) {
        value.Fail(fmt::format("is out of range ({}; layers are 0..31)", layer));
    }
    return layer;
}

/// Reads the "fields" of a component or transform entry into appliers, in the order of the type's table
/// (whatever order the file lists them in), so a setter that changes another field always runs first.
void ReadFields(const PrefabValue& entry, Prefab::ComponentEntry& out, const std::string& owner) {
    if (!entry.HasMember("fields")) {
        return;
    }
    const std::string& typeName = out.type->name;
    const PrefabValue fields = entry.Member("fields", "fields of " + typeName + " on " + owner);
    RequireObject(fields);
    std::vector<std::pair<std::size_t, PrefabApplier>> read;
    for (const auto& [key, unused] : fields.json().items()) {
        const PrefabFieldEntry* field = out.type->Field(key);
        if (field == nullptr) {
            throw PrefabError(fields.MemberLine(key),
                              out.type->fields.empty()
                                  ? fmt::format("{} has no field '{}' (it has no fields)", typeName, key)
                                  : fmt::format("{} has no field '{}' (its fields: {})", typeName, key,
                                                out.type->FieldList()));
        }
        // Field returns a pointer into the type's own table, so subtracting the table's start
        // gives the field's position. The reader runs now, which reports a bad value with its
        // line; only the storing is put off until an instance is built.
        read.emplace_back(static_cast<std::size_t>(field - out.type->fields.data()),
                          field->reader(fields.Member(key, fmt::format("field '{}' of {}", key, typeName))));
    }
    // With a table of speed, kind, target and a file listing target then speed, the positions 2, 0
    // become 0, 2 and speed is stored first. Only positions are compared, as std::function has no
    // ordering.
    std::sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [index, apply] : read) {
        out.fields.push_back(std::move(apply));
    }
}

/// The registered type an entry's "type" names; transform says whether a transform type is wanted.
std::shared_ptr<const ComponentType> ReadType(const PrefabValue& entry, bool transform) {
    const PrefabValue typeValue = entry.Member("type", "type of " + entry.what());
    const std::string typeName = typeValue.AsString();
    auto type = ComponentRegistry::Find(typeName);
    if (!type) {
        const std::string closest = ComponentRegistry::Closest(typeName);
        typeValue.Fail(fmt::format("names an unknown {} type '{}'{}", transform ? "transform" : "component",
                                   typeName,
                                   closest.empty() ? "; register it with ComponentRegistry first"
                                                   : fmt::format("; did you mean '{}'?", closest)));
    }
    // The factory that is set tells the two kinds apart: transform types have create, components
    // have add. Checking here means BuildNode can call either one without testing it.
    if (transform && !type->create) {
        typeValue.Fail(fmt::format("names '{}', which is a component, not a transform type", typeName));
    }
    if (!transform && !type->add) {
        // The doubled braces are fmt escapes and print as single ones.
        typeValue.Fail(fmt::format(
            "names the transform type '{}': set it with \"transform\": {{\"type\": ...}}", typeName));
    }
    return type;
}

// Members that are absent leave the node's defaults in place: position and rotation zero, scale
// one.
void ReadTransform(const PrefabValue& value, Prefab::Node& node, const std::string& owner) {
    RequireObject(value);
    CheckMembers(value, {"type", "fields", "position", "rotation", "scale"}, "transform of " + owner);
    if (value.HasMember("position")) {
        node.position = value.Member("position", "position of " + owner).AsVec3();
    }
    if (value.HasMember("rotation")) {
        node.rotation = value.Member("rotation", "rotation of " + owner).AsVec3();
    }
    if (value.HasMember("scale")) {
        node.scale = value.Member("scale", "scale of " + owner).AsVec3();
    }
    if (value.HasMember("type")) {
        // The type must be stored before ReadFields runs, because field names are looked up in its
        // table.
        node.transform.type = ReadType(value, true);
        ReadFields(value, node.transform, owner);
    } else if (value.HasMember("fields")) {
        // Without a type there is no table to look the names up in, so the fields are refused
        // rather than dropped.
        throw PrefabError(value.MemberLine("fields"),
                          fmt::format("transform of {} has \"fields\" but no \"type\"", owner));
    }
}

Prefab::ComponentEntry ReadComponent(const PrefabValue& value, const std::string& owner) {
    RequireObject(value);
    CheckMembers(value, {"type", "enabled", "fields"}, value.what());
    if (!value.HasMember("type")) {
        value.Fail("has no \"type\"");
    }
    Prefab::ComponentEntry entry;
    entry.type = ReadType(value, false);
    if (value.HasMember("enabled")) {
        entry.enabled = value.Member("enabled", "enabled of " + entry.type->name + " on " + owner).AsBool();
    }
    ReadFields(value, entry, owner);
    return entry;
}

/// Reads an object and its subtree; parentPath is nullptr for the prefab's root, whose path is "".
void ReadNode(const PrefabValue& value, Prefab::Node& node, const std::string* parentPath) {
    RequireObject(value);
    // The name is read before the unknown-member check because the messages that follow, and the
    // paths of the whole subtree, are made from it.
    if (value.HasMember("name")) {
        node.name = value.Member("name", "name of " + value.what()).AsString();
    }
    if (parentPath != nullptr) {
        // The root's own name is never part of a path: under a root 'Robot', child 'Arm' gets
        // "Arm" and its child 'Hand' gets "Arm/Hand". A child without a name uses the default,
        // "GameObject".
        node.path = parentPath->empty() ? node.name : *parentPath + "/" + node.name;
    }
    const std::string owner = fmt::format("object '{}'", node.name);
    CheckMembers(value, {"name", "tag", "layer", "active", "transform", "components", "children"}, owner);
    if (value.HasMember("tag")) {
        node.tag = value.Member("tag", "tag of " + owner).AsString();
    }
    if (value.HasMember("layer")) {
        node.layer = ReadLayer(value.Member("layer", "layer of " + owner));
    }
    if (value.HasMember("active")) {
        node.active = value.Member("active", "active of " + owner).AsBool();
    }
    if (value.HasMember("transform")) {
        ReadTransform(value.Member("transform", "transform of " + owner), node, owner);
    }
    if (value.HasMember("components")) {
        // Each element names itself in messages: "element 0 of components of object 'Fan'".
        for (const PrefabValue& component : value.Member("components", "components of " + owner).Elements()) {
            node.components.push_back(ReadComponent(component, owner));
        }
    }
    if (value.HasMember("children")) {
        for (const PrefabValue& child : value.Member("children", "children of " + owner).Elements()) {
            // The child is filled in place. The recursion grows only the child's own vectors, so
            // the reference to it and the pointer to this node's path stay valid throughout.
            node.children.emplace_back();
            ReadNode(child, node.children.back(), &node.path);
        }
    }
}

/// Normalises a reference path: "." and "./x" name the same objects as "" and "x".
std::string NormalisePath(std::string path) {
    if (path == ".") {
        return "";
    }
    // The search position 0 makes rfind a prefix test. Read's check and BuiltLinks::Find both
    // normalise this way, so a path that passed the check finds the same object later.
    if (path.rfind("./", 0) == 0) {
        return path.substr(2);
    }
    return path;
}

// Visits a node before its children, in order, as BuildNode and WrittenPaths::Collect do, so all
// three agree on which object a doubled path means. Children of a second sibling of the same name
// are still visited and keep any path the first one's subtree did not take.
void CollectPaths(const Prefab::Node& node, std::unordered_map<std::string, const Prefab::Node*>& out) {
    out.emplace(node.path, &node); // emplace keeps the first of two siblings with one name
    for (const auto& child : node.children) {
        CollectPaths(child, out);
    }
}

// ---- building ------------------------------------------------------------------------------------------

class BuiltLinks final : public PrefabLinks {
public:
    GameObject* Find(const std::string& path) const override {
        auto it = objects.find(NormalisePath(path));
        return it == objects.end() ? nullptr : it->second;
    }
    // Keyed by Node::path. The pointers are not owned and serve only while one Build runs.
    std::unordered_map<std::string, GameObject*> objects;
};

// A component that exists but still waits for its field values. The entry points into the prefab's
// own tree, which does not change during a build.
struct PendingFields {
    Component* component;
    const Prefab::ComponentEntry* entry;
};

/// Builds a node and its subtree; a top node joins roots at once, so that a failure destroys it.
GameObject* BuildNode(const Prefab::Node& node, Transform* parent, BuiltLinks& links,
                      std::vector<PendingFields>& pending, std::vector<GameObject*>* roots) {
    GameObject* object = node.transform.type ? node.transform.type->create(node.name, parent)
                                             : GameObject::Create(node.name, parent);
    if (roots != nullptr) {
        // Listed before the calls below, any of which might throw. Child objects are not listed,
        // since they hang under a top object that already is.
        roots->push_back(object);
    }
    links.objects.emplace(node.path, object);
    object->SetTag(node.tag);
    object->SetLayer(node.layer);
    // Placement is set now, while the fields of a registered transform type are applied after the
    // whole tree is built, so where both touch the same value the field wins.
    object->transform().SetLocalPosition(node.position);
    object->transform().SetLocalEulerAngles(node.rotation);
    object->transform().SetLocalScale(node.scale);
    // Queued ahead of the object's components, so the transform's fields are stored before theirs.
    if (node.transform.type) {
        pending.push_back({&object->transform(), &node.transform});
    }
    for (const auto& entry : node.components) {
        Component* component = entry.type->add(*object);
        component->SetEnabled(entry.enabled);
        pending.push_back({component, &entry});
    }
    for (const auto& child : node.children) {
        BuildNode(child, &object->transform(), links, pending, nullptr);
    }
    object->SetActive(node.active);
    return object;
}

} // namespace

Prefab::ReadResult Prefab::Read(std::string_view text, std::string file) {
    try {
        const PrefabJsonDocument document = PrefabJsonReader::Parse(text);
        PrefabReadContext context(document);
        auto prefab = std::make_shared<Prefab>();
        // Copied, not moved, because the handlers below still need the name for their messages.
        prefab->file_ = file;
        ReadNode(PrefabValue(context, document.root, "", "the prefab"), prefab->root_, nullptr);
        std::unordered_map<std::string, const Node*> paths;
        CollectPaths(prefab->root_, paths);
        // This has to wait for the whole tree: components are read before children, so Fan's field
        // may name "Blades" before that child has been read. The message quotes the path as the
        // file spells it.
        for (const auto& required : context.requiredPaths()) {
            if (!paths.contains(NormalisePath(required.path))) {
                throw PrefabError(required.line,
                                  fmt::format("{} refers to '{}', which is no object of this prefab",
                                              required.what, required.path));
            }
        }
        return {std::move(prefab), {}};
    } catch (const PrefabError& e) {
        // PrefabError is itself a std::exception, so its handler must stay ahead of the general
        // one or the line number is lost.
        return {nullptr, fmt::format("{}:{}: {}", file, e.line(), e.problem())};
    } catch (const std::exception& e) { // a library error this reader did not foresee: still no crash
        return {nullptr, fmt::format("{}: {}", file, e.what())};
    }
}

// A successful build has exactly one top object here. The error string is left untouched on
// success, so the returned pointer is what tells the outcome.
GameObject* Prefab::Instantiate(Transform* parent, std::string& error) const {
    std::vector<GameObject*> roots = Build(parent, false, error);
    return roots.empty() ? nullptr : roots.front();
}

std::vector<GameObject*> Prefab::InstantiateChildren(Transform* parent, std::string& error) const {
    // Exact comparison works because members left out keep these very defaults and a written [0,
    // 0, 0] reads as the same values. The constants here and below must match the defaults in
    // Node. Spelled-out defaults are accepted, which matters because WriteObject always writes a
    // transform.
    const bool placed = root_.position != glm::vec3(0.0f) || root_.rotation != glm::vec3(0.0f) ||
                        root_.scale != glm::vec3(1.0f) || root_.transform.type;
    if (!root_.components.empty() || placed || root_.tag != "Untagged" || root_.layer != 0 || !root_.active) {
        error = fmt::format(
            "{}: the root '{}' of a prefab built by its children alone may hold only its name and "
            "children; move its components and settings to a child",
            file_, root_.name);
        return {};
    }
    // A root without children also yields an empty list, but with error untouched, so an empty
    // list alone does not mean failure.
    return Build(parent, true, error);
}

std::vector<GameObject*> Prefab::Build(Transform* parent, bool childrenOnly, std::string& error) const {
    BuildScope scope; // Awake waits for the fields, and never runs for an instance that failed
    // Kept outside the try so that the cleanup at the end can reach it; the scope above is still
    // open while the objects are destroyed.
    std::vector<GameObject*> roots;
    try {
        BuiltLinks links;
        std::vector<PendingFields> pending;
        if (childrenOnly) {
            // The children share one set of links, so a field under one child can refer to an
            // object under another.
            for (const auto& child : root_.children) {
                BuildNode(child, parent, links, pending, &roots);
            }
        } else {
            BuildNode(root_, parent, links, pending, &roots);
        }
        for (const auto& p : pending) {
            for (const auto& apply : p.entry->fields) {
                // Reading proved only that the path exists. Whether the object there has the
                // wanted component is found out here, so an applier can still throw.
                apply(*p.component, links);
            }
        }
        return roots;
    } catch (const PrefabError& e) {
        error = fmt::format("{}:{}: {}", file_, e.line(), e.problem());
    } catch (const std::exception& e) {
        error = fmt::format("{}: building '{}' failed: {}", file_, root_.name, e.what());
    }
    // Reached only after a failure. If the third child fails, the two finished before it are
    // destroyed as well.
    for (GameObject* root : roots) {
        Destroy(root);
    }
    return {};
}

// ---- writing -------------------------------------------------------------------------------------------

namespace {

// Maps live objects to paths. Of two siblings named 'Leg' only the first has a path; a reference
// to the second is written as null, since "Leg" would lead a reader to the first.
class WrittenPaths final : public PrefabWriteLinks {
public:
    std::optional<std::string> PathOf(const GameObject& object) const override {
        auto it = paths.find(&object);
        return it == paths.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    /// Records the paths a reader would resolve: of two siblings with one name, the first keeps the path.
    void Collect(const GameObject& object, const std::string& path, std::unordered_set<std::string>& taken) {
        // The set is needed because the map is keyed by object and cannot tell whether a path is
        // in use. The walk goes on below even when the path was taken.
        if (taken.insert(path).second) {
            paths.emplace(&object, path);
        }
        const Transform& t = object.transform();
        for (int i = 0; i < t.childCount(); ++i) {
            const GameObject& child = t.GetChild(i)->gameObject();
            Collect(child, path.empty() ? child.name() : path + "/" + child.name(), taken);
        }
    }
    std::unordered_map<const GameObject*, std::string> paths;
};

nlohmann::ordered_json WriteVec3(const glm::vec3& v) {
    // WriteFloat keeps the numbers short: 0.1f appears as 0.1 rather than 0.10000000149011612, and
    // 2.0f as 2.
    return nlohmann::ordered_json::array(
        {PrefabField::WriteFloat(v.x), PrefabField::WriteFloat(v.y), PrefabField::WriteFloat(v.z)});
}

/// The fields of a component with writers, in table order.
nlohmann::ordered_json WriteFields(const ComponentType& type, const Component& component,
                                   const PrefabWriteLinks& links) {
    // Starts as an empty object because a default JSON value is null, which RequireObject would
    // reject on reading. A type without writers thus gives "fields": {}.
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& field : type.fields) {
        if (field.writer) {
            fields[field.name] = field.writer(component, links);
        }
    }
    return fields;
}

nlohmann::ordered_json WriteObject(const GameObject& object, const PrefabWriteLinks& links) {
    // ordered_json keeps insertion order, so members appear in the order they are assigned here.
    // Tag, layer, active and enabled are left out when they equal the defaults that reading fills
    // in.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["name"] = object.name();
    if (object.tag() != "Untagged") {
        out["tag"] = object.tag();
    }
    if (object.layer() != 0) {
        const std::string layerName = Layers::LayerToName(object.layer());
        // A layer without a name is written as its number; ReadLayer accepts both forms.
        out["layer"] =
            layerName.empty() ? nlohmann::ordered_json(object.layer()) : nlohmann::ordered_json(layerName);
    }
    if (!object.activeSelf()) {
        out["active"] = false;
    }
    const Transform& t = object.transform();
    nlohmann::ordered_json transform = nlohmann::ordered_json::object();
    transform["position"] = WriteVec3(t.localPosition());
    transform["rotation"] = WriteVec3(t.localEulerAngles());
    transform["scale"] = WriteVec3(t.localScale());
    // typeid on a reference gives the object's actual class, so a registered Transform subclass is
    // found through the base type. Type and fields are written together because ReadTransform
    // refuses fields alone.
    if (auto type = ComponentRegistry::FindByType(typeid(t)); type && type->create) {
        transform["type"] = type->name;
        transform["fields"] = WriteFields(*type, t, links);
    }
    out["transform"] = std::move(transform);
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& component : object.components()) {
        auto type = ComponentRegistry::FindByType(typeid(*component));
        if (!type || !type->add) {
            continue; // the transform, and components only code makes
        }
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["type"] = type->name;
        if (!component->enabled()) {
            entry["enabled"] = false;
        }
        entry["fields"] = WriteFields(*type, *component, links);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) {
        out["components"] = std::move(components);
    }
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (int i = 0; i < t.childCount(); ++i) {
        // Sibling order is kept, so the first of two equal names is still the first when the file
        // is read back.
        children.push_back(WriteObject(t.GetChild(i)->gameObject(), links));
    }
    if (!children.empty()) {
        out["children"] = std::move(children);
    }
    return out;
}

} // namespace

nlohmann::ordered_json Prefab::Write(const GameObject& root) {
    WrittenPaths links;
    std::unordered_set<std::string> taken;
    // Paths for the whole tree must be known before any field is written, since a reference may
    // point to an object that comes later.
    links.Collect(root, "", taken);
    return WriteObject(root, links);
}

std::string Prefab::WriteText(const GameObject& root) {
    // dump throws for a string that is not valid UTF-8, and that exception reaches the caller.
    return Write(root).dump(2) + "\n";
}

} // namespace engine
