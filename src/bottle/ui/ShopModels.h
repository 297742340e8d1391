#pragma once
// ShopModels: the model of a catalogue bottle as the shop shows it (in a tile and in the preview): a
// stretched child "Model" on the layer "UI" carrying a BottleIcon of the bottle's model.
namespace engine {
class Transform;
}

namespace bottle {

class BottleIcon;
struct BottleData;

class ShopModels {
public:
    /// The new model under parent, or nullptr when the bottle has no model.
    static BottleIcon* Create(const BottleData& data, engine::Transform& parent);
};

} // namespace bottle
