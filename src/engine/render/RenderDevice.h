#pragma once
// The GPU objects every draw shares (built-in shaders, a white texture) for one GL context.
// Exactly one device is current at a time; create it after the context and destroy it before.
// Batches that own GPU buffers remember the device generation they were made under and only delete
// them while that device is still current, so a batch outliving its context never calls into a dead one.
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class RenderDevice {
public:
    /// Compiles the built-in shaders in the current context and makes the device current;
    /// nullptr with error (the shader log) on failure.
    static std::unique_ptr<RenderDevice> Create(std::string* error);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// The current device, or nullptr when there is no GL (headless).
    static RenderDevice* Current();
    /// Says the current context is being destroyed: no device is current any more, so objects of the old
    /// one skip their GL deletes (the context frees them). Window calls it before deleting its context.
    static void ContextLost();
    /// True while the device of that generation is current (its GL objects may be used and deleted).
    static bool IsCurrentGeneration(std::uint64_t generation);

    /// A number no other device of this process had.
    std::uint64_t generation() const { return generation_; }
    /// The signed-distance sprite shader.
    const Shader& spriteShader() const { return *sprite_; }
    /// The instanced lit mesh shader.
    const Shader& litShader() const { return *lit_; }
    /// The instanced unlit mesh shader.
    const Shader& unlitShader() const { return *unlit_; }
    /// A 1 × 1 opaque white texture for untextured meshes.
    const Texture& whiteTexture() const { return *white_; }

private:
    RenderDevice() = default;

    std::uint64_t generation_ = 0;
    std::unique_ptr<Shader> sprite_;
    std::unique_ptr<Shader> lit_;
    std::unique_ptr<Shader> unlit_;
    std::unique_ptr<Texture> white_;
};

} // namespace engine
