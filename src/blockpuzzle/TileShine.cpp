/*
 * Scales each band's own alpha by the tile's: a band of 0.4 over a tile at 0.5 gets 0.2.
 */
#include "blockpuzzle/TileShine.h"

#include "engine/ui/Image.h"

namespace blockpuzzle {

void TileShine::Follow() {
    const engine::Image* face = tile.Get();
    // Without a tile the bands become fully transparent.
    const float opacity = face != nullptr ? face->color.a : 0.0f;
    for (Band& band : bands) {
        if (engine::Image* image = band.image.Get()) {
            image->color.a = band.alpha * opacity;
        }
    }
}

} // namespace blockpuzzle
