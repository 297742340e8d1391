#include "bottle/ui/BottleIcon.h"

#include "engine/render/SpriteBatch.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>

namespace bottle {

namespace {
/// Share of the body's radius the highlight strip starts and ends at, on the bottle's left side.
constexpr float HIGHLIGHT_FROM = -0.62f;
constexpr float HIGHLIGHT_TO = -0.36f;
} // namespace

void BottleIcon::Draw(engine::UIDrawContext& context) {
    if (!model || model->bodyProfile.size() < 2) {
        return;
    }
    const glm::vec4 base = EffectiveColor() * tint;
    if (base.a <= 0.0f) {
        return;
    }
    AddProfile(context, model->bodyProfile, model->bodyColour * base, 1.0f);
    AddProfile(context, model->capProfile, model->capColour * base, 1.0f);
    // The highlight is light on a coloured bottle and vanishes into a silhouette (its tint is black).
    AddProfile(context, model->bodyProfile, glm::vec4(glm::vec3(base), 0.28f * base.a), -1.0f);
}

// widthShare 1: the whole profile, mirrored. -1: the highlight strip of the profile.
void BottleIcon::AddProfile(engine::UIDrawContext& context, const std::vector<glm::vec2>& profile,
                            glm::vec4 colour, float widthShare) const {
    if (profile.size() < 2) {
        return;
    }
    const auto corners = rectTransform().GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
    const glm::vec3 origin = corners[0];
    const glm::vec3 right = corners[3] - corners[0];
    const glm::vec3 up = corners[1] - corners[0];
    const float width = glm::length(right);
    const float height = glm::length(up);
    const float modelHeight = std::max(model->Height(), 1e-4f);
    const float modelWidth = std::max(2.0f * model->Radius(), 1e-4f);
    // One model unit in rectangle units, so the whole bottle fits with a small margin.
    const float scale = 0.94f * std::min(width / modelWidth, height / modelHeight);
    const glm::vec3 unitX = width > 0.0f ? right / width : glm::vec3(1, 0, 0);
    const glm::vec3 unitY = height > 0.0f ? up / height : glm::vec3(0, 1, 0);
    const glm::vec3 foot = origin + right * 0.5f + unitY * (0.5f * (height - modelHeight * scale));
    auto at = [&](float x, float y) { return foot + unitX * (x * scale) + unitY * (y * scale); };

    const std::uint32_t packed = engine::SpriteBatch::PackColour(colour);
    std::vector<engine::SpriteVertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(profile.size() * 2);
    for (const glm::vec2& p : profile) {
        const float left = widthShare > 0.0f ? -p.x : HIGHLIGHT_FROM * p.x;
        const float rightX = widthShare > 0.0f ? p.x : HIGHLIGHT_TO * p.x;
        engine::SpriteVertex a;
        a.position = at(left, p.y);
        a.colour = packed;
        engine::SpriteVertex b = a;
        b.position = at(rightX, p.y);
        vertices.push_back(a);
        vertices.push_back(b);
    }
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        const std::uint32_t l0 = 2 * i;
        const std::uint32_t r0 = 2 * i + 1;
        const std::uint32_t l1 = 2 * i + 2;
        const std::uint32_t r1 = 2 * i + 3;
        for (std::uint32_t index : std::array<std::uint32_t, 6>{l0, r0, r1, l0, r1, l1}) {
            indices.push_back(index);
        }
    }
    context.batch.AddTriangles(vertices, indices);
}

} // namespace bottle
