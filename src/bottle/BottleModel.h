#pragma once
// BottleModel: the description of one bottle model, from which the scene generates its meshes. A model is
// two surfaces of revolution about the y axis, standing on y = 0: the body (glass, label and neck) and the
// cap on top of it. Each profile is a list of (radius, height) points from bottom to top in world units, the
// input of engine::MeshFactory::Lathe; the nominal bottle is about 1 unit tall and 0.2 wide in radius.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bottle {

struct BottleModel {
    /// Unique per model in a catalogue ("bottle/<shape>/<name>"); the scene caches generated meshes by it.
    std::string modelKey;
    /// The silhouette's name, one of ShapeNames().
    std::string shape;
    /// Body outline, bottom to top; at least two points, radii above zero at both ends (flat bottom and lip).
    std::vector<glm::vec2> bodyProfile;
    /// Cap outline, bottom to top, starting where the body ends; at least two points.
    std::vector<glm::vec2> capProfile;
    /// The model's own colours (straight RGBA, 0..1). The shop's tint multiplies them: white keeps them,
    /// black makes the silhouette of a locked bottle.
    glm::vec4 bodyColour{1.0f};
    glm::vec4 capColour{1.0f};

    /// Height of the top of the cap (the largest height of both profiles).
    float Height() const;
    /// The widest radius of both profiles.
    float Radius() const;

    /// A model of a named shape scaled by `scale` (1 = nominal size); none for an unknown shape name.
    static std::optional<BottleModel> FromShape(std::string modelKey, std::string_view shape,
                                                glm::vec4 bodyColour, glm::vec4 capColour,
                                                float scale = 1.0f);
    /// Every shape FromShape knows, in a fixed order.
    static std::span<const std::string_view> ShapeNames();
};

} // namespace bottle
