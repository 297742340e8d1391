#pragma once
// Prefab: an object tree read from a JSON file, checked completely when it is read, so that creating an
// instance cannot fail half-way on bad data.
//
//   {
//     "name": "Fan", "tag": "Obstacle", "layer": "Ground", "active": true,
//     "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//     "components": [{"type": "Blower", "enabled": true, "fields": {"force": 4.5, "target": "Blades"}}],
//     "children": [{"name": "Blades"}]
//   }
//
// Every member is optional except that a component needs its "type"; unknown members are errors.
// "transform" may name a registered Transform subclass and its fields: {"type": "RectTransform", "fields":
// …}. Rotation is Euler degrees; a layer is a name of the Layers table or a number 0..31; reference fields
// name objects of the same prefab by their path from its root.
//
// A prefab can also be a folder of root objects (a scene's content): InstantiateChildren builds each child of
// the root at the top level and no object for the root itself. Write turns a built tree back into a prefab's
// JSON: registered components and transforms with every field that has a writer; others are left out.
#include "engine/data/ComponentRegistry.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Prefab {
public:
    /// The result of reading a prefab: the prefab, or an error "<file>:<line>: <problem>".
    struct ReadResult {
        std::shared_ptr<const Prefab> prefab;
        std::string error;
    };

    /// Reads and checks a prefab; file is the name used in messages ("assets/rooms/Fan.prefab.json").
    static ReadResult Read(std::string_view text, std::string file);

    /// Creates an instance under parent (or at the root of the active scene) inside a BuildScope: every
    /// field is set before any Awake runs. On failure returns nullptr with error set, and leaves no object
    /// of the instance alive.
    GameObject* Instantiate(Transform* parent, std::string& error) const;
    /// Creates the root's children, not the root, each at the top level under parent, in one BuildScope
    /// (a scene's content). The root may hold nothing but its name and children. On failure returns an
    /// empty list with error set, and leaves none of the objects alive.
    std::vector<GameObject*> InstantiateChildren(Transform* parent, std::string& error) const;

    /// The prefab JSON of a built tree: names, tags, layers, active flags, transforms, and every registered
    /// component with its written fields. References to objects outside the tree are written as null.
    static nlohmann::ordered_json Write(const GameObject& root);
    /// Write as text, indented by two spaces.
    static std::string WriteText(const GameObject& root);

    /// The file name used in messages.
    const std::string& file() const { return file_; }
    /// The root object's name.
    const std::string& name() const { return root_.name; }

    /// One component of an object: its type, enabled flag and field values in the order of its table.
    struct ComponentEntry {
        std::shared_ptr<const ComponentType> type;
        bool enabled = true;
        std::vector<PrefabApplier> fields;
    };
    /// One object of the tree, with the values read for it.
    struct Node {
        std::string name = "GameObject";
        std::string path; // from the prefab root: "" for the root, "Arm/Hand" below it
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        glm::vec3 position{0.0f};
        glm::vec3 rotation{0.0f}; // Euler degrees
        glm::vec3 scale{1.0f};
        ComponentEntry transform; // type is empty for a plain Transform
        std::vector<ComponentEntry> components;
        std::vector<Node> children;
    };
    /// The root object (templates read values such as a child's position from here without building).
    const Node& root() const { return root_; }

private:
    /// Builds the tree (or only the root's children) in one BuildScope; returns the top objects built.
    std::vector<GameObject*> Build(Transform* parent, bool childrenOnly, std::string& error) const;

    std::string file_;
    Node root_;
};

} // namespace engine
