/*
 * Gives the debug console sliders that act on the live bottle and buttons that act on the player
 * record, the level and the screens. The constructor registers every entry once, with lambdas that
 * call the public getters, setters and actions of this object. The property methods go through
 * Read and Write, which look the bottle up on each call, so the entries keep working after a scene
 * change without being registered again. Actions on the player record go through GameData, and
 * level changes go through BottleGameManager.
 */
#include "bottle/ui/DebugOptions.h"

#include "bottle/BottleControl.h"
#include "bottle/BottleGameManager.h"
#include "bottle/GameData.h"
#include "bottle/ui/UIManager.h"
#include "engine/debug/DebugConsole.h"

namespace bottle {

namespace {

// These strings decide which category an entry is listed under. Sharing the constants keeps the
// spelling identical, since a differing string would name another category.
constexpr const char* FIRST_JUMP = "First Jump Settings";
constexpr const char* SECOND_JUMP = "Second Jump Settings";
constexpr const char* GENERAL_JUMP = "General Jump Settings";
constexpr const char* UTILITIES = "Utilities";

/// The field of the live bottle, or `none` without one.
template <class T, class F> T Read(F field, T none = T{}) {
    // The bottle is looked up for each read and never kept, so a bottle replaced by a scene load
    // is followed. The fallback T{} is what makes a missing bottle read as 0.
    BottleControl* b = BottleControl::Instance();
    return b != nullptr ? field(*b) : none;
}

// The counterpart of Read. Without a bottle the value is dropped, not held back for the next one,
// so a later read does not return it.
template <class F> void Write(F write) {
    if (BottleControl* b = BottleControl::Instance()) {
        write(*b);
    }
}

} // namespace

DebugOptions& DebugOptions::Current() {
    // Allocated once and never deleted, so both the pointer given to the console and the `this`
    // captured by the registered lambdas stay valid until the process ends.
    static DebugOptions* current = new DebugOptions(); // lives for the process, like the console
    return *current;
}

// Hands over the same object on every call, so installing again after a reset neither creates a
// second container nor registers the entries twice.
void DebugOptions::Install() {
    engine::DebugConsole::SetOptions(&Current());
}

DebugOptions::DebugOptions() {
    RegisterProperties();
    RegisterActions();
}

// The two numbers are the slider's range. The setters do not clamp to it: the Flips slider runs
// from 1 to 5, but code that calls SetFlips(9) stores 9. The 0 read without a bottle lies below
// every minimum listed here.
void DebugOptions::RegisterProperties() {
    AddFloat(
        "FirstKickPower", FIRST_JUMP, "First Kick Multiplier", 0.5f, 1.5f,
        [this] { return FirstKickPower(); }, [this](float v) { SetFirstKickPower(v); });
    AddFloat(
        "FirstKickX", FIRST_JUMP, "First Kick X Value", 1.0f, 5.0f, [this] { return FirstKickX(); },
        [this](float v) { SetFirstKickX(v); });
    AddFloat(
        "FirstKickY", FIRST_JUMP, "First Kick Y Value", 5.0f, 15.0f, [this] { return FirstKickY(); },
        [this](float v) { SetFirstKickY(v); });
    AddFloat(
        "SecondKickPower", SECOND_JUMP, "Second Kick Multiplier", 0.5f, 1.5f,
        [this] { return SecondKickPower(); }, [this](float v) { SetSecondKickPower(v); });
    AddFloat(
        "SecondKickX", SECOND_JUMP, "Second Kick X Value", 1.0f, 5.0f, [this] { return SecondKickX(); },
        [this](float v) { SetSecondKickX(v); });
    AddFloat(
        "SecondKickY", SECOND_JUMP, "Second Kick Y Value", 5.0f, 15.0f, [this] { return SecondKickY(); },
        [this](float v) { SetSecondKickY(v); });
    AddInt(
        "Flips", GENERAL_JUMP, "Flips Count", 1, 5, [this] { return Flips(); },
        [this](int v) { SetFlips(v); });
    // This entry works on the bottle's overshootTimeKoeff field, whose name differs from the
    // property's.
    AddFloat(
        "OvershootTime", GENERAL_JUMP, "Overshoot Time", 1.0f, 2.5f, [this] { return OvershootTime(); },
        [this](float v) { SetOvershootTime(v); });
    AddFloat(
        "Gravity", GENERAL_JUMP, "Bottle Gravity", 10.0f, 35.0f, [this] { return Gravity(); },
        [this](float v) { SetGravity(v); });
}

// Each action uses the same text as its identifier and its label, so the button shows the method's
// name.
void DebugOptions::RegisterActions() {
    AddAction("ShowGdprScreen", UTILITIES, "ShowGdprScreen", [this] { ShowGdprScreen(); });
    AddAction("UnlockBottles", UTILITIES, "UnlockBottles", [this] { UnlockBottles(); });
    AddAction("LockBottles", UTILITIES, "LockBottles", [this] { LockBottles(); });
    AddAction("Add1000Gems", UTILITIES, "Add1000Gems", [this] { Add1000Gems(); });
    AddAction("GoToNextLevel", UTILITIES, "GoToNextLevel", [this] { GoToNextLevel(); });
    AddAction("GoToPrevLevel", UTILITIES, "GoToPrevLevel", [this] { GoToPrevLevel(); });
    AddAction("SwitchVIP", UTILITIES, "SwitchVIP", [this] { SwitchVIP(); });
}

// Passes the container along with the name, so a listener can read the new value through the
// getters.
void DebugOptions::OnPropertyChanged(const std::string& name) {
    propertyChanged_.Invoke(this, name);
}

// ---- properties: the live bottle's fields --------------------------------------------------------------

float DebugOptions::FirstKickPower() const {
    return Read<float>([](BottleControl& b) { return b.firstKickPower; });
}
// Changes the running bottle only. Nothing is written to the player record, so another bottle
// starts from its own values.
void DebugOptions::SetFirstKickPower(float value) {
    Write([value](BottleControl& b) { b.firstKickPower = value; });
}
float DebugOptions::FirstKickX() const {
    return Read<float>([](BottleControl& b) { return b.firstKickVector.x; });
}
// Touches one component and leaves the other: a kick of (2, 9) set to 3 here becomes (3, 9). The X
// and Y sliders therefore work independently.
void DebugOptions::SetFirstKickX(float value) {
    Write([value](BottleControl& b) { b.firstKickVector.x = value; });
}
float DebugOptions::FirstKickY() const {
    return Read<float>([](BottleControl& b) { return b.firstKickVector.y; });
}
void DebugOptions::SetFirstKickY(float value) {
    Write([value](BottleControl& b) { b.firstKickVector.y = value; });
}
float DebugOptions::SecondKickPower() const {
    return Read<float>([](BottleControl& b) { return b.secondKickPower; });
}
void DebugOptions::SetSecondKickPower(float value) {
    Write([value](BottleControl& b) { b.secondKickPower = value; });
}
float DebugOptions::SecondKickX() const {
    return Read<float>([](BottleControl& b) { return b.secondKickVector.x; });
}
void DebugOptions::SetSecondKickX(float value) {
    Write([value](BottleControl& b) { b.secondKickVector.x = value; });
}
float DebugOptions::SecondKickY() const {
    return Read<float>([](BottleControl& b) { return b.secondKickVector.y; });
}
void DebugOptions::SetSecondKickY(float value) {
    Write([value](BottleControl& b) { b.secondKickVector.y = value; });
}
int DebugOptions::Flips() const {
    return Read<int>([](BottleControl& b) { return b.flips; });
}
void DebugOptions::SetFlips(int value) {
    Write([value](BottleControl& b) { b.flips = value; });
}
float DebugOptions::OvershootTime() const {
    return Read<float>([](BottleControl& b) { return b.overshootTimeKoeff; });
}
void DebugOptions::SetOvershootTime(float value) {
    Write([value](BottleControl& b) { b.overshootTimeKoeff = value; });
}
float DebugOptions::Gravity() const {
    return Read<float>([](BottleControl& b) { return b.gravity; });
}
void DebugOptions::SetGravity(float value) {
    Write([value](BottleControl& b) { b.gravity = value; });
}

// ---- actions -------------------------------------------------------------------------------------------

void DebugOptions::ShowGdprScreen() {
    UIManager::ShowScreen(EScreenType::GdprScreen);
}

// Changes the flag on the states already in the record and adds none. With no list of states the
// loop is skipped, and the record is still saved.
void DebugOptions::SetAllUnlocked(bool unlocked) {
    GameData& data = GameData::Instance();
    if (data.bottlesStates) {
        for (BottleStateData& state : *data.bottlesStates) {
            state.isUnlocked = unlocked;
        }
    }
    data.Save();
}

void DebugOptions::UnlockBottles() {
    SetAllUnlocked(true);
}

void DebugOptions::LockBottles() {
    SetAllUnlocked(false);
}

// The save has to follow AddGems, or the record would be written without the new gems.
void DebugOptions::Add1000Gems() {
    GameData& data = GameData::Instance();
    data.AddGems(1000);
    data.Save();
}

// The level is moved first because StartLevel builds the current one; in the other order the old
// level would be built again. Without a manager nothing happens.
void DebugOptions::GoToNextLevel() {
    if (BottleGameManager* manager = BottleGameManager::Instance()) {
        manager->IncreaseLevel();
        manager->StartLevel();
    }
}

void DebugOptions::GoToPrevLevel() {
    if (BottleGameManager* manager = BottleGameManager::Instance()) {
        manager->DecreaseLevel();
        manager->StartLevel();
    }
}

// Picks the call from the current state, so pressing the button twice ends where it began.
void DebugOptions::SwitchVIP() {
    GameData& data = GameData::Instance();
    if (data.IsVip) {
        data.DisableVip();
    } else {
        data.EnableVip();
    }
}

} // namespace bottle
