#pragma once
// GameObject: a named, tagged node of a scene holding a Transform and a list of components.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    /// Creates an active object in the scene being built or the active scene, under parent when given.
    /// TTransform may be a Transform subclass (RectTransform for UI objects).
    template <class TTransform = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        auto transform = std::make_unique<TTransform>();
        static_cast<Component*>(transform.get())->exactType_ = component_detail::TypeKey<TTransform>();
        return CreateWith(std::move(name), parent, std::move(transform));
    }
    ~GameObject() override;

    /// Adds a component. On an object active in the hierarchy its Awake and OnEnable run before this
    /// returns, unless a BuildScope is open (then they run when the scope closes).
    template <class T, class... A> T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>,
                      "AddComponent<T> needs T derived from engine::Component");
        static_assert(!std::is_base_of_v<Transform, T>,
                      "A Transform is created with the object: use Create<T>");
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        // A type that inherits both stay callbacks from Component has nothing to hear every step.
        static_cast<Component*>(raw)->receivesStays2D_ =
            !std::is_same_v<decltype(&T::OnCollisionStay2D), void (Component::*)(const Collision2D&)> ||
            !std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)>;
        static_cast<Component*>(raw)->framePasses_ = FramePassesOf<T>();
        static_cast<Component*>(raw)->exactType_ = component_detail::TypeKey<T>();
        Attach(std::move(component));
        return raw;
    }
    /// The first live component of type T, or nullptr.
    template <class T> T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = As<T>(c.get()); t != nullptr && !c->IsDestroyed()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = As<T>(c.get()); t != nullptr && !c->IsDestroyed()) {
                out.push_back(t);
            }
        }
        return out;
    }
    /// The first T on this object or a descendant, depth first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : transform_->children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// The first T on this object or an ancestor.
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    Transform& transform() const { return *transform_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// The layer index (0 to 31); names come from the Layers table.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    /// Increases whenever any object changes its layer or its scene (caches of both check it).
    static std::uint64_t layerOrSceneChangeCount();
    /// Increases whenever a component is added to any object: with Object::DestroyedCount, a cache of
    /// which components an object has holds while both stand still.
    static std::uint64_t componentAddCount();

    /// Activates or deactivates the object; the change cascades to its children's callbacks.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    /// True when this object and every ancestor is active.
    bool activeInHierarchy() const { return activeInHierarchy_; }

    Scene* scene() const { return scene_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The slash path of names from the scene root ("Canvas/Panel/Button").
    std::string Path() const;

    /// The first active object with this name, or with this slash path of names, in any loaded scene.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class ObjectLifecycle;
    friend class Scene;
    friend class Transform;
    friend class SceneManager;
    GameObject() = default;
    static void NoteLayerOrSceneChange();
    static GameObject* CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    /// The component as a T, or nullptr: dynamic_cast's answer, without its walk over the type's bases when
    /// the component's exact type is known to be T (or known not to be, for a final T).
    template <class T> static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            const void* exact = static_cast<const Component*>(c)->exactType_;
            if (exact == component_detail::TypeKey<T>()) {
                return static_cast<T*>(c);
            }
            if constexpr (std::is_final_v<T>) {
                if (exact != nullptr) {
                    return nullptr;
                }
            }
        }
        return dynamic_cast<T*>(c);
    }
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (T* t : GetComponents<T>()) {
            out.push_back(t);
        }
        for (Transform* child : transform_->children()) {
            child->gameObject().CollectInChildren(out, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

/// Destroys an object or component at the end of the frame (after delay seconds of game time when given).
/// The object and, for a game object, its children and components count as dead at once.
void Destroy(Object* object, float delay = 0.0f);
/// Keeps a root object (and its children) alive across single-mode scene loads.
void DontDestroyOnLoad(GameObject* object);

/// While a BuildScope is open, new components' Awake and OnEnable wait until the outermost scope closes,
/// so a builder can create a whole tree and set its fields first. Scene builders and templates run in one.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

} // namespace engine
