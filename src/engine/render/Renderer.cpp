/*
 * Draws the registered cameras into the window, keeping registries, hooks and scratch lists in one
 * static State. RenderFrame binds the default framebuffer and calls DrawTo, which has DrawCamera
 * draw the cameras in depth order and then runs the overlay hooks on top. For each camera,
 * BuildCamera refills the mesh and sprite lists, and the meshes are drawn before the sprites that
 * are tested against their depth. BuildFrame does the list building alone, so it also works
 * without a device, as registration does.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/render/BatchedRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/GlState.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/MeshDrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Window.h"

#include <epoxy/gl.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

namespace {

// One registration of either kind: AddOverlayHook fills overlay, AddCameraHook fills camera, and
// the other stays empty and is skipped when hooks run.
struct Hook {
    Renderer::HookId id = 0;
    Renderer::OverlayHook overlay;
    Renderer::CameraHook camera;
};

/// A batched renderer with its sort key copied out, so sorting touches one contiguous array.
struct SortEntry {
    int order = 0;
    // Depth along the camera's forward axis, not straight-line distance; negative for objects
    // behind the camera.
    float distance = 0.0f;
    std::uint64_t sequence = 0;
    BatchedRenderer* renderer = nullptr;
};

/// Everything the renderer keeps between frames.
struct State {
    Window* window = nullptr;
    std::unique_ptr<RenderDevice> device;
    glm::ivec2 headlessSize{1080, 1920};
    glm::vec3 ambient{0.35f};
    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> meshes;
    std::vector<BatchedRenderer*> batched;
    std::vector<Light*> lights;
    std::vector<Hook> hooks;
    Renderer::HookId nextHook = 1;
    std::uint64_t nextSequence = 1;
    std::optional<std::string> screenshotPath;
    std::optional<std::string> screenshotResult;
    // Per-frame scratch, kept for its memory.
    MeshDrawList meshList;
    SpriteBatch spriteBatch;
    std::unique_ptr<ScreenDrawList> overlay;
    std::vector<SortEntry> sorted;
};

// A function-local static is built on first use, so components can register before Initialise has
// run.
State& RendererStatics() {
    static State state;
    return state;
}

template <class T> void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Ignores an item already listed, so registering twice does not draw it twice; appending keeps the
// list in enabling order.
template <class T> void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

} // namespace

bool Renderer::Initialise(Window& window, std::string* error) {
    // Released before Create runs; a plain assignment would destroy the old device only after the
    // new one had become current.
    RendererStatics().device.reset();
    RendererStatics().device = RenderDevice::Create(error);
    if (!RendererStatics().device) {
        RendererStatics().window = nullptr;
        return false;
    }
    RendererStatics().window = &window;
    return true;
}

// Registries and hooks are left alone, so a later Initialise goes on drawing the same components.
void Renderer::Shutdown() {
    RendererStatics().device.reset();
    RendererStatics().window = nullptr;
}

bool Renderer::IsNull() {
    return RenderDevice::Current() == nullptr;
}

void Renderer::Install() {
    PlayerLoop::AddSystem(EPlayerLoopPhase::Render, "render", [] { RenderFrame(); });
}

glm::ivec2 Renderer::ScreenSize() {
    if (RendererStatics().window != nullptr) {
        return RendererStatics().window->DrawableSize();
    }
    return RendererStatics().headlessSize;
}

void Renderer::SetHeadlessScreenSize(glm::ivec2 size) {
    // Clamps each axis separately: (0, 500) becomes (1, 500).
    RendererStatics().headlessSize = glm::max(size, glm::ivec2(1));
}

void Renderer::RenderFrame() {
    if (RendererStatics().window == nullptr || IsNull()) {
        // The statistics frame ends even when nothing is drawn, so LastFrame does not keep showing
        // an older frame's counts.
        RenderStats::EndFrame();
        return;
    }
    Framebuffer::BindDefault();
    DrawTo(RendererStatics().window->DrawableSize());
    // Runs after drawing and before Present swaps, because the capture reads the back buffer.
    // Clearing the path makes one request give one capture; the stored result is the error text,
    // empty when none was reported.
    if (RendererStatics().screenshotPath) {
        std::string error;
        CaptureScreenshot(*RendererStatics().screenshotPath, &error);
        RendererStatics().screenshotResult = error;
        RendererStatics().screenshotPath.reset();
    }
}

void Renderer::Present() {
    if (RendererStatics().window != nullptr && !IsNull()) {
        RendererStatics().window->Swap();
    }
}

void Renderer::DrawTo(glm::ivec2 size) {
    State& s = RendererStatics();
    if (!IsNull()) {
        // Other GL users (the debug UI) may have changed bindings since the last frame.
        GlState::Invalidate();
        // Lower depth first; equal depths keep enabling order.
        std::vector<Camera*> cameras = s.cameras;
        // Sorting a copy leaves the registry in enabling order, which decides ties: A, B, C with
        // depths 1, 0, 0 draw as B, C, A.
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        // glClear obeys the scissor, so a rectangle left enabled by other code would cut the clear
        // short.
        glDisable(GL_SCISSOR_TEST);
        if (cameras.empty()) {
            glViewport(0, 0, size.x, size.y);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        for (const Camera* camera : cameras) {
            DrawCamera(*camera, size);
        }
        // Cameras may have narrowed the viewport, while the overlay covers the whole target.
        glViewport(0, 0, size.x, size.y);
        if (!s.overlay) {
            s.overlay = std::make_unique<ScreenDrawList>(Fonts());
        }
        s.overlay->Begin(glm::vec2(size));
        for (const Hook& hook : s.hooks) {
            if (hook.overlay) {
                hook.overlay(*s.overlay);
            }
        }
        s.overlay->Draw();
    }
    RenderStats::EndFrame();
}

void Renderer::DrawCamera(const Camera& camera, glm::ivec2 size) {
    State& s = RendererStatics();
    const glm::vec4 viewport = camera.lens.PixelViewport(glm::vec2(size));
    const auto x = static_cast<GLint>(viewport.x);
    const auto y = static_cast<GLint>(viewport.y);
    const auto w = static_cast<GLsizei>(viewport.z);
    const auto h = static_cast<GLsizei>(viewport.w);
    // The casts truncate, so a height of 0.6 pixels becomes 0; returning here also keeps the
    // aspect ratio below from dividing by zero.
    if (w <= 0 || h <= 0) {
        return;
    }
    glViewport(x, y, w, h);
    if (camera.clearFlags != ECameraClear::Nothing) {
        // The scissor keeps the clear inside this camera's viewport.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        // glClear leaves the depth buffer untouched while depth writes are masked off, so the mask
        // must be on first.
        glDepthMask(GL_TRUE);
        GLbitfield mask = GL_DEPTH_BUFFER_BIT;
        // Modes other than SolidColour clear depth alone and keep the colours that earlier cameras
        // drew.
        if (camera.clearFlags == ECameraClear::SolidColour) {
            const glm::vec4& c = camera.backgroundColour;
            glClearColor(c.r, c.g, c.b, c.a);
            mask |= GL_COLOR_BUFFER_BIT;
        }
        glClear(mask);
        glDisable(GL_SCISSOR_TEST);
    }
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 viewProjection =
        camera.lens.ProjectionMatrix(static_cast<float>(w) / static_cast<float>(h)) * view;
    // Both lists are shared by all cameras, so this camera's contents must be drawn before the
    // next BuildCamera call replaces them.
    BuildCamera(camera);
    s.meshList.Draw(viewProjection, CurrentLight(), camera.transform().position());
    // Sprites are tested against the meshes' depth but do not write it, so they never hide each other.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    s.spriteBatch.Draw(viewProjection);
    glDepthMask(GL_TRUE);
}

void Renderer::BuildCamera(const Camera& camera) {
    State& s = RendererStatics();
    const glm::vec3 position = camera.transform().position();
    const glm::vec3 forward = camera.transform().forward();
    s.meshList.Clear();
    for (MeshRenderer* renderer : s.meshes) {
        if (renderer->mesh && camera.SeesLayer(renderer->gameObject().layer())) {
            s.meshList.Add(*renderer->mesh, renderer->material, renderer->transform().LocalToWorld());
        }
    }
    s.meshList.Prepare(position);
    s.sorted.clear();
    for (BatchedRenderer* renderer : s.batched) {
        if (camera.SeesLayer(renderer->gameObject().layer())) {
            // Column 3 of the matrix holds its translation, which is the object's origin in world
            // space.
            const glm::vec3 at = glm::vec3(renderer->transform().LocalToWorld()[3]);
            s.sorted.push_back(SortEntry{renderer->sortingOrder, glm::dot(at - position, forward),
                                         renderer->enableSequence(), renderer});
        }
    }
    // Lower orders first; within an order far to near; then enabling order, so the result is total.
    std::sort(s.sorted.begin(), s.sorted.end(), [](const SortEntry& a, const SortEntry& b) {
        // Orders 0, 0, 1 with distances 5, 9, 20 come out as 9, 5, 20: the farthest item is still
        // last because its order is higher.
        if (a.order != b.order) {
            return a.order < b.order;
        }
        // The comparison is exact because a tolerance could make "equal" non-transitive, which
        // std::sort does not allow.
        if (a.distance != b.distance) {
            return a.distance > b.distance;
        }
        return a.sequence < b.sequence;
    });
    s.spriteBatch.Clear();
    for (const SortEntry& entry : s.sorted) {
        entry.renderer->Submit(s.spriteBatch, camera);
    }
    // Camera hooks add their quads after the sorted renderers and take no part in the sort above.
    for (const Hook& hook : s.hooks) {
        if (hook.camera) {
            hook.camera(camera, s.spriteBatch);
        }
    }
}

// Goes through cameras in enabling order, not by depth, and each pass overwrites the lists, so
// LastSpriteBatch then holds the last enabled camera's sprites.
void Renderer::BuildFrame() {
    for (const Camera* camera : RendererStatics().cameras) {
        BuildCamera(*camera);
    }
}

const SpriteBatch& Renderer::LastSpriteBatch() {
    return RendererStatics().spriteBatch;
}

bool Renderer::CaptureScreenshot(const std::string& path, std::string* error) {
    if (RendererStatics().window == nullptr || IsNull()) {
        if (error != nullptr) {
            *error = "cannot take a screenshot: nothing is rendered (headless)";
        }
        return false;
    }
    const glm::ivec2 size = RendererStatics().window->DrawableSize();
    Framebuffer::BindDefault();
    // The contents of the back buffer are undefined after a swap, so a direct caller must capture
    // before Present.
    glReadBuffer(GL_BACK);
    Bitmap image = Framebuffer::ReadPixels(0, 0, size.x, size.y);
    return ImageFile::WritePng(image, path, error);
}

// A second request before the next frame replaces the first path. Dropping the old result lets
// callers tell a pending capture (nullopt) from a finished one.
void Renderer::RequestScreenshot(std::string path) {
    RendererStatics().screenshotPath = std::move(path);
    RendererStatics().screenshotResult.reset();
}

std::optional<std::string> Renderer::ScreenshotResult() {
    return RendererStatics().screenshotResult;
}

// Uses the first light in the list alone, as the loop breaks after one pass; with no light,
// direction and colour keep their defaults. Intensity scales the colour but not the ambient term.
DirectionalLight Renderer::CurrentLight() {
    DirectionalLight light;
    light.ambient = RendererStatics().ambient;
    for (const Light* source : RendererStatics().lights) {
        light.direction = source->transform().forward();
        light.colour = source->colour * source->intensity;
        break;
    }
    return light;
}

void Renderer::SetAmbient(glm::vec3 ambient) {
    RendererStatics().ambient = ambient;
}

// Both hook kinds draw ids from one counter that starts at 1, so RemoveHook needs no kind and a
// Hook's default id of 0 is not handed out.
Renderer::HookId Renderer::AddOverlayHook(OverlayHook hook) {
    const HookId id = RendererStatics().nextHook++;
    RendererStatics().hooks.push_back(Hook{id, std::move(hook), {}});
    return id;
}

Renderer::HookId Renderer::AddCameraHook(CameraHook hook) {
    const HookId id = RendererStatics().nextHook++;
    RendererStatics().hooks.push_back(Hook{id, {}, std::move(hook)});
    return id;
}

void Renderer::RemoveHook(HookId id) {
    auto& hooks = RendererStatics().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; }),
                hooks.end());
}

FontLibrary& Renderer::Fonts() {
    return FontLibrary::Default();
}

void Renderer::Register(Camera* camera) {
    Add(RendererStatics().cameras, camera);
}
void Renderer::Unregister(Camera* camera) {
    Remove(RendererStatics().cameras, camera);
}
void Renderer::Register(MeshRenderer* renderer) {
    Add(RendererStatics().meshes, renderer);
}
void Renderer::Unregister(MeshRenderer* renderer) {
    Remove(RendererStatics().meshes, renderer);
}
void Renderer::Register(Light* light) {
    Add(RendererStatics().lights, light);
}
void Renderer::Unregister(Light* light) {
    Remove(RendererStatics().lights, light);
}

void Renderer::Register(BatchedRenderer* renderer) {
    // A fresh number on every registration moves a re-enabled renderer behind others of equal
    // order and distance.
    renderer->enableSequence_ = RendererStatics().nextSequence++;
    Add(RendererStatics().batched, renderer);
}

void Renderer::Unregister(BatchedRenderer* renderer) {
    Remove(RendererStatics().batched, renderer);
}

// Returns the live list by reference, so cameras enabled or disabled during a loop over it would
// invalidate the iterators.
const std::vector<Camera*>& Renderer::Cameras() {
    return RendererStatics().cameras;
}

} // namespace engine
