#pragma once
// MeshFactory: the procedural meshes the games are built from. Every mesh is centred on its origin
// (the lathe and the bottle stand on y = 0), faces wind counter-clockwise seen from outside, and
// normals point outwards. Sizes are in world units.
#include "engine/render/Mesh.h"

#include <glm/vec2.hpp>

#include <memory>
#include <span>

namespace engine {

class MeshFactory {
public:
    /// A box of the size, flat-shaded (four vertices per face), uv 0..1 on every face.
    static std::shared_ptr<Mesh> Box(glm::vec3 size = glm::vec3(1.0f));
    /// A cylinder along y, centred, with caps; at least 3 segments.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
    /// A surface of revolution about the y axis: profile points are (radius, height) from bottom to top.
    /// Ends with a radius above zero get a flat cap. At least 3 segments and 2 profile points.
    static std::shared_ptr<Mesh> Lathe(std::span<const glm::vec2> profile, int segments = 24,
                                       const char* name = "lathe");
    /// A bottle of the height standing on y = 0: body, shoulder, neck and lip.
    static std::shared_ptr<Mesh> Bottle(float height = 1.0f, float radius = 0.2f, int segments = 24);
    /// A plane in x–z facing +y, subdivided into cells per side.
    static std::shared_ptr<Mesh> Plane(glm::vec2 size = glm::vec2(10.0f), int cells = 1);
    /// A quad in x–y facing −z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad(glm::vec2 size = glm::vec2(1.0f));
};

} // namespace engine
