/*
 * Ties the room components to the names that prefabs use for them. RegisterRoomObjectComponents is
 * the way in; it runs four groups of Register calls, each pairing a type with its name and a table
 * from field name to accessor. A PrefabCodec for Material and the helpers ModeNames and
 * EulerMember serve fields that need their own conversion. The quoted names belong to the stored
 * data: a C++ member can be renamed while its quoted name stays, but a changed quoted name no
 * longer matches existing prefabs.
 */
#include "bottle/RoomObjectsRegistry.h"

#include "bottle/BottleControl.h"
#include "bottle/BreakRightMover.h"
#include "bottle/CandyMachine.h"
#include "bottle/CleanerMover.h"
#include "bottle/ColliderAnimator.h"
#include "bottle/ColliderSound.h"
#include "bottle/DeskFanBlow.h"
#include "bottle/FaillingChair.h"
#include "bottle/GroundCollisionSound.h"
#include "bottle/HorizontalMover.h"
#include "bottle/PositionOffsetRandomizer.h"
#include "bottle/RoomLamp.h"
#include "bottle/RoomLoudspeaker.h"
#include "bottle/RoomMicrowave.h"
#include "bottle/RoomObject.h"
#include "bottle/RoomObjectResetter.h"
#include "bottle/RoomToaster.h"
#include "bottle/ShelfObject.h"
#include "bottle/SkateboardMover.h"
#include "bottle/SurprizeBox.h"
#include "bottle/ToasterKick.h"
#include "bottle/TriggerAnimator.h"
#include "bottle/TriggerSound.h"
#include "bottle/UVNoise.h"
#include "bottle/VerticalMover.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

/// A look: a colour ("#RRGGBB", [r, g, b, a]) keeps the lit kind; {"kind", "colour"} names both.
template <> struct PrefabCodec<Material> {
    // Starts from a default Material and overwrites what the value gives, so whatever is left out
    // keeps its default.
    static Material Read(const PrefabValue& value) {
        Material material;
        // Anything but a JSON object is taken as a bare colour, so "#FF0000" sets the colour and
        // returns at once, before the member checks that need an object.
        if (!value.json().is_object()) {
            material.colour = value.AsColour();
            return material;
        }
        // These are the two members read below. A further one has to be added here, in its own
        // read below and in Write.
        value.RequireObjectOf({"kind", "colour"});
        if (value.HasMember("kind")) {
            material.kind = PrefabField::ReadEnum<EMaterialKind>(
                value.Member("kind", value.what() + " kind"),
                {{"Lit", EMaterialKind::Lit}, {"Unlit", EMaterialKind::Unlit}});
        }
        // Both members are optional and independent: {"kind": "Unlit"} changes the kind and leaves
        // the colour at its default, and {"colour": "#00FF00"} does the reverse.
        if (value.HasMember("colour")) {
            material.colour = value.Member("colour", value.what() + " colour").AsColour();
        }
        return material;
    }
    // Writes the object form even for a look that was read from a bare colour. The kind is then
    // stated outright, and Read accepts the result.
    static nlohmann::json Write(const Material& material) {
        // The choice is two-way: a kind other than Lit is written as "Unlit". A third kind would
        // need its own name here and in Read, or it would come back as Unlit.
        return {{"kind", material.kind == EMaterialKind::Lit ? "Lit" : "Unlit"},
                {"colour", PrefabField::WriteColour(material.colour)}};
    }
};

} // namespace engine

