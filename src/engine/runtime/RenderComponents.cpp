// The render components' field tables. A mesh is named from the procedural catalogue (MeshFactory's
// shapes at their default sizes; the transform's scale sizes them), and a sprite's image is a file under
// the assets root, both checked when the prefab is read. Sections: codecs, tables.
#include "engine/runtime/RenderComponents.h"

#include "engine/anim/PropertyRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace engine {

// ---- codecs --------------------------------------------------------------------------------------------

template <> struct PrefabCodec<SplinePoint> {
    // Turns the JSON of cameras, lights and renderers into component values and back, and hands
    // the resulting tables to the component registry. Most entries pair a getter with a setter or
    // point at a member. The mesh and image entries split loading in two: a reader that checks the
    // JSON and fails early, and the applier it returns, which later writes to the component. The
    // camera's culling mask has its own reader and writer too. Registration also publishes one
    // animator property, the sprite colour, which writes to the same member as the sprite table's
    // colour field.
    static SplinePoint Read(const PrefabValue& value) {
        // Names the three keys a point may have. Each is optional below: a point given only a
        // position keeps the default tangents of SplinePoint.
        value.RequireObjectOf({"position", "leftTangent", "rightTangent"});
        SplinePoint point;
        if (value.HasMember("position")) {
            // The second argument describes the value for error messages. If the point is
            // described as "point 3", a bad position is reported as "position of point 3".
            point.position = value.Member("position", "position of " + value.what()).AsVec2();
        }
        if (value.HasMember("leftTangent")) {
            point.leftTangent = value.Member("leftTangent", "leftTangent of " + value.what()).AsVec2();
        }
        if (value.HasMember("rightTangent")) {
            point.rightTangent = value.Member("rightTangent", "rightTangent of " + value.what()).AsVec2();
        }
        return point;
    }
    // Writes the three keys even where they hold defaults, so a saved point does not depend on
    // what SplinePoint's defaults are later. The keys have to match those Read accepts.
    static nlohmann::json Write(const SplinePoint& point) {
        return {{"position", PrefabField::Write(point.position)},
                {"leftTangent", PrefabField::Write(point.leftTangent)},
                {"rightTangent", PrefabField::Write(point.rightTangent)}};
    }
};

