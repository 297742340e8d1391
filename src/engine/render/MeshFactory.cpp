#include "engine/render/MeshFactory.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

/// Appends a quad a-b-c-d (counter-clockwise seen from the side the normal points to).
void AddQuad(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({a, normal, {0.0f, 1.0f}});
    mesh.vertices.push_back({b, normal, {1.0f, 1.0f}});
    mesh.vertices.push_back({c, normal, {1.0f, 0.0f}});
    mesh.vertices.push_back({d, normal, {0.0f, 0.0f}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

/// A flat disc at height y facing up (+1) or down (−1).
void AddCap(Mesh& mesh, float radius, float y, float facing, int segments) {
    const glm::vec3 normal{0.0f, facing, 0.0f};
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(a);
        const float s = std::sin(a);
        mesh.vertices.push_back({{radius * c, y, radius * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s}});
    }
    for (int i = 0; i < segments; ++i) {
        const auto a = centre + 1 + static_cast<std::uint32_t>(i);
        // Seen from above, increasing angle (x towards z) runs clockwise, so an upward cap reverses it.
        if (facing > 0.0f) {
            mesh.indices.insert(mesh.indices.end(), {centre, a + 1, a});
        } else {
            mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
        }
    }
}

} // namespace

std::shared_ptr<Mesh> MeshFactory::Box(glm::vec3 size) {
    auto mesh = std::make_shared<Mesh>("box");
    const glm::vec3 h = size * 0.5f;
    // Each face: corners counter-clockwise seen from outside.
    AddQuad(*mesh, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
    AddQuad(*mesh, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
    AddQuad(*mesh, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
    AddQuad(*mesh, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
    AddQuad(*mesh, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
    AddQuad(*mesh, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
    const std::array<glm::vec2, 2> profile{glm::vec2{radius, 0.0f}, glm::vec2{radius, height}};
    auto mesh = Lathe(profile, segments, "cylinder");
    for (MeshVertex& v : mesh->vertices) {
        v.position.y -= height * 0.5f;
    }
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Lathe(std::span<const glm::vec2> profile, int segments, const char* name) {
    auto mesh = std::make_shared<Mesh>(name);
    segments = std::max(segments, 3);
    if (profile.size() < 2) {
        return mesh;
    }
    // Each profile segment is its own ring pair, so creases (body to shoulder) stay sharp.
    for (std::size_t p = 0; p + 1 < profile.size(); ++p) {
        const glm::vec2 a = profile[p];
        const glm::vec2 b = profile[p + 1];
        const glm::vec2 along = b - a;
        if (glm::length(along) <= 0.0f) {
            continue;
        }
        // Outward normal of the profile edge in (radius, height): rotate the edge clockwise.
        const glm::vec2 n2 = glm::normalize(glm::vec2(along.y, -along.x));
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (int i = 0; i <= segments; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(segments);
            const float angle = glm::two_pi<float>() * t;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            const glm::vec3 normal{n2.x * c, n2.y, n2.x * s};
            const float v0 = 1.0f - static_cast<float>(p) / static_cast<float>(profile.size() - 1);
            const float v1 = 1.0f - static_cast<float>(p + 1) / static_cast<float>(profile.size() - 1);
            mesh->vertices.push_back({{a.x * c, a.y, a.x * s}, normal, {t, v0}});
            mesh->vertices.push_back({{b.x * c, b.y, b.x * s}, normal, {t, v1}});
        }
        for (int i = 0; i < segments; ++i) {
            const auto k = base + static_cast<std::uint32_t>(i) * 2;
            // k: ring a at angle i, k+1: ring b at i, k+2 / k+3 the same at i+1. Angle grows from x to z,
            // which seen from outside runs right to left, so (a_i, b_i, b_i+1) is clockwise; reverse it.
            mesh->indices.insert(mesh->indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
        }
    }
    if (profile.front().x > 0.0f) {
        AddCap(*mesh, profile.front().x, profile.front().y, -1.0f, segments);
    }
    if (profile.back().x > 0.0f) {
        AddCap(*mesh, profile.back().x, profile.back().y, 1.0f, segments);
    }
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Bottle(float height, float radius, int segments) {
    const float h = height;
    const float r = radius;
    const std::array<glm::vec2, 8> profile{
        glm::vec2{r * 0.9f, 0.0f},       glm::vec2{r, h * 0.04f},        glm::vec2{r, h * 0.58f},
        glm::vec2{r * 0.8f, h * 0.7f},   glm::vec2{r * 0.38f, h * 0.8f}, glm::vec2{r * 0.35f, h * 0.94f},
        glm::vec2{r * 0.42f, h * 0.96f}, glm::vec2{r * 0.42f, h},
    };
    return Lathe(profile, segments, "bottle");
}

std::shared_ptr<Mesh> MeshFactory::Plane(glm::vec2 size, int cells) {
    auto mesh = std::make_shared<Mesh>("plane");
    cells = std::max(cells, 1);
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cells);
            const float v = static_cast<float>(z) / static_cast<float>(cells);
            mesh->vertices.push_back({{(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, up, {u, v}});
        }
    }
    const auto row = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cells); ++z) {
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cells); ++x) {
            const std::uint32_t a = z * row + x;
            // Seen from above (+y), +x then +z turns clockwise; (a, a+row, a+1) is counter-clockwise.
            mesh->indices.insert(mesh->indices.end(), {a, a + row, a + row + 1, a, a + row + 1, a + 1});
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Quad(glm::vec2 size) {
    auto mesh = std::make_shared<Mesh>("quad");
    const glm::vec2 h = size * 0.5f;
    // Winding by the right-hand rule: seen from −z, (+x,−y), (−x,−y), (−x,+y) turns counter-clockwise.
    AddQuad(*mesh, {h.x, -h.y, 0.0f}, {-h.x, -h.y, 0.0f}, {-h.x, h.y, 0.0f}, {h.x, h.y, 0.0f},
            {0.0f, 0.0f, -1.0f});
    // On screen the world is shown with +x to the right of a camera looking along +z, so u follows +x.
    auto& v = mesh->vertices;
    v[0].uv = {1.0f, 1.0f};
    v[1].uv = {0.0f, 1.0f};
    v[2].uv = {0.0f, 0.0f};
    v[3].uv = {1.0f, 0.0f};
    return mesh;
}

} // namespace engine
