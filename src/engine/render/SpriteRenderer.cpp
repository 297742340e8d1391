/*
 * Keeps a sprite's image and converts its public fields into one SpriteQuad whenever Submit runs.
 * SetImageFile fills the texture through a process-wide cache keyed by path, or only checks the
 * file when no render device exists. Submit passes the object's matrix to BuildQuad and appends
 * the result to the batch, so field changes show at the next Submit.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatch.h"

#include <stb_image.h>

#include <map>

namespace engine {

namespace {

/// Images are decoded once per file and device; sprites showing the same file share the texture.
std::shared_ptr<Texture> LoadShared(const std::string& path, std::string* error) {
    // Weak pointers leave ownership with the sprites: once the last one drops a texture, its entry
    // expires and the next request loads the file again.
    static std::map<std::string, std::weak_ptr<Texture>> cache;
    static std::uint64_t cacheGeneration = 0;
    RenderDevice* device = RenderDevice::Current();
    // Textures made under an earlier device generation hold names that mean nothing to the present
    // one, so the whole cache is dropped before any lookup. The caller must have a current device,
    // since it is dereferenced here.
    if (device->generation() != cacheGeneration) {
        cache.clear();
        cacheGeneration = device->generation();
    }
    if (auto cached = cache[path].lock()) {
        return cached;
    }
    std::shared_ptr<Texture> texture = Texture::Load(path, error);
    if (texture) {
        cache[path] = texture;
    }
    return texture;
}

} // namespace

bool SpriteRenderer::SetImageFile(const std::string& path) {
    // Without a device only the image header is parsed; the path is recorded but `texture` stays
    // as it was.
    if (RenderDevice::Current() == nullptr) {
        int width = 0, height = 0, channels = 0;
        if (stbi_info(path.c_str(), &width, &height, &channels) == 0) {
            Log::Error(
                "sprite image '{}' on '{}' cannot be read: {}; give the path of a PNG or JPEG file (from "
                "the working folder, or Resources::Root() / relative path)",
                path, gameObject().name(), stbi_failure_reason());
            return false;
        }
        imageFile_ = path;
        return true;
    }
    std::string error;
    std::shared_ptr<Texture> loaded = LoadShared(path, &error);
    if (!loaded) {
        Log::Error("sprite on '{}': {}; give the path of a PNG or JPEG file (from the working folder, or "
                   "Resources::Root() / relative path)",
                   gameObject().name(), error);
        return false;
    }
    // Texture and path change together, after loading succeeded, so a failure leaves the previous
    // pair intact.
    texture = std::move(loaded);
    imageFile_ = path;
    return true;
}

SpriteQuad SpriteRenderer::BuildQuad(const glm::mat4& localToWorld) const {
    SpriteQuad quad;
    quad.center = glm::vec3(localToWorld[3]);
    // Matrix columns 0 and 1 are the local axes with scale included: size.x = 2 under an x scale
    // of 3 gives a halfX of length 3.
    quad.halfX = glm::vec3(localToWorld[0]) * (size.x * 0.5f);
    quad.halfY = glm::vec3(localToWorld[1]) * (size.y * 0.5f);
    // Left unscaled, so that `radius` stays in local units and the corners scale along with the
    // object.
    quad.shapeHalfSize = size * 0.5f;
    quad.colour = colour * tint;
    quad.shape = shape;
    quad.radius = radius;
    quad.fill = fill;
    quad.fillAmount = fillAmount;
    quad.fillStart = fillStart;
    quad.fillClockwise = fillClockwise;
    // The quad borrows a raw pointer, so this sprite's shared_ptr must keep the texture alive
    // while the quad is used.
    quad.texture = texture.get();
    quad.flipX = flipX;
    quad.flipY = flipY;
    return quad;
}

void SpriteRenderer::Submit(SpriteBatch& batch, const Camera& /*camera*/) {
    batch.Add(BuildQuad(transform().LocalToWorld()));
}

} // namespace engine