namespace {

// One row of the mesh catalogue. It carries two names because the directions differ: reading looks
// up the prefab name to find the maker, and writing looks up the mesh's own name to find the
// prefab name.
struct CatalogueMesh {
    const char* name;     // as prefabs name it
    const char* meshName; // as the factory names the mesh
    // A plain function pointer, which the captureless lambdas in the table convert to. The lambdas
    // are needed because a pointer to a factory function would not carry its default arguments.
    std::shared_ptr<Mesh> (*make)();
};
// To add a shape, add a row here; reading, writing and the error text follow from it. The second
// name has to equal what the made mesh returns from name(), otherwise the mesh loads but is
// written back as null. Prefab names are case-sensitive, so "Box" is found and "box" is not.
const CatalogueMesh RENDER_MESHES[] = {
    {"Box", "box", [] { return MeshFactory::Box(); }},
    {"Cylinder", "cylinder", [] { return MeshFactory::Cylinder(); }},
    {"Bottle", "bottle", [] { return MeshFactory::Bottle(); }},
    {"Plane", "plane", [] { return MeshFactory::Plane(); }},
    {"Quad", "quad", [] { return MeshFactory::Quad(); }},
};

/// A mesh by catalogue name, or null for none. Each renderer gets its own copy: meshes hold GPU objects
/// that must not outlive the render device, so nothing here caches one.
PrefabFieldOf<MeshRenderer> RenderMeshField() {
    // The first lambda resolves the name while the prefab is being read, so a wrong one fails
    // before a component is touched. The second finds the name again when a component is saved.
    return PrefabFieldOf<MeshRenderer>(
        [](const PrefabValue& value) -> PrefabApplier {
            // An explicit null is a value of its own: its applier drops the mesh the renderer has,
            // whereas AsString below would be asked to read null as text.
            if (value.json().is_null()) {
                return [](Component& c, const PrefabLinks&) { static_cast<MeshRenderer&>(c).mesh.reset(); };
            }
            const std::string name = value.AsString();
            std::string known;
            for (const CatalogueMesh& mesh : RENDER_MESHES) {
                if (name == mesh.name) {
                    // Only the function pointer is captured, and make() runs inside the applier.
                    // Reading a prefab therefore builds no mesh, and applying the result to three
                    // renderers builds three separate ones.
                    return [make = mesh.make](Component& c, const PrefabLinks&) {
                        static_cast<MeshRenderer&>(c).mesh = make();
                    };
                }
                // Collects the names passed over so far. If the loop ends without a match, the
                // list is complete: "Box, Cylinder, Bottle, Plane, Quad".
                known += fmt::format("{}{}", known.empty() ? "" : ", ", mesh.name);
            }
            // No return follows, so this lambda relies on Fail not coming back to it.
            value.Fail(fmt::format("names no mesh '{}' (expects one of {}, or null)", name, known));
        },
        [](const Component& c, const PrefabWriteLinks&) -> nlohmann::json {
            const auto& mesh = static_cast<const MeshRenderer&>(c).mesh;
            if (mesh) {
                // The reverse lookup goes by the mesh's name alone, not its geometry: a mesh
                // called "quad" is written as "Quad", which the reader accepts again.
                for (const CatalogueMesh& entry : RENDER_MESHES) {
                    if (mesh->name() == entry.meshName) {
                        return entry.name;
                    }
                }
            }
            return nullptr; // none, or a mesh made by code: a template cannot name it
        });
}

/// An image file by its path under the assets root, checked when read; "" for none.
PrefabFieldOf<SpriteRenderer> RenderImageField() {
    // The path is checked and resolved at read time, and the applier only passes the finished file
    // name on. A missing image is thus reported against the prefab value that names it.
    return PrefabFieldOf<SpriteRenderer>(
        [](const PrefabValue& value) -> PrefabApplier {
            const std::string path = value.AsString();
            // With no path there is nothing to check or set, so the applier leaves the renderer as
            // it is.
            if (path.empty()) {
                return [](Component&, const PrefabLinks&) {};
            }
            const std::filesystem::path relative(path);
            // Looks at the path's form, not at where it would lead. An absolute path has to be
            // refused because joining it to the root below would discard the root. On Windows
            // "C:a.png" is not absolute but has a root name, hence the second test. A ".." is
            // refused wherever it stands, so "ui/../a.png" fails too, while a file called
            // "a..b.png" passes because whole path elements are compared.
            const bool leaves =
                relative.is_absolute() || relative.has_root_name() ||
                std::any_of(relative.begin(), relative.end(), [](const auto& p) { return p == ".."; });
            if (leaves) {
                value.Fail(fmt::format("names '{}', which is not a path inside the assets root", path));
            }
            const std::filesystem::path file = Resources::Root() / relative;
            // With an error_code the check returns false instead of throwing, so a path that
            // cannot be examined ends in the same message as a missing file. A directory fails
            // here as well.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) {
                value.Fail(fmt::format("names no image file '{}' (looked for {})", path, file.string()));
            }
            // The resolved name is captured by value because the applier outlives this call's
            // locals. The renderer therefore holds the path with the root in front, which the
            // writer below has to take off again.
            return [file = file.string()](Component& c, const PrefabLinks&) {
                static_cast<SpriteRenderer&>(c).SetImageFile(file);
            };
        },
        [](const Component& c, const PrefabWriteLinks&) -> nlohmann::json {
            const std::filesystem::path file = static_cast<const SpriteRenderer&>(c).imageFile();
            if (file.empty()) {
                return "";
            }
            // A purely textual step that does not touch the disk. The result is empty when no
            // relative form exists, and starts with ".." when the file lies outside the root.
            const std::filesystem::path relative = file.lexically_relative(Resources::Root());
            // Under a root of "/assets", the file "/assets/ui/a.png" is written as "ui/a.png", but
            // "/other/a.png" is written in full. The empty test has to come first, since an empty
            // path has no first element to read. generic_string uses forward slashes, so the saved
            // text is the same on each platform.
            return (relative.empty() || *relative.begin() == "..") ? file.string()
                                                                   : relative.generic_string();
        });
}

