/*
 * Holds the GLSL sources for the sprite batch and for meshes, as vertex and fragment texts to be
 * linked in pairs. The outputs of a vertex text must match the inputs of its fragment text in name
 * and type, so a change to one means a change to the other. The two mesh fragment texts share
 * MESH_VERTEX. The texts have no #version line, and their layout qualifiers need a newer GLSL than
 * the default, so one must be put in front before compiling.
 */
#include "engine/render/BuiltinShaders.h"

namespace engine {

// Positions are already in world space, so there is no model matrix and shapes of different
// objects can share a draw. The fragment stage reads a_local as the place within the shape (xy,
// from its centre) and the half size (zw). Kinds and params are interpolated like the rest, so all
// vertices of a shape must carry equal values; the fragment stage rounds the kinds to whole
// numbers.
const std::string_view BuiltinShaders::SPRITE_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_local;
layout(location = 4) in vec4 a_kinds;
layout(location = 5) in vec3 a_params;
uniform mat4 u_viewProjection;
out vec4 v_colour;
out vec2 v_uv;
out vec4 v_local;
out vec4 v_kinds;
out vec3 v_params;
void main() {
    v_colour = a_colour;
    v_uv = a_uv;
    v_local = a_local;
    v_kinds = a_kinds;
    v_params = a_params;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Kinds: x shape (0 rect without smoothing, 1 rounded rect, 2 circle, 3 ring), y texture mode (0 none,
// 1 colour, 2 coverage: red channel as alpha), z fill (0 none, 1 horizontal, 2 radial), w clockwise.
// Params: x radius or thickness, y fill amount, z fill start. Coverage is antialiased over one
// screen pixel using the derivative of the distance, which keeps edges sharp at any scale.
const std::string_view BuiltinShaders::SPRITE_FRAGMENT = R"(
in vec4 v_colour;
in vec2 v_uv;
in vec4 v_local;
in vec4 v_kinds;
in vec3 v_params;
uniform sampler2D u_texture;
out vec4 o_colour;
const float TAU = 6.28318530718;

float RoundBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

float Coverage(float d, float unitsPerPixel) {
    return clamp(0.5 - d / max(unitsPerPixel, 1e-6), 0.0, 1.0);
}

void main() {
    vec2 p = v_local.xy;
    vec2 h = max(v_local.zw, vec2(1e-6));
    float unitsPerPixel = length(fwidth(p)) * 0.70710678;
    int shape = int(v_kinds.x + 0.5);
    float alpha = 1.0;
    float r = min(h.x, h.y);
    if (shape == 1) {
        alpha = Coverage(RoundBox(p, h, clamp(v_params.x, 0.0, r)), unitsPerPixel);
    } else if (shape == 2) {
        alpha = Coverage(length(p) - r, unitsPerPixel);
    } else if (shape == 3) {
        float t = clamp(v_params.x, 0.0, r);
        alpha = Coverage(abs(length(p) - (r - 0.5 * t)) - 0.5 * t, unitsPerPixel);
    }
    int fill = int(v_kinds.z + 0.5);
    float amount = v_params.y;
    if (fill == 1 && amount < 1.0) {
        float x = v_params.z > 0.5 ? h.x - p.x : p.x + h.x;
        alpha *= Coverage(x - amount * 2.0 * h.x, unitsPerPixel);
    } else if (fill == 2 && amount < 1.0) {
        float direction = v_kinds.w > 0.5 ? 1.0 : -1.0;
        float a = mod((atan(p.x, p.y) - v_params.z) * direction, TAU);
        float beyond = (a - amount * TAU) * length(p);
        alpha *= amount <= 0.0 ? 0.0 : Coverage(beyond, unitsPerPixel);
    }
    vec4 colour = v_colour;
    int mode = int(v_kinds.y + 0.5);
    if (mode == 1) {
        colour *= texture(u_texture, v_uv);
    } else if (mode == 2) {
        colour.a *= texture(u_texture, v_uv).r;
    }
    o_colour = vec4(colour.rgb, colour.a * alpha);
}
)";

// The matrices arrive as attributes, column by column, so each instance in a draw can have its
// own. Normals use a separate matrix because a non-uniform scale would tilt them off the surface
// under the model matrix. The texture offset rides in the spare w of two normal columns: uv (0.25,
// 0.5) with offsets 0.5 and 0 samples at (0.75, 0.5).
const std::string_view BuiltinShaders::MESH_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
layout(location = 7) in vec4 a_normal0; // w: the texture offset's u
layout(location = 8) in vec4 a_normal1; // w: the texture offset's v
layout(location = 9) in vec4 a_normal2;
layout(location = 10) in vec4 a_colour;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_colour;
void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    v_normal = mat3(a_normal0.xyz, a_normal1.xyz, a_normal2.xyz) * a_normal;
    v_uv = a_uv + vec2(a_normal0.w, a_normal1.w);
    v_colour = a_colour;
    gl_Position = u_viewProjection * model * vec4(a_position, 1.0);
}
)";

// The light direction is the way the light travels, hence the minus, and it must have unit length
// since only the normal is normalised here. With ambient 0.2 and light 0.8, a surface facing the
// light gets 1.0, one tilted by 60° gets 0.2 + 0.8 × 0.5 = 0.6, and one turned away keeps 0.2.
// Alpha is not lit.
const std::string_view BuiltinShaders::MESH_LIT_FRAGMENT = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform float u_useTexture;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColour;
uniform vec3 u_ambient;
out vec4 o_colour;
void main() {
    vec4 base = v_colour;
    if (u_useTexture > 0.5) {
        base *= texture(u_texture, v_uv);
    }
    float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
    o_colour = vec4(base.rgb * (u_ambient + u_lightColour * diffuse), base.a);
}
)";

// Takes the same inputs as the lit text, so either can follow MESH_VERTEX. With u_useTexture at 0
// the instance colour is output unchanged.
const std::string_view BuiltinShaders::MESH_UNLIT_FRAGMENT = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform float u_useTexture;
out vec4 o_colour;
void main() {
    vec4 base = v_colour;
    if (u_useTexture > 0.5) {
        base *= texture(u_texture, v_uv);
    }
    o_colour = base;
}
)";

} // namespace engine
