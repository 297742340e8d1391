/*
 * Creates a child object that fills its parent and shows a bottle's model through a BottleIcon.
 */
#include "bottle/ui/ShopModels.h"

#include "bottle/BottleData.h"
#include "bottle/ui/BottleIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/RectTransform.h"

namespace bottle {

BottleIcon* ShopModels::Create(const BottleData& data, engine::Transform& parent) {
    if (!data.bottlePrefab) {
        return nullptr;
    }
    auto* object = engine::GameObject::Create<engine::RectTransform>("Model", &parent);
    auto& rect = static_cast<engine::RectTransform&>(object->transform());
    // Anchors at opposite corners with a zero size delta give the child its parent's size: under a
    // 200 by 300 parent it is 200 by 300, and it follows later resizing.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    object->SetLayer(engine::Layers::NameToLayer("UI"));
    auto* icon = object->AddComponent<BottleIcon>();
    icon->model = data.bottlePrefab;
    icon->raycastTarget = false; // the tile takes the click
    return icon;
}

} // namespace bottle
