/*
 * Tells the prefab loader which puzzle components a template may place and which of their members
 * it may set. Each Register call pairs a component name with a table that leads from a text key to
 * an accessor for one member. The keys repeat the member names as plain text, so the compiler does
 * not notice when only one of the two is renamed. A member left out of its table keeps the value
 * its class gives it until code sets it.
 */
#include "blockpuzzle/BlockPuzzleComponents.h"

#include "blockpuzzle/AutoDestroy.h"
#include "blockpuzzle/Block.h"
#include "blockpuzzle/CoinBalance.h"
#include "blockpuzzle/CountdownLabel.h"
#include "blockpuzzle/GameOver.h"
#include "blockpuzzle/HelpClassic.h"
#include "blockpuzzle/InGameHelp.h"
#include "blockpuzzle/PopupAnimation.h"
#include "blockpuzzle/RescueScreen.h"
#include "blockpuzzle/SelectMode.h"
#include "blockpuzzle/ShapeInfo.h"
#include "blockpuzzle/ShopItem.h"
#include "blockpuzzle/SoundButton.h"
#include "blockpuzzle/SwitchLook.h"
#include "blockpuzzle/TileShine.h"
#include "blockpuzzle/Timer.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace blockpuzzle {

// No call uses the result of another, so their order carries no data. A new component needs its
// header included above, because taking a member's address requires the full class, and then a
// Register call of its own.
void RegisterBlockPuzzleComponents() {
    using namespace engine::PrefabField;
    using engine::ComponentRegistry;
    // The fill state (isFilled, blockID, isBomb, bombCounter), the picture and the explosion list
    // are not listed, so a placed cell starts empty. Setting pictureColour alone therefore shows
    // nothing: ApplyPicture draws a cell without a picture as transparent. A txtCounter set here
    // is replaced in the bomb modes when Block::OnEnable finds the nested child. Cells that give
    // no rowID and columnID all read as row 0, column 0.
    ComponentRegistry::Register<Block>("Block", {
                                                    {"rowID", Int(&Block::rowID)},
                                                    {"columnID", Int(&Block::columnID)},
                                                    {"blockImage", Reference(&Block::blockImage)},
                                                    {"txtCounter", Reference(&Block::txtCounter)},
                                                    {"pictureColour", Colour(&Block::pictureColour)},
                                                });
    // ShapeID is the number BlockShapeSpawner writes into the saved tray and later looks up in the
    // active catalogue, so it has to match a catalogue id for the shape to come back.
    ComponentRegistry::Register<ShapeInfo>("ShapeInfo", {
                                                            {"ShapeID", Int(&ShapeInfo::ShapeID)},
                                                            {"startOffsetX", Int(&ShapeInfo::startOffsetX)},
                                                            {"startOffsetY", Int(&ShapeInfo::startOffsetY)},
                                                        });
    // The accessor has to suit the member's type: the maximum is registered as a whole number, the
    // remaining time as a fraction.
    ComponentRegistry::Register<Timer>("Timer", {
                                                    {"MaxTimeCounter", Int(&Timer::MaxTimeCounter)},
                                                    {"timeRemaining", Float(&Timer::timeRemaining)},
                                                    {"imageProgress", Reference(&Timer::imageProgress)},
                                                });
    // Both colours are template data, so the calm and hurry looks can be changed without touching
    // code.
    ComponentRegistry::Register<CountdownLabel>("CountdownLabel",
                                                {
                                                    {"timer", Reference(&CountdownLabel::timer)},
                                                    {"label", Reference(&CountdownLabel::label)},
                                                    {"fill", Reference(&CountdownLabel::fill)},
                                                    {"calmColour", Colour(&CountdownLabel::calmColour)},
                                                    {"hurryColour", Colour(&CountdownLabel::hurryColour)},
                                                });
    // Despite their names, soundOnSprite and soundOffSprite are registered as colours, so a
    // template gives a colour for each state and not a picture.
    ComponentRegistry::Register<SoundButton>("SoundButton",
                                             {
                                                 {"isMusic", Bool(&SoundButton::isMusic)},
                                                 {"btnSound", Reference(&SoundButton::btnSound)},
                                                 {"btnSoundImage", Reference(&SoundButton::btnSoundImage)},
                                                 {"soundOnSprite", Colour(&SoundButton::soundOnSprite)},
                                                 {"soundOffSprite", Colour(&SoundButton::soundOffSprite)},
                                             });
    // travel is the one plain number here; the other three entries point at objects that the
    // template has to provide.
    ComponentRegistry::Register<SwitchLook>("SwitchLook",
                                            {
                                                {"switchButton", Reference(&SwitchLook::switchButton)},
                                                {"knob", Reference(&SwitchLook::knob)},
                                                {"state", Reference(&SwitchLook::state)},
                                                {"travel", Float(&SwitchLook::travel)},
                                            });
    // A table with one entry still needs both pairs of braces: the outer pair is the table, the
    // inner pair the key with its accessor. The other one-field components below follow the same
    // form.
    ComponentRegistry::Register<TileShine>("TileShine", {{"tile", Reference(&TileShine::tile)}});
    // The four switches are separate Bool fields, so a template can set one and leave the others
    // at their class defaults.
    ComponentRegistry::Register<PopupAnimation>(
        "PopupAnimation", {
                              {"AnimateOnLoad", Bool(&PopupAnimation::AnimateOnLoad)},
                              {"AnimateOnDestroy", Bool(&PopupAnimation::AnimateOnDestroy)},
                              {"DestroyOnRemove", Bool(&PopupAnimation::DestroyOnRemove)},
                              {"UseBackgroundFadeEffect", Bool(&PopupAnimation::UseBackgroundFadeEffect)},
                              {"BlackLayImage", Reference(&PopupAnimation::BlackLayImage)},
                              {"WindowContent", Reference(&PopupAnimation::WindowContent)},
                          });
    // All three fields are references: a template can only connect the objects, and what they show
    // has to come from code.
    ComponentRegistry::Register<GameOver>("GameOver",
                                          {
                                              {"txtScore", Reference(&GameOver::txtScore)},
                                              {"txtBestScore", Reference(&GameOver::txtBestScore)},
                                              {"newBestBadge", Reference(&GameOver::newBestBadge)},
                                          });
    // timeLeft is the only value among references, so a template can choose the starting time as
    // well as connect the texts and the ring.
    ComponentRegistry::Register<RescueScreen>("RescueScreen",
                                              {
                                                  {"txtReason", Reference(&RescueScreen::txtReason)},
                                                  {"txtCountdown", Reference(&RescueScreen::txtCountdown)},
                                                  {"countdownRing", Reference(&RescueScreen::countdownRing)},
                                                  {"txtWaiting", Reference(&RescueScreen::txtWaiting)},
                                                  {"timeLeft", Float(&RescueScreen::timeLeft)},
                                              });
    ComponentRegistry::Register<CoinBalance>("CoinBalance",
                                             {{"txtCoinBalance", Reference(&CoinBalance::txtCoinBalance)}});
    // themeId is the only text field registered in this function; the other two entries connect
    // the button's image and label.
    ComponentRegistry::Register<ShopItem>("ShopItem", {
                                                          {"themeId", String(&ShopItem::themeId)},
                                                          {"buttonImage", Reference(&ShopItem::buttonImage)},
                                                          {"buttonText", Reference(&ShopItem::buttonText)},
                                                      });
    // The two positions are pairs of numbers, not references to objects, so moving the layout does
    // not move them along.
    ComponentRegistry::Register<HelpClassic>("HelpClassic",
                                             {
                                                 {"handImage", Reference(&HelpClassic::handImage)},
                                                 {"firstPosition", Vec2(&HelpClassic::firstPosition)},
                                                 {"secondPosition", Vec2(&HelpClassic::secondPosition)},
                                                 {"group", Reference(&HelpClassic::group)},
                                             });
    ComponentRegistry::Register<InGameHelp>("InGameHelp",
                                            {{"helpObject", Reference(&InGameHelp::helpObject)}});
    ComponentRegistry::Register<SelectMode>("SelectMode",
                                            {{"mainContent", Reference(&SelectMode::mainContent)}});
    // Registered by name alone: a template can place the component but has no field of it to set.
    ComponentRegistry::Register<AutoDestroy>("AutoDestroy");
}

} // namespace blockpuzzle
