#pragma once
// DesktopHost: the host of the desktop build. Every call is logged. "ShowVideo" opens a simulated rewarded
// video that counts down and then counts as watched (only then the reward message of the settings goes
// out, to the object and method the app names); its close button ends it without reward. "ShowYS" shows a
// small native-ad card that closes itself. The channel-entry queries are answered from settings, "Exit"
// quits, and every other method just returns.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/Text.h"

namespace engine {

/// What the desktop host answers. "-1" switches an entry off.
struct DesktopHostSettings {
    /// The longest a simulated video or ad card may last, in seconds.
    static constexpr float MAX_AD_SECONDS = 3600.0f;

    /// The support mailbox name (the part before the at sign).
    std::string email = "minibox.support";
    std::string moreGame = "1";
    std::string policy = "1";
    std::string zhuxiao = "1";
    /// Seconds of real time a simulated video lasts before it counts as watched.
    float videoSeconds = 3.0f;
    /// Seconds a simulated native-ad card stays up.
    float nativeAdSeconds = 2.0f;
    /// The object a watched video's reward message goes to, and its method; the app names the game's
    /// receiver. Either empty: a watched video sends nothing and warns.
    std::string rewardObject;
    std::string rewardMethod;

    /// The defaults, changed by MINIBOX_DESKTOP_HOST ("email=help;policy=-1;video=1.5"); unknown keys are
    /// reported and ignored.
    static DesktopHostSettings FromEnvironment();
    /// Applies one "key=value;key=value" text; returns false (with a warning) for a malformed part.
    bool Apply(const std::string& text);
    /// These settings with the reward message going to method on object.
    DesktopHostSettings WithReward(std::string object, std::string method) const;
};

class DesktopHost final : public HostBridge {
public:
    explicit DesktopHost(DesktopHostSettings settings = DesktopHostSettings::FromEnvironment());

    void Invoke(const std::string& method, const std::vector<std::string>& args) override;
    void Update() override;
    std::string Name() const override { return "desktop"; }

    /// True while a simulated video is on screen.
    bool VideoShowing() const { return static_cast<bool>(video_); }
    /// Closes the video without reward (the close button).
    void CloseVideo();
    bool NativeAdShowing() const { return static_cast<bool>(nativeAd_); }
    const DesktopHostSettings& settings() const { return settings_; }

private:
    void OpenVideo();
    void OpenNativeAd();
    /// Posts the settings' reward message (a watched video).
    void SendReward();
    void Answer(const std::string& method, const std::vector<std::string>& args, const std::string& value);
    GameObject& OverlayCanvas();

    DesktopHostSettings settings_;
    Ref<GameObject> canvas_;
    Ref<GameObject> video_;
    Ref<Text> countdown_;
    Ref<GameObject> nativeAd_;
    float videoLeft_ = 0.0f;
    float nativeAdLeft_ = 0.0f;
};

} // namespace engine
