/*
 * Ties the field names used in templates to members of the merge game's four component types, so
 * that the engine's registry can read and write them by name. Sound clips are shared objects
 * without a plain value, so they pass through ClipField, which turns each into its library name
 * and back. The other fields use the engine's ready-made adapters for numbers, flags, strings,
 * vectors and references. Registration has to come before a template holding one of these types is
 * loaded.
 */
#include "merge/MergeComponents.h"

#include "merge/BoxView.h"
#include "merge/Circle.h"
#include "merge/PlumGameManager.h"
#include "merge/TouchField.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace merge {

namespace {

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

/// A sound clip by its name in the clip library (a recipe or a file under assets/sounds), or null.
engine::PrefabFieldOf<PlumGameManager> ClipField(ClipPtr PlumGameManager::*member) {
    // The four functions form two pairs: JSON to name and back, then member to name and back.
    // Loading "merge_touch" therefore ends with the library's clip in the member, and saving
    // writes that clip's own name again.
    return engine::PrefabField::Custom<PlumGameManager, std::string>(
        [](const engine::PrefabValue& value) -> std::string {
            // A JSON null becomes the empty name, and the next function turns the empty name into
            // null again, so a field without a clip survives a round trip.
            return value.json().is_null() ? std::string() : value.AsString();
        },
        [](const std::string& name) -> nlohmann::json {
            return name.empty() ? nlohmann::json(nullptr) : nlohmann::json(name);
        },
        [member](const PlumGameManager& m) { return (m.*member) ? (m.*member)->name() : std::string(); },
        [member](PlumGameManager& m, std::string name) {
            // The empty name clears the member without asking the library.
            m.*member = name.empty() ? nullptr : engine::AudioClipLibrary::Get(name);
        });
}

} // namespace

// The strings are the keys written in the templates. They repeat the members' spelling, odd ones
// such as "ButtonDowm" included, and changing one means changing the templates that use it.
void RegisterMergeComponents() {
    using namespace engine::PrefabField;
    using engine::ComponentRegistry;
    // Some of these values last only until the piece runs: Awake looks up rigid, circle, anim and
    // spriteRenderer again, FollowPointer recomputes both borders while the piece is held, and
    // OnDisable resets level, isDrag and isMerge. The private flags vanishing_ and wasBusy_ are
    // left out, so a template cannot start a piece halfway through vanishing.
    ComponentRegistry::Register<Circle>("Circle", {
                                                      {"gameManager", Reference(&Circle::gameManager)},
                                                      {"effect", Reference(&Circle::effect)},
                                                      {"rigid", Reference(&Circle::rigid)},
                                                      {"circle", Reference(&Circle::circle)},
                                                      {"anim", Reference(&Circle::anim)},
                                                      {"spriteRenderer", Reference(&Circle::spriteRenderer)},
                                                      {"leftBorder", Float(&Circle::leftBorder)},
                                                      {"rightBorder", Float(&Circle::rightBorder)},
                                                      {"isDrag", Bool(&Circle::isDrag)},
                                                      {"level", Int(&Circle::level)},
                                                      {"isMerge", Bool(&Circle::isMerge)},
                                                      {"deadTime", Float(&Circle::deadTime)},
                                                      {"dropLine", Reference(&Circle::dropLine)},
                                                      {"audio", Reference(&Circle::audio)},
                                                      {"obj", Reference(&Circle::obj)},
                                                  });
    // circlePrefab and effectPrefab are stored as strings, the names of templates, while the
    // groups, texts and pools are references to objects. The five clips at the end go through
    // ClipField, whereas audio and ButtonDowm are references to the sources that play sounds.
    // MergeScene fills many of the same members in code when it builds its manager.
    ComponentRegistry::Register<PlumGameManager>(
        "PlumGameManager", {
                               {"ModNum", Int(&PlumGameManager::ModNum)},
                               {"score", Int(&PlumGameManager::score)},
                               {"maxLevel", Int(&PlumGameManager::maxLevel)},
                               {"isGameOver", Bool(&PlumGameManager::isGameOver)},
                               {"circlePrefab", String(&PlumGameManager::circlePrefab)},
                               {"circleGroup", Reference(&PlumGameManager::circleGroup)},
                               {"circlePool", ReferenceList(&PlumGameManager::circlePool)},
                               {"effectPrefab", String(&PlumGameManager::effectPrefab)},
                               {"effectGroup", Reference(&PlumGameManager::effectGroup)},
                               {"effectPool", ReferenceList(&PlumGameManager::effectPool)},
                               {"lastCircle", Reference(&PlumGameManager::lastCircle)},
                               {"poolSize", Int(&PlumGameManager::poolSize)},
                               {"poolCursor", Int(&PlumGameManager::poolCursor)},
                               {"startGroup", Reference(&PlumGameManager::startGroup)},
                               {"endGroup", Reference(&PlumGameManager::endGroup)},
                               {"circularGroup", Reference(&PlumGameManager::circularGroup)},
                               {"scoreText", Reference(&PlumGameManager::scoreText)},
                               {"bestScoreText", Reference(&PlumGameManager::bestScoreText)},
                               {"maxScoreText", Reference(&PlumGameManager::maxScoreText)},
                               {"subScoreText", Reference(&PlumGameManager::subScoreText)},
                               {"MyMaxScoreText", Reference(&PlumGameManager::MyMaxScoreText)},
                               {"StartScoreText", Reference(&PlumGameManager::StartScoreText)},
                               {"mainGameGroup", Reference(&PlumGameManager::mainGameGroup)},
                               {"audio", Reference(&PlumGameManager::audio)},
                               {"ButtonDowm", Reference(&PlumGameManager::ButtonDowm)},
                               {"Touch", ClipField(&PlumGameManager::Touch)},
                               {"End", ClipField(&PlumGameManager::End)},
                               {"Win", ClipField(&PlumGameManager::Win)},
                               {"Btn", ClipField(&PlumGameManager::Btn)},
                               {"Remove", ClipField(&PlumGameManager::Remove)},
                               {"nextPreview", Reference(&PlumGameManager::nextPreview)},
                           });
    // The press area needs just its manager; MergeScene sets the same link in code on the field it
    // builds.
    ComponentRegistry::Register<TouchField>("TouchField",
                                            {{"gameManager", Reference(&TouchField::gameManager)}});
    // When the scene has a preview holder, MergeScene::Build overwrites topAnchored and topOffset,
    // so template values for these two do not outlast the build. designSize is left as loaded.
    ComponentRegistry::Register<BoxView>("BoxView", {
                                                        {"designSize", Vec2(&BoxView::designSize)},
                                                        {"topAnchored", Reference(&BoxView::topAnchored)},
                                                        {"topOffset", Float(&BoxView::topOffset)},
                                                    });
}

} // namespace merge
