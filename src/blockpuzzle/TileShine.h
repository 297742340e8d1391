#pragma once
// TileShine: the light top edge and the shaded bottom edge drawn over a tile (a board cell's picture, a
// shape's block, a logo tile), kept at the tile's own opacity so an empty cell shows no edges and a
// preview shows them half faded.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Image;
} // namespace engine

namespace blockpuzzle {

class TileShine : public engine::Component {
public:
    struct Band {
        engine::Ref<engine::Image> image;
        /// The band's opacity over a fully opaque tile.
        float alpha = 0.0f;
    };
    /// The tile whose opacity the bands follow.
    engine::Ref<engine::Image> tile;
    std::vector<Band> bands;

    void LateUpdate() override { Follow(); }
    /// Sets every band's opacity from the tile's current opacity (also right after building).
    void Follow();
};

} // namespace blockpuzzle
