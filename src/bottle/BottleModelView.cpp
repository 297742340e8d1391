/*
 * Builds a small object tree for one bottle model: a root with a body and a cap child, each
 * carrying a lathed mesh in the model's own colour. The root comes first because the children take
 * its transform as their parent. When a sparkle is wanted, a particle holder joins the same root,
 * and the PremiumBottle on the root gets pointers to its emitter and renderer.
 */
#include "bottle/BottleModelView.h"

#include "bottle/BottleModel.h"
#include "bottle/PremiumBottle.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"

namespace bottle {

namespace {
// Shared by both lathes so the facets of cap and body line up; 24 steps are 15 degrees each.
constexpr int SEGMENTS = 24;

void AddSparkle(engine::GameObject& model, float height) {
    auto* holder = engine::GameObject::Create("Sparkle", &model.transform());
    // Half the height, as the root stands at the base: a Classic 0.96 tall sparkles around y =
    // 0.48.
    holder->transform().SetLocalPosition({0.0f, height * 0.5f, 0.0f});
    auto* particles = holder->AddComponent<engine::ParticleSystem>();
    // The emitter does not start by itself when the bottle is created.
    particles->playOnAwake = false;
    particles->startLifetime = engine::MinMax(0.35f, 0.6f);
    particles->startSpeed = engine::MinMax(0.4f, 1.0f);
    particles->startSize = engine::MinMax(0.06f, 0.14f);
    particles->startColor = {1.0f, 0.93f, 0.45f, 1.0f};
    particles->startColorMax = {1.0f, 1.0f, 1.0f, 1.0f};
    particles->randomColorBetween = true;
    particles->rateOverTime = 40.0f;
    particles->shape = engine::EParticleShape::Sphere;
    particles->shapeRadius = 0.25f;
    // World space leaves emitted particles behind as the bottle moves.
    particles->simulationSpace = engine::ESimulationSpace::World;
    auto* renderer = holder->AddComponent<engine::ParticleRenderer>();
    renderer->shape = engine::ESpriteShape::Circle;
    auto* premium = model.AddComponent<PremiumBottle>();
    premium->particles = particles;
    premium->sparkleRenderer = renderer;
}
} // namespace

engine::GameObject* BottleModelView::Create(const BottleModel& model, engine::Transform& parent,
                                            bool sparkle) {
    auto* root = engine::GameObject::Create("Model", &parent);
    auto* bodyMesh = engine::GameObject::Create("Body", &root->transform());
    bodyMesh->AddComponent<engine::MeshRenderer>(
        engine::MeshFactory::Lathe(model.bodyProfile, SEGMENTS, "bottle-body"),
        engine::Material{engine::EMaterialKind::Lit, model.bodyColour, nullptr});
    auto* cap = engine::GameObject::Create("Cap", &root->transform());
    cap->AddComponent<engine::MeshRenderer>(
        engine::MeshFactory::Lathe(model.capProfile, SEGMENTS, "bottle-cap"),
        engine::Material{engine::EMaterialKind::Lit, model.capColour, nullptr});
    if (sparkle) {
        AddSparkle(*root, model.Height());
    }
    return root;
}

} // namespace bottle
