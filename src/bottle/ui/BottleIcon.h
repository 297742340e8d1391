#pragma once
// BottleIcon: a catalogue model drawn flat in the UI: the body and cap profiles mirrored about the bottle's
// axis, fitted into the rectangle (bottom-centred, aspect kept), with a soft highlight down the body. The
// model's colours are multiplied by `tint` (the tile's material colour: white shows the bottle, black its
// silhouette) and by the graphic's colour.
#include "bottle/BottleModel.h"

#include "engine/ui/Graphic.h"

#include <optional>

namespace bottle {

class BottleIcon : public engine::Graphic {
public:
    /// The model drawn; nothing is drawn without one.
    std::optional<BottleModel> model;
    /// The material colour.
    glm::vec4 tint{1.0f};

    void Draw(engine::UIDrawContext& context) override;

private:
    void AddProfile(engine::UIDrawContext& context, const std::vector<glm::vec2>& profile, glm::vec4 colour,
                    float widthShare) const;
};

} // namespace bottle
