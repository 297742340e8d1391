#pragma once
// ShopBottleItemView: one bottle tile of the shop: the bottle's model (its silhouette while locked), the
// selection border on the bottle in use, the VIP icon on a premium bottle, the Instagram icon on a locked
// Instagram bottle and, on a locked video bottle, the videos still needed ("x1"). A click on the tile
// hands its bottle to onClick. The tile's object is named "tile-" + the bottle's identifier name.
#include "bottle/BottleData.h"
#include "bottle/ui/BottleIcon.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

#include <functional>
#include <optional>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace bottle {

class BottlesSettings;

class ShopBottleItemView : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> borderImage;
    engine::Ref<engine::Image> instaIconImage;
    engine::Ref<engine::Image> vipIconImage;
    engine::Ref<engine::GameObject> adsCountRoot;
    engine::Ref<engine::Text> adsCountText;
    /// Parent of the model; the tile shows no model without it.
    engine::Ref<engine::Transform> modelRoot;
    /// The catalogue models come from; the game's catalogue when not set.
    const BottlesSettings* bottlesSettings = nullptr;
    std::function<void(const bottle::BottleData&)> onClick;

    /// The bottle shown, or none before Init.
    const std::optional<bottle::BottleData>& BottleData() const { return bottleData_; }
    engine::GameObject* ModelObj() const { return modelObj_.Get(); }
    /// The model's material (its tint); none for BottleDefault, which is never tinted.
    BottleIcon* ModelMat() const { return modelMat_.Get(); }

    /// Shows the bottle; the model is made again only for a first bottle or another identifier.
    void Init(const bottle::BottleData& data);
    /// Redraws icons, border, counter and tint from the player record; createModel makes the model again.
    void UpdateView(bool createModel);

    void OnPointerClick(const engine::PointerEventData& data) override;

private:
    void CreateModel();
    const BottlesSettings& Catalogue() const;

    std::optional<bottle::BottleData> bottleData_;
    engine::Ref<engine::GameObject> modelObj_;
    engine::Ref<BottleIcon> modelMat_;
};

} // namespace bottle
