/*
 * Applies the outcome that SceneInstance::Claim has decided: Refuse for a newcomer that lost,
 * Accept once the winner is stored.
 */
#include "engine/core/SceneInstance.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine::scene_instance_detail {

void Refuse(EInstancePolicy policy, const std::type_info& type, GameObject& kept, GameObject& newcomer) {
    // Claim doesn't refuse under LastWins, so the silent case here is Persistent, where duplicates
    // are expected.
    if (policy == EInstancePolicy::FirstWins) {
        Log::Warning("A second {} on '{}' is destroyed: '{}' already holds the instance. Keep one {} per "
                     "scene, or reach it through {}::Instance() instead of adding another.",
                     TypeName(type), newcomer.name(), kept.name(), TypeName(type), TypeName(type));
    }
    Destroy(&newcomer);
}

void Accept(EInstancePolicy policy, GameObject& winner) {
    if (policy == EInstancePolicy::Persistent) {
        DontDestroyOnLoad(&winner);
    }
}

} // namespace engine::scene_instance_detail
