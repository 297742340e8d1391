/*
 * Builds meshes with the factory and checks their geometry in memory, with no window or GL context
 * set up. One table pairs a deferred builder with the extent its mesh must have, and two
 * parameterised tests walk it: the first holds triangle winding against vertex normals, the second
 * compares measured bounds. A separate test feeds the lathe degenerate profiles.
 */
#include "engine/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

struct MeshCase {
    std::string name;
    // Called inside the test body, so the table that gtest evaluates while registering tests holds
    // no built meshes.
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 boundsMin;
    glm::vec3 boundsMax;
};

std::vector<MeshCase> Meshes() {
    return {
        {"Box",
         [] {
             // Sizes are full edge lengths around the origin: 2, 4, 6 gives half extents 1, 2, 3.
             return MeshFactory::Box({2, 4, 6});
         },
         {-1, -2, -3},
         {1, 2, 3}},
        {"Cylinder",
         [] { return MeshFactory::Cylinder(0.5f, 2.0f, 16); },
         {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f}},
        {"Bottle", [] { return MeshFactory::Bottle(1.0f, 0.2f, 16); }, {-0.2f, 0, -0.2f}, {0.2f, 1, 0.2f}},
        {"Plane",
         [] {
             return MeshFactory::Plane({4, 2}, 3);
         },
         {-2, 0, -1},
         {2, 0, 1}},
        {"Quad",
         [] {
             return MeshFactory::Quad({2, 1});
         },
         {-1, -0.5f, 0},
         {1, 0.5f, 0}},
    };
}

class GeneratedMeshes : public ::testing::TestWithParam<MeshCase> {};

TEST_P(GeneratedMeshes, FacesWindCounterClockwiseAroundTheirOutwardNormals) {
    auto mesh = GetParam().make();
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const MeshVertex& a = mesh->vertices.at(mesh->indices[i]);
        const MeshVertex& b = mesh->vertices.at(mesh->indices[i + 1]);
        const MeshVertex& c = mesh->vertices.at(mesh->indices[i + 2]);
        // The cross product points to the side from which a, b, c run counter-clockwise: edges
        // (1,0,0) and (0,1,0) give (0,0,1). Its length is twice the triangle's area, so near zero
        // it has no usable direction.
        const glm::vec3 faceNormal = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(faceNormal) < 1e-9f) {
            continue; // a sliver at a lathe's pole
        }
        // Only the sign counts, and the sum lets smooth-shaded corners carry differing normals.
        EXPECT_GT(glm::dot(faceNormal, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
        EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
    }
}

TEST_P(GeneratedMeshes, FillTheirStatedBounds) {
    auto mesh = GetParam().make();
    const glm::vec3 low = mesh->BoundsMin();
    const glm::vec3 high = mesh->BoundsMax();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(low[axis], GetParam().boundsMin[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(high[axis], GetParam().boundsMax[axis], 1e-4f) << "axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(Render, GeneratedMeshes, ::testing::ValuesIn(Meshes()),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(MeshFactory, LatheOfTooFewPointsIsEmptyAndNeverCrashes) {
    const std::vector<glm::vec2> one{{1.0f, 0.0f}};
    EXPECT_TRUE(MeshFactory::Lathe(one, 8)->indices.empty());
    const std::vector<glm::vec2> repeated{{1.0f, 0.0f}, {1.0f, 0.0f}};
    EXPECT_TRUE(MeshFactory::Lathe(repeated, 1)->vertices.size() > 0); // only the caps remain
}

} // namespace
} // namespace engine::test