namespace bottle {

namespace {

using namespace engine::PrefabField;
using engine::ComponentRegistry;

// The table is a local static, built on the first call and kept until the program ends. The
// reference returned therefore stays valid even if an accessor holds on to it, and
// HorizontalMover, CleanerMover and ShelfObject share one set of names. A new Mode needs a row
// here before a prefab can name it.
const EnumNames<GenericInteractive::Mode>& ModeNames() {
    static const EnumNames<GenericInteractive::Mode> names{
        {"Static", GenericInteractive::Mode::Static},
        {"HorizontalMove", GenericInteractive::Mode::HorizontalMove},
        {"VerticalMove", GenericInteractive::Mode::VerticalMove},
        {"BreakRight", GenericInteractive::Mode::BreakRight},
    };
    return names;
}

/// A rotation written as Euler degrees.
template <class T> engine::PrefabFieldOf<T> EulerMember(glm::quat T::*member) {
    // Prefabs hold three angles while the component holds a quaternion, so the getter converts on
    // the way out and the setter on the way in. The member pointer is captured by value because
    // the lambdas outlive this call. Angles read back need not be the ones written: a turn of 370
    // degrees about z is the same rotation as one of 10.
    return Property<T, glm::vec3>(
        [member](const T& c) { return engine::EulerFromQuat(c.*member); },
        [member](T& c, glm::vec3 degrees) { c.*member = engine::QuatFromEuler(degrees); });
}

// Registers the movers and the shelf that refers to them. The accessor in each row has to fit the
// member's type: Float for numbers, Reference for a single Ref, Enum for a mode together with its
// name table.
void RegisterMovers() {
    ComponentRegistry::Register<HorizontalMover>(
        "HorizontalMover", {
                               {"body", Reference(&HorizontalMover::body)},
                               {"minX", Float(&HorizontalMover::minX)},
                               {"maxX", Float(&HorizontalMover::maxX)},
                               {"timeAnim", Float(&HorizontalMover::timeAnim)},
                               {"timeAnimRndBias", Float(&HorizontalMover::timeAnimRndBias)},
                               {"localX", Float(&HorizontalMover::localX)},
                               {"mode", Enum(&HorizontalMover::mode, ModeNames())},
                           });
    // Follows the HorizontalMover table with y in place of x, but has no mode row. An entry copied
    // from a HorizontalMover needs its minX, maxX and localX renamed and its mode removed.
    ComponentRegistry::Register<VerticalMover>(
        "VerticalMover", {
                             {"body", Reference(&VerticalMover::body)},
                             {"minY", Float(&VerticalMover::minY)},
                             {"maxY", Float(&VerticalMover::maxY)},
                             {"timeAnim", Float(&VerticalMover::timeAnim)},
                             {"timeAnimRndBias", Float(&VerticalMover::timeAnimRndBias)},
                             {"localY", Float(&VerticalMover::localY)},
                         });
    // Has a time for each of two paths where the movers above have one time and a random bias, so
    // timeAnim and timeAnimRndBias are not fields of this type.
    ComponentRegistry::Register<CleanerMover>("CleanerMover",
                                              {
                                                  {"cleanerHand", Reference(&CleanerMover::cleanerHand)},
                                                  {"body", Reference(&CleanerMover::body)},
                                                  {"minX", Float(&CleanerMover::minX)},
                                                  {"maxX", Float(&CleanerMover::maxX)},
                                                  {"firstPathTime", Float(&CleanerMover::firstPathTime)},
                                                  {"secondPathTime", Float(&CleanerMover::secondPathTime)},
                                                  {"localX", Float(&CleanerMover::localX)},
                                                  {"mode", Enum(&CleanerMover::mode, ModeNames())},
                                              });
    // No mode row here: BreakRight is a value that other components carry in their mode, while
    // this type is registered without one.
    ComponentRegistry::Register<BreakRightMover>("BreakRightMover",
                                                 {
                                                     {"body", Reference(&BreakRightMover::body)},
                                                     {"angleTurn", Float(&BreakRightMover::angleTurn)},
                                                     {"timeAnim", Float(&BreakRightMover::timeAnim)},
                                                     {"angle", Float(&BreakRightMover::angle)},
                                                     {"triggered", Bool(&BreakRightMover::triggered)},
                                                 });
    // movers holds several references and so takes ReferenceList, where the single references in
    // these tables take Reference.
    ComponentRegistry::Register<ShelfObject>("ShelfObject",
                                             {
                                                 {"mode", Enum(&ShelfObject::mode, ModeNames())},
                                                 {"movers", ReferenceList(&ShelfObject::movers)},
                                             });
}

void RegisterRiders() {
    ComponentRegistry::Register<SkateboardMover>(
        "SkateboardMover", {
                               {"thisTransform", Reference(&SkateboardMover::thisTransform)},
                               {"destination", Reference(&SkateboardMover::destination)},
                               {"duration", Float(&SkateboardMover::duration)},
                               {"moving", Bool(&SkateboardMover::moving)},
                           });
    // The quoted name repeats the class's spelling, double l included, and prefabs have to use the
    // same letters.
    ComponentRegistry::Register<FaillingChair>("FaillingChair",
                                               {
                                                   {"rotation", Float(&FaillingChair::rotation)},
                                                   {"time", Float(&FaillingChair::time)},
                                                   {"rBody", Reference(&FaillingChair::rBody)},
                                                   {"inRotate", Bool(&FaillingChair::inRotate)},
                                               });
    ComponentRegistry::Register<RoomToaster>("RoomToaster",
                                             {
                                                 {"firstToast", Reference(&RoomToaster::firstToast)},
                                                 {"secondToast", Reference(&RoomToaster::secondToast)},
                                             });
    // A table with a single row still needs two pairs of braces, the outer for the table and the
    // inner for the row.
    ComponentRegistry::Register<ToasterKick>("ToasterKick", {{"bottle", Reference(&ToasterKick::bottle)}});
    ComponentRegistry::Register<DeskFanBlow>(
        "DeskFanBlow", {
                           {"trackingBottle", Reference(&DeskFanBlow::trackingBottle)},
                           {"bodyBottle", Reference(&DeskFanBlow::bodyBottle)},
                           {"maxDistance", Float(&DeskFanBlow::maxDistance)},
                           {"blowPower", Float(&DeskFanBlow::blowPower)},
                           {"windBlowParticles", Reference(&DeskFanBlow::windBlowParticles)},
                       });
}

// Registers what lights up, sounds or animates in answer to the bottle. The material rows use
// Member, which names no type and so depends on the PrefabCodec for Material. That specialisation
// has to stay above this function, since C++ requires it to be declared before the first use that
// would instantiate it.
void RegisterFeedback() {
    // The lamp's private on_ has no row, so a prefab makes a lamp start lit through an active
    // lampLight, which IsOn reads. The two looks may use different forms: "#404040" for lampOffMat
    // gives a colour with the default kind, while {"kind": "Unlit", "colour": "#FFFFFF"} for
    // lampOnMat sets both.
    ComponentRegistry::Register<RoomLamp>("RoomLamp", {
                                                          {"lampLight", Reference(&RoomLamp::lampLight)},
                                                          {"lampMesh", Reference(&RoomLamp::lampMesh)},
                                                          {"lampOffMat", Member(&RoomLamp::lampOffMat)},
                                                          {"lampOnMat", Member(&RoomLamp::lampOnMat)},
                                                      });
    ComponentRegistry::Register<RoomMicrowave>(
        "RoomMicrowave", {
                             {"microwaveMesh", Reference(&RoomMicrowave::microwaveMesh)},
                             {"microwaveOffMat", Member(&RoomMicrowave::microwaveOffMat)},
                             {"microwaveOnMat", Member(&RoomMicrowave::microwaveOnMat)},
                         });
    ComponentRegistry::Register<RoomLoudspeaker>(
        "RoomLoudspeaker", {{"thisAnimator", Reference(&RoomLoudspeaker::thisAnimator)}});
    ComponentRegistry::Register<GroundCollisionSound>(
        "GroundCollisionSound", {
                                    {"soundName", String(&GroundCollisionSound::soundName)},
                                    {"collided", Bool(&GroundCollisionSound::collided)},
                                });
    // The field is soundOnCollide here and soundOnTrigger in TriggerSound, so changing an entry
    // from one type to the other means renaming its field too.
    ComponentRegistry::Register<ColliderSound>("ColliderSound",
                                               {{"soundOnCollide", String(&ColliderSound::soundOnCollide)}});
    ComponentRegistry::Register<TriggerSound>("TriggerSound",
                                              {{"soundOnTrigger", String(&TriggerSound::soundOnTrigger)}});
    ComponentRegistry::Register<ColliderAnimator>(
        "ColliderAnimator", {
                                {"animator", Reference(&ColliderAnimator::animator)},
                                {"animTrigOnCollide", String(&ColliderAnimator::animTrigOnCollide)},
                                {"animTrigOnLeave", String(&ColliderAnimator::animTrigOnLeave)},
                                {"animTrigOnDisable", String(&ColliderAnimator::animTrigOnDisable)},
                            });
    // Takes the same four field names as ColliderAnimator, animTrigOnCollide included, so an entry
    // can move between the two types with its fields unchanged. A rename in one table would end
    // that.
    ComponentRegistry::Register<TriggerAnimator>(
        "TriggerAnimator", {
                               {"animator", Reference(&TriggerAnimator::animator)},
                               {"animTrigOnCollide", String(&TriggerAnimator::animTrigOnCollide)},
                               {"animTrigOnLeave", String(&TriggerAnimator::animTrigOnLeave)},
                               {"animTrigOnDisable", String(&TriggerAnimator::animTrigOnDisable)},
                           });
    // timeToTurnOn is a whole number and takes Int, unlike the times of the movers, which take
    // Float.
    ComponentRegistry::Register<CandyMachine>("CandyMachine",
                                              {
                                                  {"emitter", Reference(&CandyMachine::emitter)},
                                                  {"timeToTurnOn", Int(&CandyMachine::timeToTurnOn)},
                                              });
}

// Registers components that set up or restore an object, along with a few that fit no other group.
// The two offsets of the first need no order: its Awake sorts each pair, so an offsetFrom x of 2
// and an offsetTo x of -1 draw from -1 to 2.
void RegisterPreparation() {
    ComponentRegistry::Register<PositionOffsetRandomizer>(
        "PositionOffsetRandomizer", {
                                        {"offsetFrom", Vec3(&PositionOffsetRandomizer::offsetFrom)},
                                        {"offsetTo", Vec3(&PositionOffsetRandomizer::offsetTo)},
                                    });
    // The initial pose can be named in a prefab, but the component's Awake overwrites both fields
    // with the object's local pose, so a value set before then does not survive it. resetRigidbody
    // is false by default and has to be set for the body to be stilled; thisRigidbody may be left
    // out, as Awake then looks on the object itself.
    ComponentRegistry::Register<RoomObjectResetter>(
        "RoomObjectResetter", {
                                  {"resetPosition", Bool(&RoomObjectResetter::resetPosition)},
                                  {"resetRotation", Bool(&RoomObjectResetter::resetRotation)},
                                  {"resetRigidbody", Bool(&RoomObjectResetter::resetRigidbody)},
                                  {"thisRigidbody", Reference(&RoomObjectResetter::thisRigidbody)},
                                  {"initialPosition", Vec3(&RoomObjectResetter::initialPosition)},
                                  {"initialRotation", EulerMember(&RoomObjectResetter::initialRotation)},
                              });
    // uvRand and smoothScroll are pairs and take Vec2, while smX and smY are two separate floats
    // with a row each.
    ComponentRegistry::Register<UVNoise>("UVNoise", {
                                                        {"uvRand", Vec2(&UVNoise::uvRand)},
                                                        {"frameDelay", Float(&UVNoise::frameDelay)},
                                                        {"smoothScroll", Vec2(&UVNoise::smoothScroll)},
                                                        {"renderModel", Reference(&UVNoise::renderModel)},
                                                        {"smX", Float(&UVNoise::smX)},
                                                        {"smY", Float(&UVNoise::smY)},
                                                    });
    // BoxCover keeps the member's capital B, unlike the other field names in these tables.
    ComponentRegistry::Register<SurprizeBox>("SurprizeBox",
                                             {{"BoxCover", Reference(&SurprizeBox::BoxCover)}});
    // This type has no behaviour of its own; the entry lets prefabs carry its three markers.
    ComponentRegistry::Register<RoomObject>("RoomObject",
                                            {
                                                {"startPoint", Reference(&RoomObject::startPoint)},
                                                {"endPoint", Reference(&RoomObject::endPoint)},
                                                {"topPoint", Reference(&RoomObject::topPoint)},
                                            });
}

} // namespace

// The one function here that other code can call. It has to run before a prefab with these
// components is loaded, or their names are not yet known. No group uses another's result, so their
// order is free. A new room component needs its header included above and a Register call in one
// of the groups.
void RegisterRoomObjectComponents() {
    RegisterMovers();
    RegisterRiders();
    RegisterFeedback();
    RegisterPreparation();
}

} // namespace bottle
