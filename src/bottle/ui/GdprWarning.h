#pragma once
// GdprWarning: the consent banner. While shown it pushes the rest of the interface (uiRoot) down by its
// own height; a click on it hides it and opens the consent screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace bottle {

class GdprWarning : public engine::Component, public engine::IPointerClickHandler {
public:
    /// The banner of the loaded scene, or nullptr.
    static GdprWarning* Instance() { return instance_.Get(); }

    /// The banner's rectangle; its height is how far uiRoot moves.
    engine::Ref<engine::RectTransform> parentTransform;
    /// The banner's object, switched on and off.
    engine::Ref<engine::GameObject> thisRoot;
    /// The rest of the interface.
    engine::Ref<engine::RectTransform> uiRoot;

    void Show();
    void Hide();

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(const engine::PointerEventData& data) override;

private:
    void SetUiTopOffset(float y);

    static inline engine::SceneInstance<GdprWarning> instance_{engine::EInstancePolicy::LastWins};
};

} // namespace bottle