/// A layer mask: a number, or a list of layer names.
PrefabFieldOf<Camera> RenderCullingMaskField() {
    // Accepts two forms but writes one: a mask given as layer names is saved as a number. The
    // names are resolved at read time, so the stored mask follows the layer numbering of that
    // moment.
    return PrefabField::Custom<Camera, std::uint32_t>(
        [](const PrefabValue& value) -> std::uint32_t {
            if (value.json().is_array()) {
                // Starts with no layers, so an empty list gives mask 0. Repeated names set the
                // same bit again and change nothing.
                std::uint32_t mask = 0;
                for (const PrefabValue& element : value.Elements()) {
                    const int layer = Layers::NameToLayer(element.AsString());
                    // A negative result means the name is unknown. It has to be caught before the
                    // shift, which is undefined for a negative count.
                    if (layer < 0) {
                        element.Fail(fmt::format("names no layer ('{}')", element.AsString()));
                    }
                    // Layers 0 and 3 give 1 | 8 = 9. The unsigned 1u keeps the shift to bit 31
                    // well defined.
                    mask |= 1u << layer;
                }
                return mask;
            }
            // The type test runs first, so get is not called on a string or an object. Parsed JSON
            // holds -1 as a signed number and 5.0 as a float, so both are refused. Reading 64 bits
            // lets 4294967296 be seen as too large instead of wrapping to 0.
            if (!value.json().is_number_unsigned() ||
                value.json().get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
                value.Fail("expects a mask 0..4294967295 or a list of layer names");
            }
            // The range check above makes this narrowing lossless.
            return static_cast<std::uint32_t>(value.json().get<std::uint64_t>());
        },
        [](const std::uint32_t& mask) { return nlohmann::json(mask); },
        [](const Camera& c) { return c.cullingMask; },
        [](Camera& c, std::uint32_t mask) { c.cullingMask = mask; });
}

// Shared by the sprite and particle tables, so a shape has the same name in both.
const PrefabField::EnumNames<ESpriteShape> RENDER_SHAPES = {{"Rect", ESpriteShape::Rect},
                                                            {"RoundedRect", ESpriteShape::RoundedRect},
                                                            {"Circle", ESpriteShape::Circle},
                                                            {"Ring", ESpriteShape::Ring}};

/// The sorting order every batched renderer has.
PrefabFieldOf<BatchedRenderer> RenderSortingOrder() {
    // Typed on the base class, so one definition serves the sprite, line, sprite shape, particle
    // and text tables.
    return PrefabField::Int(&BatchedRenderer::sortingOrder);
}

} // namespace

// ---- tables --------------------------------------------------------------------------------------------

