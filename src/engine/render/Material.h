#pragma once
// What a mesh's surface looks like: lit (one directional light plus ambient) or unlit, a colour, and an
// optional texture multiplied in. A colour with alpha below 1 is drawn in the transparent pass.
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace engine {

enum class EMaterialKind { Lit, Unlit };

struct Material {
    /// Lit by the directional light and ambient, or unlit.
    EMaterialKind kind = EMaterialKind::Lit;
    /// Straight RGBA, 0..1; the games change it at run time.
    glm::vec4 colour{1.0f};
    /// Optional; may be null.
    std::shared_ptr<Texture> texture;
    /// Added to the mesh's texture coordinates (a scrolling or flickering texture).
    glm::vec2 textureOffset{0.0f};

    /// True when the material must blend with what is behind it.
    bool transparent() const { return colour.a < 1.0f; }
};

/// The scene's one directional light and its ambient term.
struct DirectionalLight {
    /// The direction the light travels (from the light into the scene), normalised by the renderer.
    glm::vec3 direction{-0.3f, -1.0f, 0.5f};
    /// Colour (times intensity) of the light.
    glm::vec3 colour{0.8f};
    /// Light every lit surface receives whatever way it faces.
    glm::vec3 ambient{0.35f};
};

} // namespace engine
