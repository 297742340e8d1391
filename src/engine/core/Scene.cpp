/*
 * Owns a scene's objects and services and takes them down in a fixed order. Objects enter through
 * Adopt and leave alive through Release, which hand over the owning pointer and keep the object's
 * scene_ in step with it.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Objects go first, so a service still exists while they are destroyed.
    objects_.clear();
    DestroyExtensions();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        // The null test allows for slots without an object.
        if (object && object->transform().parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    GameObject::NoteLayerOrSceneChange();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [object](const std::unique_ptr<GameObject>& p) { return p.get() == object; });
    if (it == objects_.end()) {
        // The object belongs to another scene or to none; nothing changes.
        return nullptr;
    }
    // The pointer must be moved out before the erase, which would otherwise delete the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    owned->scene_ = nullptr;
    GameObject::NoteLayerOrSceneChange();
    return owned;
}

void Scene::DestroyExtensions() {
    // Last created first: a later service may depend on an earlier one.
    for (auto it = extensionOrder_.rbegin(); it != extensionOrder_.rend(); ++it) {
        extensions_.erase(*it);
    }
    extensionOrder_.clear();
}

} // namespace engine
