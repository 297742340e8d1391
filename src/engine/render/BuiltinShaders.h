#pragma once
// Sources of the renderer's shaders, in the subset shared by GLSL 330 core and GLSL ES 300
// (Shader::Compile adds the #version line). Attribute locations here match the vertex layouts in
// SpriteBatch and MeshDrawList.
#include <string_view>

namespace engine {

struct BuiltinShaders {
    /// Sprites, UI, text, lines and polygons: signed-distance shapes, fills, optional texture.
    static const std::string_view SPRITE_VERTEX;
    static const std::string_view SPRITE_FRAGMENT;
    /// Instanced meshes; LIT defined gives one directional light plus ambient.
    static const std::string_view MESH_VERTEX;
    static const std::string_view MESH_LIT_FRAGMENT;
    static const std::string_view MESH_UNLIT_FRAGMENT;
};

} // namespace engine
