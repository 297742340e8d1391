#pragma once
// DebugOptions: what the bottle game lists on the debug console's "Options" tab — the jump tuning of the
// live bottle (nine properties in three categories, each with its slider range) and seven utilities on the
// player record and the level. One container for the process (Current); Install hands it to the console
// each time the bottle scene is built.
//
// The properties read and write the bottle of the loaded scene (BottleControl::Instance). Without one they
// read 0 and writing does nothing. The setters do not raise PropertyChanged; OnPropertyChanged is there for
// code that wants to announce a change.
#include "engine/core/Event.h"
#include "engine/core/Sink.h"
#include "engine/debug/OptionsContainer.h"

#include <string>

namespace bottle {

class DebugOptions : public engine::OptionsContainer {
public:
    /// The process's container, created on first use.
    static DebugOptions& Current();
    /// Lists Current on the debug console (the engine's reset forgets the registration).
    static void Install();

    /// Raises PropertyChanged(this, name).
    void OnPropertyChanged(const std::string& name);

    float FirstKickPower() const;
    void SetFirstKickPower(float value);
    float FirstKickX() const;
    void SetFirstKickX(float value);
    float FirstKickY() const;
    void SetFirstKickY(float value);
    float SecondKickPower() const;
    void SetSecondKickPower(float value);
    float SecondKickX() const;
    void SetSecondKickX(float value);
    float SecondKickY() const;
    void SetSecondKickY(float value);
    int Flips() const;
    void SetFlips(int value);
    float OvershootTime() const;
    void SetOvershootTime(float value);
    float Gravity() const;
    void SetGravity(float value);

    /// The consent screen over the current screens.
    void ShowGdprScreen();
    /// Every bottle owned, saved.
    void UnlockBottles();
    /// Every bottle locked, the default one included, saved.
    void LockBottles();
    /// 1000 gems more, saved.
    void Add1000Gems();
    /// The next level of the list, built at once.
    void GoToNextLevel();
    /// The previous level, built at once.
    void GoToPrevLevel();
    /// VIP off when on, on when off; not saved.
    void SwitchVIP();

private:
    engine::Event<DebugOptions*, std::string> propertyChanged_;

public:
    /// A property changed: the container and the property's name.
    engine::Sink<DebugOptions*, std::string> PropertyChanged{propertyChanged_};

private:
    DebugOptions();
    void RegisterProperties();
    void RegisterActions();
    static void SetAllUnlocked(bool unlocked);
};

} // namespace bottle
