#pragma once
// Scene: the objects of one loaded scene, plus per-scene services (the physics worlds) as extensions.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

/// A per-scene service created on first use and destroyed after the scene's objects.
class SceneExtension {
public:
    virtual ~SceneExtension() = default;
};

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// The index in the build list; -1 for the persistent scene.
    int buildIndex() const { return buildIndex_; }
    /// Objects without a parent, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    /// Every object of the scene, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    /// The scene's service of type T, created on first use.
    template <class T> T& Extension() {
        auto& slot = extensions_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>(*this);
            extensionOrder_.push_back(std::type_index(typeid(T)));
        }
        return static_cast<T&>(*slot);
    }
    /// The scene's service of type T if it was created, else nullptr.
    template <class T> T* FindExtension() const {
        auto it = extensions_.find(std::type_index(typeid(T)));
        return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    friend class GameObject;
    friend class ObjectLifecycle;
    friend class SceneManager;
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void DestroyExtensions();

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneExtension>> extensions_;
    std::vector<std::type_index> extensionOrder_;
};

} // namespace engine
