/*
 * Builds the shaders and the white texture that draws share, and tracks the current device through
 * one file-level pointer. Creation sets that pointer before compiling anything, and destruction
 * clears it only after releasing the device's own objects. Generation numbers let other owners of
 * GL objects tell whether the device they were made under is still current.
 */
#include "engine/render/RenderDevice.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/GlState.h"

#include <string>

namespace engine {

namespace {
RenderDevice* currentDevice = nullptr;
// Starts at 1 because IsCurrentGeneration treats 0 as belonging to no device.
std::uint64_t nextGeneration = 1;
} // namespace

std::unique_ptr<RenderDevice> RenderDevice::Create(std::string* error) {
    GlState::Invalidate();
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    // Current from the start, so the textures it makes belong to it.
    device->generation_ = nextGeneration++;
    currentDevice = device.get();
    device->sprite_ =
        Shader::Compile("sprite", BuiltinShaders::SPRITE_VERTEX, BuiltinShaders::SPRITE_FRAGMENT, error);
    // On failure the unique_ptr destroys the half-built device, whose destructor also sets
    // currentDevice back to null.
    if (!device->sprite_) {
        return nullptr;
    }
    device->lit_ =
        Shader::Compile("mesh lit", BuiltinShaders::MESH_VERTEX, BuiltinShaders::MESH_LIT_FRAGMENT, error);
    if (!device->lit_) {
        return nullptr;
    }
    device->unlit_ = Shader::Compile("mesh unlit", BuiltinShaders::MESH_VERTEX,
                                     BuiltinShaders::MESH_UNLIT_FRAGMENT, error);
    if (!device->unlit_) {
        return nullptr;
    }
    const unsigned char white[4] = {255, 255, 255, 255};
    device->white_ = Texture::Create(1, 1, ETextureFormat::Rgba8, white);
    return device;
}

RenderDevice::~RenderDevice() {
    // Its own objects go while it is still the current device, so their GL names are deleted.
    sprite_.reset();
    lit_.reset();
    unlit_.reset();
    white_.reset();
    // ContextLost or a newer device may already have changed the pointer, and that value must
    // stay.
    if (currentDevice == this) {
        currentDevice = nullptr;
    }
    GlState::Invalidate();
}

RenderDevice* RenderDevice::Current() {
    return currentDevice;
}

void RenderDevice::ContextLost() {
    currentDevice = nullptr;
    GlState::Invalidate();
}

bool RenderDevice::IsCurrentGeneration(std::uint64_t generation) {
    return currentDevice != nullptr && generation != 0 && currentDevice->generation_ == generation;
}

} // namespace engine
