#include "GlTestContext.h"

#include "engine/render/CameraProjection.h"
#include "engine/render/MeshDrawList.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::test {
namespace {

/// A camera at z = −5 looking along +z at the origin, and one unit box.
class MeshRender : public GlTestContext {
protected:
    glm::mat4 ViewProjection() const {
        CameraProjection lens;
        lens.fieldOfView = 60.0f;
        return lens.ProjectionMatrix(1.0f) * CameraProjection::ViewMatrix({0, 0, -5}, glm::quat(1, 0, 0, 0));
    }
    void Draw(MeshDrawList& list, const DirectionalLight& light) {
        Clear({0.0f, 0.0f, 0.0f, 1.0f});
        list.Draw(ViewProjection(), light, {0, 0, -5});
    }
    static void ExpectNear(glm::u8vec4 actual, glm::vec3 expected) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(actual[i], expected[i] * 255.0f, 2.0f) << "channel " << i;
        }
    }

    std::shared_ptr<Mesh> box = MeshFactory::Box();
    DirectionalLight light{{0.0f, 0.0f, 1.0f}, glm::vec3(0.6f), glm::vec3(0.2f)};
};

TEST_F(MeshRender, ALitBoxFaceTakesAmbientPlusTheLightItFaces) {
    GL_TEST_OR_SKIP();
    Material material;
    material.colour = {1.0f, 0.5f, 0.25f, 1.0f};
    MeshDrawList list;
    list.Add(*box, material, glm::mat4(1.0f));
    Draw(list, light); // light travels away from the camera: the visible face is fully lit
    ExpectNear(Read().At(32, 32), glm::vec3(1.0f, 0.5f, 0.25f) * 0.8f);

    DirectionalLight fromBehind = light;
    fromBehind.direction = {0.0f, 0.0f, -1.0f};
    Draw(list, fromBehind); // the visible face is in shadow: ambient only
    ExpectNear(Read().At(32, 32), glm::vec3(1.0f, 0.5f, 0.25f) * 0.2f);
}

TEST_F(MeshRender, UnlitMaterialsShowTheirColourAndTheNearerBoxHidesTheFarther) {
    GL_TEST_OR_SKIP();
    Material nearMaterial;
    nearMaterial.kind = EMaterialKind::Unlit;
    nearMaterial.colour = {0.0f, 1.0f, 0.0f, 1.0f};
    Material farMaterial = nearMaterial;
    farMaterial.colour = {1.0f, 0.0f, 0.0f, 1.0f};
    MeshDrawList list;
    // The far box is submitted last and is larger; depth, not order, decides.
    list.Add(*box, nearMaterial, glm::mat4(1.0f));
    list.Add(*box, farMaterial, glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, 3}), glm::vec3(3.0f)));
    Draw(list, light);
    const Bitmap image = Read();
    ExpectNear(image.At(32, 32), {0.0f, 1.0f, 0.0f});
    ExpectNear(image.At(32, 22), {1.0f, 0.0f, 0.0f});
}

TEST_F(MeshRender, WorldXIsToTheRightAndYIsUp) {
    GL_TEST_OR_SKIP();
    Material material;
    material.kind = EMaterialKind::Unlit;
    MeshDrawList list;
    list.Add(*box, material,
             glm::scale(glm::translate(glm::mat4(1.0f), {1.5f, 1.5f, 0.0f}), glm::vec3(0.5f)));
    Draw(list, light);
    const Bitmap image = Read();
    // Row 0 of the image is the top: the box is in the upper right quadrant.
    EXPECT_EQ(image.At(48, 16).r, 255);
    EXPECT_EQ(image.At(16, 48).r, 0);
    EXPECT_EQ(image.At(16, 16).r, 0);
}

TEST_F(MeshRender, ATexturedMaterialMultipliesItsPictureIntoTheColour) {
    GL_TEST_OR_SKIP();
    Bitmap picture(2, 1);
    picture.Set(0, 0, {255, 0, 0, 255});
    picture.Set(1, 0, {0, 0, 255, 255});
    Material material;
    material.kind = EMaterialKind::Unlit;
    material.colour = {1.0f, 1.0f, 1.0f, 1.0f};
    material.texture = Texture::FromImage(picture);
    auto quad = MeshFactory::Quad({3.0f, 3.0f});
    MeshDrawList list;
    list.Add(*quad, material, glm::mat4(1.0f));
    Draw(list, light);
    const Bitmap image = Read();
    // The picture's left texel shows on the left of the screen.
    ExpectNear(image.At(18, 32), {1.0f, 0.0f, 0.0f});
    ExpectNear(image.At(46, 32), {0.0f, 0.0f, 1.0f});
}

TEST_F(MeshRender, ATextureOffsetShiftsThePictureOnItsMeshAlone) {
    GL_TEST_OR_SKIP();
    Bitmap picture(2, 1);
    picture.Set(0, 0, {255, 0, 0, 255});
    picture.Set(1, 0, {0, 0, 255, 255});
    Material shifted;
    shifted.kind = EMaterialKind::Unlit;
    shifted.texture = Texture::FromImage(picture);
    shifted.textureOffset = {0.5f, 0.0f};
    Material plain = shifted;
    plain.textureOffset = {0.0f, 0.0f};
    auto quad = MeshFactory::Quad({1.5f, 3.0f});
    MeshDrawList list;
    // Both quads share the picture, so they are drawn as one instanced group.
    list.Add(*quad, shifted, glm::translate(glm::mat4(1.0f), {-0.75f, 0.0f, 0.0f}));
    list.Add(*quad, plain, glm::translate(glm::mat4(1.0f), {0.75f, 0.0f, 0.0f}));
    Draw(list, light);
    const Bitmap image = Read();
    // The quads cover pixels 16–32 and 32–48. At 3/8 of its width the shifted quad samples the picture at
    // 7/8 (its right texel), the plain one at 3/8 (mostly its left texel); at 1/8 the plain one is red.
    ExpectNear(image.At(22, 32), {0.0f, 0.0f, 1.0f});
    EXPECT_GT(image.At(38, 32).r, image.At(38, 32).b);
    ExpectNear(image.At(34, 32), {1.0f, 0.0f, 0.0f});
}

TEST_F(MeshRender, FiveHundredBoxesOfOneMaterialAreOneInstancedDrawCall) {
    GL_TEST_OR_SKIP();
    Material material;
    Material translucent;
    translucent.colour = {1.0f, 1.0f, 1.0f, 0.5f};
    MeshDrawList list;
    for (int i = 0; i < 500; ++i) {
        list.Add(*box, material,
                 glm::translate(glm::mat4(1.0f), {static_cast<float>(i % 20) - 10.0f, 5.0f, 10.0f}));
    }
    list.Add(*box, translucent, glm::mat4(1.0f));
    Draw(list, light);
    EXPECT_EQ(RenderStats::Current().drawCalls, 2u);
    EXPECT_EQ(RenderStats::Current().triangles, 501u * 12u);
    // The translucent box in front blends with the black background.
    EXPECT_NEAR(Read().At(32, 32).r, 0.5f * 0.8f * 255.0f, 3.0f);
}

} // namespace
} // namespace engine::test