void RegisterRenderComponents() {
    using namespace PrefabField;
    // The lens values sit in a nested struct, which a pointer to a Camera member cannot reach, so
    // they go through small getter and setter lambdas. Fields directly on Camera use member
    // pointers.
    ComponentRegistry::Register<Camera>(
        "Camera",
        {
            {"projection",
             EnumProperty<Camera, EProjection>(
                 [](const Camera& c) { return c.lens.projection; },
                 [](Camera& c, EProjection e) { c.lens.projection = e; },
                 {{"Perspective", EProjection::Perspective}, {"Orthographic", EProjection::Orthographic}})},
            {"fieldOfView", Property<Camera, float>([](const Camera& c) { return c.lens.fieldOfView; },
                                                    [](Camera& c, float v) { c.lens.fieldOfView = v; })},
            {"orthographicSize",
             Property<Camera, float>([](const Camera& c) { return c.lens.orthographicSize; },
                                     [](Camera& c, float v) { c.lens.orthographicSize = v; })},
            {"nearClip", Property<Camera, float>([](const Camera& c) { return c.lens.nearClip; },
                                                 [](Camera& c, float v) { c.lens.nearClip = v; })},
            {"farClip", Property<Camera, float>([](const Camera& c) { return c.lens.farClip; },
                                                [](Camera& c, float v) { c.lens.farClip = v; })},
            {"viewportRect",
             Custom<Camera, glm::vec4>([](const PrefabValue& v) { return v.AsVec4(); },
                                       [](const glm::vec4& r) {
                                           // Written in x, y, z, w order, the four-component form
                                           // that AsVec4 reads back.
                                           return nlohmann::json::array({WriteFloat(r.x), WriteFloat(r.y),
                                                                         WriteFloat(r.z), WriteFloat(r.w)});
                                       },
                                       [](const Camera& c) { return c.lens.viewportRect; },
                                       [](Camera& c, glm::vec4 r) { c.lens.viewportRect = r; })},
            {"clearFlags", Enum(&Camera::clearFlags, {{"SolidColour", ECameraClear::SolidColour},
                                                      {"DepthOnly", ECameraClear::DepthOnly},
                                                      {"Nothing", ECameraClear::Nothing}})},
            {"backgroundColour", Colour(&Camera::backgroundColour)},
            {"depth", Float(&Camera::depth)},
            {"cullingMask", RenderCullingMaskField()},
        });
    // The light's colour goes through Vec3, unlike the other colours in these tables, so it has
    // three components and no alpha.
    ComponentRegistry::Register<Light>("Light", {
                                                    {"colour", Vec3(&Light::colour)},
                                                    {"intensity", Float(&Light::intensity)},
                                                });
    // The image is the one entry here that goes through a setter and a file check; the others
    // write their members directly. It is listed last, after the size, colour and fill fields.
    ComponentRegistry::Register<SpriteRenderer>(
        "SpriteRenderer", {
                              {"sortingOrder", RenderSortingOrder()},
                              {"shape", Enum(&SpriteRenderer::shape, RENDER_SHAPES)},
                              {"size", Vec2(&SpriteRenderer::size)},
                              {"colour", Colour(&SpriteRenderer::colour)},
                              {"tint", Colour(&SpriteRenderer::tint)},
                              {"radius", Float(&SpriteRenderer::radius)},
                              {"fill", Enum(&SpriteRenderer::fill, {{"None", ESpriteFill::None},
                                                                    {"Horizontal", ESpriteFill::Horizontal},
                                                                    {"Radial360", ESpriteFill::Radial360}})},
                              {"fillAmount", Float(&SpriteRenderer::fillAmount)},
                              {"fillStart", Float(&SpriteRenderer::fillStart)},
                              {"fillClockwise", Bool(&SpriteRenderer::fillClockwise)},
                              {"flipX", Bool(&SpriteRenderer::flipX)},
                              {"flipY", Bool(&SpriteRenderer::flipY)},
                              {"image", RenderImageField()},
                          });
    // Only the material's kind and colour are exposed. Each setter changes that one member in
    // place, so the rest of the material stays as it was.
    ComponentRegistry::Register<MeshRenderer>(
        "MeshRenderer", {
                            {"mesh", RenderMeshField()},
                            {"material", EnumProperty<MeshRenderer, EMaterialKind>(
                                             [](const MeshRenderer& r) { return r.material.kind; },
                                             [](MeshRenderer& r, EMaterialKind e) { r.material.kind = e; },
                                             {{"Lit", EMaterialKind::Lit}, {"Unlit", EMaterialKind::Unlit}})},
                            {"colour", Property<MeshRenderer, glm::vec4>(
                                           [](const MeshRenderer& r) { return r.material.colour; },
                                           [](MeshRenderer& r, glm::vec4 v) { r.material.colour = v; })},
                        });
    // Widths, colours and the loop flag live in the nested style struct and need lambdas, while
    // points and useWorldSpace are members of the renderer itself.
    ComponentRegistry::Register<LineRenderer>(
        "LineRenderer",
        {
            {"sortingOrder", RenderSortingOrder()},
            {"points", Member(&LineRenderer::points)},
            {"useWorldSpace", Bool(&LineRenderer::useWorldSpace)},
            {"startWidth",
             Property<LineRenderer, float>([](const LineRenderer& l) { return l.style.startWidth; },
                                           [](LineRenderer& l, float v) { l.style.startWidth = v; })},
            {"endWidth",
             Property<LineRenderer, float>([](const LineRenderer& l) { return l.style.endWidth; },
                                           [](LineRenderer& l, float v) { l.style.endWidth = v; })},
            {"startColour", Property<LineRenderer, glm::vec4>(
                                [](const LineRenderer& l) { return l.style.startColour; },
                                [](LineRenderer& l, glm::vec4 v) { l.style.startColour = v; })},
            {"endColour",
             Property<LineRenderer, glm::vec4>([](const LineRenderer& l) { return l.style.endColour; },
                                               [](LineRenderer& l, glm::vec4 v) { l.style.endColour = v; })},
            {"loop", Property<LineRenderer, bool>([](const LineRenderer& l) { return l.style.loop; },
                                                  [](LineRenderer& l, bool v) { l.style.loop = v; })},
        });
    // The SplinePoint codec has to stay above this code: C++ requires a template specialisation to
    // be declared before the first use that would instantiate it.
    ComponentRegistry::Register<SpriteShapeRenderer>(
        "SpriteShapeRenderer", {
                                   {"sortingOrder", RenderSortingOrder()},
                                   {"points", Member(&SpriteShapeRenderer::points)},
                                   {"samplesPerSegment", Int(&SpriteShapeRenderer::samplesPerSegment)},
                                   {"filled", Bool(&SpriteShapeRenderer::filled)},
                                   {"fillColour", Colour(&SpriteShapeRenderer::fillColour)},
                                   {"outlineWidth", Float(&SpriteShapeRenderer::outlineWidth)},
                                   {"outlineColour", Colour(&SpriteShapeRenderer::outlineColour)},
                               });
    ComponentRegistry::Register<ParticleRenderer>(
        "ParticleRenderer", {
                                {"sortingOrder", RenderSortingOrder()},
                                {"worldSpace", Bool(&ParticleRenderer::worldSpace)},
                                {"shape", Enum(&ParticleRenderer::shape, RENDER_SHAPES)},
                            });
    // The text, colour and line height belong to the renderer; the pixel size, alignment, wrap
    // width and line spacing belong to its style. Keep lineHeight and lineSpacing apart when
    // editing, as they are separate values.
    ComponentRegistry::Register<TextRenderer>(
        "TextRenderer",
        {
            {"sortingOrder", RenderSortingOrder()},
            {"text", String(&TextRenderer::text)},
            {"colour", Colour(&TextRenderer::colour)},
            {"lineHeight", Float(&TextRenderer::lineHeight)},
            {"pixelSize", Property<TextRenderer, int>([](const TextRenderer& t) { return t.style.pixelSize; },
                                                      [](TextRenderer& t, int v) { t.style.pixelSize = v; })},
            {"align",
             EnumProperty<TextRenderer, ETextAlign>(
                 [](const TextRenderer& t) { return t.style.align; },
                 [](TextRenderer& t, ETextAlign a) { t.style.align = a; },
                 {{"Left", ETextAlign::Left}, {"Center", ETextAlign::Center}, {"Right", ETextAlign::Right}})},
            {"wrapWidth",
             Property<TextRenderer, float>([](const TextRenderer& t) { return t.style.wrapWidth; },
                                           [](TextRenderer& t, float v) { t.style.wrapWidth = v; })},
            {"lineSpacing",
             Property<TextRenderer, float>([](const TextRenderer& t) { return t.style.lineSpacing; },
                                           [](TextRenderer& t, float v) { t.style.lineSpacing = v; })},
        });
    // What animator tracks may drive on sprites: their colour (a look per animator state); the tint stays the
    // code's.
    PropertyRegistry::Register("spriteColour", EPropertyKind::Vec4,
                               [](GameObject& object, const PropertyValue& v) {
                                   // An object without a SpriteRenderer is skipped, so a track may
                                   // drive it without effect.
                                   if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
                                       // Replaces the four components together, alpha included, so
                                       // a track that should only change the hue still has to
                                       // supply the alpha it wants.
                                       sprite->colour = v.number;
                                   }
                               });
}

} // namespace engine
