/*
 * Binds the physics levels' component classes to the names and fields a JSON template may use.
 * RegisterPhysicsLevelComponents is the entry point and hands the goals and the items to two
 * helpers. Most fields are plain bindings to a member; the level's title and the water source's
 * template path have readers of their own, which check the value while the template is read.
 * Registration has to come before LevelPack::Load, because the reader refuses a template that
 * holds an unknown component.
 */
#include "physicslevels/PhysicsLevelComponents.h"

#include "physicslevels/FoodTrigger.h"
#include "physicslevels/FootNum.h"
#include "physicslevels/Level.h"
#include "physicslevels/LevelCandy.h"
#include "physicslevels/LevelClearTriggerCount.h"
#include "physicslevels/LevelDraggable.h"
#include "physicslevels/LevelItemCorn.h"
#include "physicslevels/LevelItemWatermelon.h"
#include "physicslevels/LevelLanguage.h"
#include "physicslevels/LevelWater.h"
#include "physicslevels/LevelWaterItem.h"
#include "physicslevels/LevelWaterTrigger.h"
#include "physicslevels/SpriteBoyd.h"
#include "physicslevels/ToiletTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/render/TextRenderer.h"

#include <fmt/format.h>

namespace physicslevels {

namespace {

using engine::PrefabValue;

/// A title: one text, or {"zh": …, "en": …}, of which the instance takes the app's language when it is
/// built (a change of language shows at the next level loaded).
engine::PrefabFieldOf<Level> LevelTitleField() {
    // The first function reads the JSON value and returns an applier, which sets the title on an
    // instance later; the second writes an instance's title back to JSON. Splitting reading from
    // applying is what lets one loaded template yield either language.
    return engine::PrefabFieldOf<Level>(
        [](const PrefabValue& value) -> engine::PrefabApplier {
            std::string zh;
            std::string en;
            // A plain text serves as both halves, so Pick returns the same title whatever the
            // language.
            if (value.json().is_string()) {
                zh = en = value.AsString();
            } else {
                value.RequireObjectOf({"zh", "en"});
                // Both halves are required even though one is shown, because the language is not
                // chosen until the applier runs.
                if (!value.HasMember("zh") || !value.HasMember("en")) {
                    value.Fail("expects a text or both {\"zh\": …, \"en\": …}");
                }
                zh = value.Member("zh", "zh of " + value.what()).AsString();
                en = value.Member("en", "en of " + value.what()).AsString();
            }
            // The texts are captured by value, since the applier outlives this call and its local
            // strings.
            return [zh, en](engine::Component& c, const engine::PrefabLinks&) {
                static_cast<Level&>(c).LeveName = LevelLanguage::Pick(zh, en);
            };
        },
        [](const engine::Component& c, const engine::PrefabWriteLinks&) {
            // The instance holds just the picked text, so a pair is written back as a single text:
            // {"zh": "A", "en": "B"} applied in English comes out as "B", which the reader above
            // accepts as a title for both languages.
            return nlohmann::json(static_cast<const Level&>(c).LeveName);
        });
}

/// A template path that must name a template when the level is read, so a level that would pour nothing
/// is refused at load.
engine::PrefabFieldOf<LevelWater> TemplatePathField() {
    // The four functions are, in order, the reader that checks the value, the writer to JSON, the
    // getter and the setter. The check belongs in the reader, because the setter has no
    // PrefabValue through which to report a problem.
    return engine::PrefabField::Custom<LevelWater, std::string>(
        [](const PrefabValue& value) {
            std::string path = value.AsString();
            // Only the template's presence is tested here; Pour still handles a failed
            // instantiation by returning nullptr.
            if (!engine::Resources::HasTemplate(path)) {
                value.Fail(fmt::format("names no template '{}'", path));
            }
            return path;
        },
        [](const std::string& path) { return nlohmann::json(path); },
        [](const LevelWater& water) { return water.WaterItem; },
        [](LevelWater& water, std::string path) { water.WaterItem = std::move(path); });
}

// The quoted component names are the ones LevelPack compares with its GOALS list, so renaming one
// here means changing it there too. FootNum is registered alongside the goals but is not in that
// list, so it does not make a level playable by itself.
void RegisterGoals() {
    using namespace engine::PrefabField;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FoodTrigger>("FoodTrigger", {
                                                                {"Num", Int(&FoodTrigger::Num)},
                                                                {"CurrNum", Int(&FoodTrigger::CurrNum)},
                                                            });
    ComponentRegistry::Register<FootNum>("FootNum", {{"isEat", Bool(&FootNum::isEat)}});
    ComponentRegistry::Register<LevelCandy>("LevelCandy", {
                                                              {"TongNum", Int(&LevelCandy::TongNum)},
                                                              {"isTong", Bool(&LevelCandy::isTong)},
                                                          });
    ComponentRegistry::Register<LevelClearTriggerCount>(
        "LevelClearTriggerCount", {{"isComplete", Bool(&LevelClearTriggerCount::isComplete)}});
    // DrinkNum may start above zero: with DrinkNum 3 and Num 10 the label opens at 3/10 and seven
    // more drops win. A strTag other than the drops' own tag means none of them is counted.
    ComponentRegistry::Register<LevelWaterTrigger>("LevelWaterTrigger",
                                                   {
                                                       {"DrinkNum", Int(&LevelWaterTrigger::DrinkNum)},
                                                       {"isWin", Bool(&LevelWaterTrigger::isWin)},
                                                       {"Num", Int(&LevelWaterTrigger::Num)},
                                                       {"strTag", String(&LevelWaterTrigger::strTag)},
                                                       {"label", Reference(&LevelWaterTrigger::label)},
                                                   });
}

// The keys are the spelling that level templates must use, odd ones such as "ponints" included;
// changing a key here breaks the templates that hold it.
void RegisterItems() {
    using namespace engine::PrefabField;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LevelWater>("LevelWater", {{"WaterItem", TemplatePathField()}});
    // A drop with isWater false ignores drains and never starts its lifetime countdown, and one
    // with isDrink already true is not counted by a water goal.
    ComponentRegistry::Register<LevelWaterItem>("LevelWaterItem",
                                                {
                                                    {"isDrink", Bool(&LevelWaterItem::isDrink)},
                                                    {"isWater", Bool(&LevelWaterItem::isWater)},
                                                });
    // Pop kicks once per entry of bone, so a body listed twice gets 2 + 2 = 4 of impulse.
    ComponentRegistry::Register<LevelItemCorn>("LevelItemCorn",
                                               {
                                                   {"obj", Reference(&LevelItemCorn::obj)},
                                                   {"com", Reference(&LevelItemCorn::com)},
                                                   {"bone", ReferenceList(&LevelItemCorn::bone)},
                                               });
    ComponentRegistry::Register<LevelItemWatermelon>(
        "LevelItemWatermelon", {{"Watermelon", Reference(&LevelItemWatermelon::Watermelon)}});
    // Start resets isPlay, so a true set in a template does not last beyond it.
    ComponentRegistry::Register<ToiletTrigger>("ToiletTrigger",
                                               {
                                                   {"audio", Reference(&ToiletTrigger::audio)},
                                                   {"isPlay", Bool(&ToiletTrigger::isPlay)},
                                               });
    // The rim points have to be listed in order around the body, because the spline follows them
    // by index.
    ComponentRegistry::Register<SpriteBoyd>("SpriteBoyd",
                                            {
                                                {"spriteShape", Reference(&SpriteBoyd::spriteShape)},
                                                {"ponints", ReferenceList(&SpriteBoyd::ponints)},
                                            });
}

} // namespace

void RegisterPhysicsLevelComponents() {
    using namespace engine::PrefabField;
    using engine::ComponentRegistry;
    // LeveEnum is written in a template as the text "Eat" or "Water", not as a number; a new
    // LevelEnum value needs its own pair here before a level can name it.
    ComponentRegistry::Register<Level>(
        "Level",
        {
            {"LeveEnum", Enum(&Level::LeveEnum, {{"Eat", LevelEnum::Eat}, {"Water", LevelEnum::Water}})},
            {"CamPos", Reference(&Level::CamPos)},
            {"CameSize", Int(&Level::CameSize)},
            {"LeveName", LevelTitleField()},
        });
    // The hit member is left out: it holds the result of the last press, which no template can
    // supply. The other run-time members, such as isDragging and DragLine, can be given a starting
    // value.
    ComponentRegistry::Register<LevelDraggable>("LevelDraggable",
                                                {
                                                    {"rb", Reference(&LevelDraggable::rb)},
                                                    {"mousePosition", Vec3(&LevelDraggable::mousePosition)},
                                                    {"isDragging", Bool(&LevelDraggable::isDragging)},
                                                    {"DragLine", Reference(&LevelDraggable::DragLine)},
                                                    {"obj", Reference(&LevelDraggable::obj)},
                                                    {"Hand", Reference(&LevelDraggable::Hand)},
                                                    {"animator", Reference(&LevelDraggable::animator)},
                                                });
    RegisterGoals();
    RegisterItems();
}

} // namespace physicslevels
