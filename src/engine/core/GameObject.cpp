/*
 * Builds game objects, hands their ownership to a scene and finds them again by name, path or tag.
 * Creating an object and attaching a component both store the new part first and only then notify
 * ObjectLifecycle. The finders scan the loaded scenes in order and pass over inactive or destroyed
 * objects. Two process-wide counters rise on component adds and on layer or scene changes, so a
 * cache can compare a saved count to learn that it is stale.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {
std::uint64_t& LayerOrSceneChanges() {
    static std::uint64_t changes = 0;
    return changes;
}
std::uint64_t& ComponentAdds() {
    static std::uint64_t adds = 0;
    return adds;
}
} // namespace

// Wires the transform to the object before the scene adopts it, and links the parent before
// activation is refreshed, because whether the object is active depends on its ancestors.
GameObject* GameObject::CreateWith(std::string name, Transform* parent,
                                   std::unique_ptr<Transform> transform) {
    // A parent decides the scene, so a child lands beside its parent even when another scene is
    // active.
    Scene* scene = parent ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    if (scene == nullptr) {
        scene = &SceneManager::PersistentScene();
        Log::Warning(
            "GameObject '{}' created before any scene was loaded; it is kept across loads. Load a "
            "scene first (SceneManager::LoadScene), or call DontDestroyOnLoad on it to keep it on purpose",
            name);
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* object = owned.get();
    object->name_ = std::move(name);
    object->transform_ = transform.get();
    transform->gameObject_ = object;
    static_cast<Component*>(transform.get())->receivesStays2D_ = false; // a transform hears no contacts
    object->components_.push_back(std::move(transform));
    // Ownership moves to the scene here; the raw pointer taken earlier is what the rest of the
    // function and the caller use.
    scene->Adopt(std::move(owned));
    if (parent != nullptr) {
        object->transform_->LinkUnder(parent);
        object->transform_->OnParentChanged(false);
    }
    ObjectLifecycle::RefreshActivation(*object);
    ObjectLifecycle::ComponentAdded(*object->transform_);
    return object;
}

// The transform was pushed first by CreateWith, so stopping at size one keeps it until last. With
// Transform, A, B the order is B, A, Transform, and the destructors of A and B still find a
// transform.
GameObject::~GameObject() {
    // Components go first (last added first) while the object is still whole.
    while (components_.size() > 1) {
        components_.pop_back();
    }
    components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    // Counted even when the object turns out to be destroyed, since the list has changed either
    // way.
    ++ComponentAdds();
    // Taken before the move; the component stays at the same heap address, so the reference holds
    // after the vector takes it over.
    Component& c = *component;
    components_.push_back(std::move(component));
    if (IsDestroyed()) {
        Log::Warning("AddComponent<{}> on '{}', which is already destroyed: the component never runs. Check "
                     "the object is alive (a Ref, or IsDestroyed()) before adding to it",
                     TypeName(typeid(c)), name_);
        // The component stays in the list, so the pointer AddComponent returns remains valid,
        // while the mark makes GetComponent skip it.
        c.MarkDestroyed();
        return;
    }
    ObjectLifecycle::ComponentAdded(c);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error(
            "Layer {} for '{}' is outside 0 to 31; the layer is unchanged. Layers::NameToLayer gives -1 "
            "for a name not in the table: check its spelling or name the slot with Layers::Define",
            layer, name_);
        return;
    }
    // Setting the same layer again leaves the counter alone, so caches are not thrown away for
    // nothing.
    if (layer_ != layer) {
        layer_ = layer;
        NoteLayerOrSceneChange();
    }
}

std::uint64_t GameObject::componentAddCount() {
    return ComponentAdds();
}

std::uint64_t GameObject::layerOrSceneChangeCount() {
    return LayerOrSceneChanges();
}

void GameObject::NoteLayerOrSceneChange() {
    ++LayerOrSceneChanges();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    ObjectLifecycle::RefreshActivation(*this);
}

// Walks up the parents and prepends each name: "Button", then "Panel/Button", then
// "Canvas/Panel/Button".
std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_->parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

namespace {
// Needs a path with a slash, which Find checks first. "Canvas/Panel/Button" splits into the root
// name "Canvas" and the rest "Panel/Button", which the root's transform resolves. If one root of
// that name lacks the rest, the search goes on to the next.
GameObject* FindByPath(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->name() != rootName || !root->activeInHierarchy() || root->IsDestroyed()) {
                continue;
            }
            Transform* found = root->transform().Find(path.substr(slash + 1));
            // An active root can still have an inactive descendant, so the result is tested again.
            if (found != nullptr && found->gameObject().activeInHierarchy() && !found->IsDestroyed()) {
                return &found->gameObject();
            }
        }
    }
    return nullptr;
}
} // namespace

// Any slash selects the path search, so an object whose own name contains one is not matched by
// that name here.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        return FindByPath(nameOrPath);
    }
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& object : scene->objects()) {
            // The scene's list can hold empty slots, hence the null test before the name is read.
            if (object && object->name_ == nameOrPath && object->activeInHierarchy_ &&
                !object->IsDestroyed()) {
                return object.get();
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object && object->tag_ == tag && object->activeInHierarchy_ && !object->IsDestroyed()) {
                return object.get();
            }
        }
    }
    return nullptr;
}

// Returns an empty vector when nothing matches. The pointers are non-owning and follow scene
// order, then object order.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object && object->tag_ == tag && object->activeInHierarchy_ && !object->IsDestroyed()) {
                out.push_back(object.get());
            }
        }
    }
    return out;
}

void Destroy(Object* object, float delay) {
    if (object != nullptr) {
        ObjectLifecycle::RequestDestroy(*object, delay);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    Transform* root = object->transform().root();
    if (root != &object->transform()) {
        Log::Warning(
            "DontDestroyOnLoad only works for root objects; '{}' keeps its root '{}' instead. To keep "
            "'{}' alone, detach it first with transform().SetParent(nullptr)",
            object->name(), root->gameObject().name(), object->name());
    }
    // Also reached after the warning: for a child, the whole tree under its root is moved.
    SceneManager::MoveToPersistent(root->gameObject());
}

BuildScope::BuildScope() {
    ObjectLifecycle::BeginBuild();
}
// Closing in the destructor pairs each BeginBuild with one EndBuild, even when a builder returns
// early or throws.
BuildScope::~BuildScope() {
    ObjectLifecycle::EndBuild();
}

} // namespace engine
