#pragma once
// Renderer: the render system of the player loop. Each frame it draws every enabled camera in order of
// depth (meshes first, then the camera's batched renderers sorted, then the camera hooks), then the
// screen overlay hooks (screen-space UI). The platform presents the frame afterwards (Present). Without a
// RenderDevice it is the null renderer: components still register and cameras still convert coordinates
// (against ScreenSize), nothing is drawn.
//
// Registries hold raw pointers of enabled components only: a component registers in OnEnable and leaves
// in OnDisable, which the lifecycle always calls before destroying it, so no pointer outlives its object.
#include "engine/render/Material.h"
#include "engine/render/RenderStats.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class BatchedRenderer;
class Camera;
class FontLibrary;
class Light;
class MeshRenderer;
class ScreenDrawList;
class SpriteBatch;
class Window;

class Renderer {
public:
    using HookId = std::uint32_t;
    /// Fills the screen-space draw list (pixels from the bottom left) once per frame, after every camera.
    using OverlayHook = std::function<void(ScreenDrawList&)>;
    /// Appends world-space quads for a camera (a camera canvas), after its batched renderers.
    using CameraHook = std::function<void(const Camera&, SpriteBatch&)>;

    /// Draws into the window from now on: creates the RenderDevice in its (current) context.
    /// Returns false with error (a shader log) when the device cannot be made; the renderer stays null.
    static bool Initialise(Window& window, std::string* error);
    /// Destroys the device (before the window goes); the renderer is null again.
    static void Shutdown();
    /// True when nothing is drawn (headless, or before Initialise).
    static bool IsNull();
    /// Adds the "render" system to the player loop's Render phase.
    static void Install();

    /// The render system: draws the frame into the window's back buffer and writes a requested
    /// screenshot of it. With the null renderer it only closes the frame's statistics.
    static void RenderFrame();
    /// Shows the drawn frame (swaps the window's buffers); does nothing headless.
    static void Present();
    /// Draws every camera and overlay into the bound framebuffer of the size (tests, screenshots).
    static void DrawTo(glm::ivec2 size);

    /// Builds every camera's draw lists (culling, sorting, vertices) without drawing: the CPU half of a
    /// frame, for benchmarks and profiling. Works headless. The last camera's sprite batch remains.
    static void BuildFrame();
    /// The sprite batch of the camera built or drawn last.
    static const SpriteBatch& LastSpriteBatch();

    /// The screen in pixels: the window's drawable size, or the size set for headless runs.
    static glm::ivec2 ScreenSize();
    /// The screen size used while no window is attached (the 1080 × 1920 reference screen until set).
    static void SetHeadlessScreenSize(glm::ivec2 size);

    /// Draw calls, triangles and texture binds of the last frame drawn.
    static const FrameStats& LastFrameStats() { return RenderStats::LastFrame(); }

    /// Reads the window's back buffer now (after drawing, before presenting) and writes it as a PNG.
    /// False with error when there is no window or the file cannot be written.
    static bool CaptureScreenshot(const std::string& path, std::string* error);
    /// Asks for the next frame drawn to be written as a PNG before it is presented.
    static void RequestScreenshot(std::string path);
    /// The outcome of the last requested screenshot: nullopt while pending or none asked, else the
    /// error text ("" on success).
    static std::optional<std::string> ScreenshotResult();

    /// The directional light: the first enabled Light component, or the default light.
    static DirectionalLight CurrentLight();
    /// The ambient term lit materials receive.
    static void SetAmbient(glm::vec3 ambient);

    /// Adds a screen-space hook; hooks run in the order added.
    static HookId AddOverlayHook(OverlayHook hook);
    /// Adds a per-camera world-space hook.
    static HookId AddCameraHook(CameraHook hook);
    /// Removes a hook of either kind; unknown ids are ignored.
    static void RemoveHook(HookId id);

    /// The fonts texts draw with (the default CJK library).
    static FontLibrary& Fonts();

    /// Registries, maintained by the components' OnEnable / OnDisable.
    static void Register(Camera* camera);
    static void Unregister(Camera* camera);
    static void Register(MeshRenderer* renderer);
    static void Unregister(MeshRenderer* renderer);
    static void Register(BatchedRenderer* renderer);
    static void Unregister(BatchedRenderer* renderer);
    static void Register(Light* light);
    static void Unregister(Light* light);
    /// Enabled cameras, in enabling order.
    static const std::vector<Camera*>& Cameras();

private:
    static void DrawCamera(const Camera& camera, glm::ivec2 size);
    static void BuildCamera(const Camera& camera);
};

} // namespace engine
