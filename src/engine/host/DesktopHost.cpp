/*
 * Simulates the channel host on a desktop: calls arrive by name in Invoke, and answers go back as
 * MessageQueue posts, not return values. A video or ad call builds its overlay on one shared
 * canvas and sets a time left; Update, run once per frame, counts that down and removes the
 * overlay. The two overlays have separate refs and timers, so they can be up together. Settings
 * are fixed once the host is constructed, and both the replies and the reward message are read
 * from them.
 */
#include "engine/host/DesktopHost.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {

namespace {
// Gives the log text for a call: SetEmail with a, b and c becomes "[DesktopHost] SetEmail(a, b,
// c)", and a call without arguments has no parentheses.
std::string Describe(const std::string& method, const std::vector<std::string>& args) {
    std::string text = "[DesktopHost] " + method;
    if (!args.empty()) {
        text += "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            text += (i ? ", " : "") + args[i];
        }
        text += ")";
    }
    return text;
}
} // namespace

// Takes the parts from left to right and carries on past a bad one, so
// "email=help;video=abc;policy=-1" sets email and policy, leaves videoSeconds as it was and
// returns false. When a key is repeated, the last valid value wins.
bool DesktopHostSettings::Apply(const std::string& text) {
    bool ok = true;
    bool allApplied = true;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ';')) {
        // Doubled semicolons give empty parts, which are not counted as errors.
        if (part.empty()) {
            continue;
        }
        const auto eq = part.find('=');
        // Only the first '=' splits, so a value may hold more of them. With no '=' at all, eq is
        // npos and substr gives the entire part as the key; the branch below rejects it.
        const std::string key = part.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : part.substr(eq + 1);
        if (eq == std::string::npos) {
            ok = false;
        } else if (key == "email") {
            email = value;
        } else if (key == "moregame") {
            moreGame = value;
        } else if (key == "policy") {
            policy = value;
        } else if (key == "zhuxiao") {
            zhuxiao = value;
        } else if (key == "video" || key == "nativead") {
            // strtof leaves end at the first character it did not use: still at the start means no
            // number, and short of the terminator means trailing text, as in "1.5s". The range
            // test is negated so that NaN, which fails both comparisons, is refused too.
            char* end = nullptr;
            const float seconds = std::strtof(value.c_str(), &end);
            // Whole seconds of it are shown as a countdown, so it must stay far inside an int.
            if (end == value.c_str() || *end != '\0' || !(seconds >= 0 && seconds <= MAX_AD_SECONDS)) {
                Log::Warning("MINIBOX_DESKTOP_HOST: '{}' must be seconds from 0 to {:.0f}; it is ignored",
                             part, MAX_AD_SECONDS);
                allApplied = false;
                continue;
            }
            (key == "video" ? videoSeconds : nativeAdSeconds) = seconds;
        } else {
            ok = false;
        }
        if (!ok) {
            Log::Warning("MINIBOX_DESKTOP_HOST: '{}' is not a known key=value setting; it is ignored", part);
            ok = true;
            allApplied = false;
        }
    }
    return allApplied;
}

DesktopHostSettings DesktopHostSettings::FromEnvironment() {
    DesktopHostSettings settings;
    // An unset variable leaves the defaults. The result of Apply is not needed, since it has
    // already logged what it skipped.
    if (const char* text = std::getenv("MINIBOX_DESKTOP_HOST")) {
        settings.Apply(text);
    }
    return settings;
}

DesktopHostSettings DesktopHostSettings::WithReward(std::string object, std::string method) const {
    DesktopHostSettings settings = *this;
    settings.rewardObject = std::move(object);
    settings.rewardMethod = std::move(method);
    return settings;
}

DesktopHost::DesktopHost(DesktopHostSettings settings) : settings_(std::move(settings)) {}

void DesktopHost::Invoke(const std::string& method, const std::vector<std::string>& args) {
    Log::Info(Describe(method, args));
    if (method == "ShowVideo") {
        OpenVideo();
    } else if (method == "ShowYS") {
        OpenNativeAd();
    } else if (method == "SetEmail") {
        Answer(method, args, settings_.email);
    } else if (method == "SetMoreGame") {
        Answer(method, args, settings_.moreGame);
    } else if (method == "SetPolicy") {
        Answer(method, args, settings_.policy);
    } else if (method == "SetZhuxiao") {
        Answer(method, args, settings_.zhuxiao);
    } else if (method == "Exit") {
        Application::Quit();
    }
}

// args holds the receiver object, its reply method and a test value. The test value must be
// present, but the configured one is sent: under the default settings, SetEmail with "Menu",
// "OnEmail", "x" posts "minibox.support" to OnEmail on Menu.
void DesktopHost::Answer(const std::string& method, const std::vector<std::string>& args,
                         const std::string& value) {
    if (args.size() != 3) {
        throw HostError("host method '" + method +
                        "' expects an object name, a reply method and a test value");
    }
    MessageQueue::Post(args[0], args[1], value);
}

// Makes the canvas on first use and again if it has been destroyed since, so callers should ask
// here each time rather than keep the reference.
GameObject& DesktopHost::OverlayCanvas() {
    if (GameObject* canvas = canvas_.Get()) {
        return *canvas;
    }
    Canvas* canvas = UIBuilder::MakeCanvas("DesktopHostOverlay", 10000);
    DontDestroyOnLoad(&canvas->gameObject());
    canvas_ = &canvas->gameObject();
    return canvas->gameObject();
}

// Builds a stretched shade with a card on it holding the texts and the close button; video_ refers
// to the shade, so destroying that one object takes the rest with it.
void DesktopHost::OpenVideo() {
    if (video_) {
        return; // one video at a time; the open one decides the reward
    }
    GameObject& canvas = OverlayCanvas();
    auto* shade = UIBuilder::MakeStretched(canvas.transform(), "SimulatedVideo");
    auto* shadeImage = shade->AddComponent<Image>();
    shadeImage->color = {0.02f, 0.03f, 0.06f, 0.92f};
    shadeImage->shape = ESpriteShape::Rect;
    Image* card = UIBuilder::MakeImage(shade->transform(), "Card",
                                       {.anchor = {0.5f, 0.5f},
                                        .position = {0, 60},
                                        .size = {860, 620},
                                        .colour = UIBuilder::Hex(0x1F2A44),
                                        .shape = ESpriteShape::RoundedRect,
                                        .radius = 48});
    UIBuilder::MakeText(card->transform(), "Title",
                        {.anchor = {0.5f, 1.0f},
                         .position = {0, -110},
                         .size = {760, 100},
                         .text = "激励视频",
                         .fontSize = 64,
                         .colour = UIBuilder::Hex(0xFFFFFF)});
    UIBuilder::MakeText(card->transform(), "Hint",
                        {.anchor = {0.5f, 0.5f},
                         .position = {0, -30},
                         .size = {760, 80},
                         .text = "看完视频即可获得奖励",
                         .fontSize = 40,
                         .colour = UIBuilder::Hex(0xAFC3E8)});
    countdown_ = UIBuilder::MakeText(card->transform(), "Countdown",
                                     {.anchor = {0.5f, 0.0f},
                                      .position = {0, 120},
                                      .size = {300, 120},
                                      .text = "",
                                      .fontSize = 96,
                                      .colour = UIBuilder::Hex(0xFFD35C)});
    Button* close = UIBuilder::MakeButton(card->transform(), "btn-video-close",
                                          {.anchor = {1.0f, 1.0f},
                                           .position = {-70, -70},
                                           .size = {96, 96},
                                           .label = "✕",
                                           .colour = UIBuilder::Hex(0x3A4770),
                                           .labelColour = UIBuilder::Hex(0xFFFFFF),
                                           .fontSize = 48,
                                           .radius = 48});
    close->onClick.Subscribe(close, [this] { CloseVideo(); });
    video_ = shade;
    videoLeft_ = settings_.videoSeconds;
    // Rounded up, so 1.5 seconds left shows 2 and the label does not reach 0 while time remains.
    countdown_->SetText(std::to_string(static_cast<int>(std::ceil(videoLeft_))));
}

// Emptying video_ stops the countdown in Update, which is what keeps the reward from being sent.
// Calling this with no video open has no visible effect.
void DesktopHost::CloseVideo() {
    if (GameObject* video = video_.Get()) {
        Log::Info("[DesktopHost] video closed without reward");
        Destroy(video);
    }
    video_.Reset();
}

void DesktopHost::OpenNativeAd() {
    // Unlike the video, a second request replaces the open card and starts its time afresh.
    if (GameObject* old = nativeAd_.Get()) {
        Destroy(old);
    }
    GameObject& canvas = OverlayCanvas();
    Image* card = UIBuilder::MakeImage(canvas.transform(), "SimulatedNativeAd",
                                       {.anchor = {0.5f, 0.0f},
                                        .position = {0, 170},
                                        .size = {900, 180},
                                        .colour = UIBuilder::Hex(0xFFFFFF, 0.96f),
                                        .shape = ESpriteShape::RoundedRect,
                                        .radius = 36});
    card->raycastTarget = false; // never blocks the game below
    UIBuilder::MakeImage(card->transform(), "Icon",
                         {.anchor = {0.0f, 0.5f},
                          .position = {100, 0},
                          .size = {120, 120},
                          .colour = UIBuilder::Hex(0xFF8A3D),
                          .shape = ESpriteShape::RoundedRect,
                          .radius = 28})
        ->raycastTarget = false;
    UIBuilder::MakeText(card->transform(), "Label",
                        {.anchor = {0.5f, 0.5f},
                         .position = {70, 0},
                         .size = {640, 120},
                         .text = "原生广告（模拟）",
                         .fontSize = 44,
                         .colour = UIBuilder::Hex(0x1F2A44),
                         .alignment = ETextAnchor::MiddleLeft});
    nativeAd_ = &card->gameObject();
    nativeAdLeft_ = settings_.nativeAdSeconds;
}

void DesktopHost::SendReward() {
    if (settings_.rewardObject.empty() || settings_.rewardMethod.empty()) {
        Log::Warning("[DesktopHost] video watched, but no reward message is set: give DesktopHostSettings a "
                     "rewardObject and rewardMethod (WithReward) naming the game's receiver");
        return;
    }
    Log::Info("[DesktopHost] video watched: {}", settings_.rewardMethod);
    MessageQueue::Post(settings_.rewardObject, settings_.rewardMethod, "");
}

void DesktopHost::Update() {
    // Unscaled time keeps both countdowns running in real seconds even when the game slows or
    // stops its own clock.
    const float dt = Time::unscaledDeltaTime();
    // A ref tests false once its object is gone but still keeps an id, which is how the else
    // branch tells a video destroyed from outside from no video at all. That case clears the ref
    // and sends no reward.
    if (video_) {
        videoLeft_ -= dt;
        if (videoLeft_ <= 0.0f) {
            Destroy(video_.Get());
            // Emptied before the reward is posted, so VideoShowing is already false when
            // SendReward runs.
            video_.Reset();
            SendReward();
        } else if (Text* text = countdown_.Get()) {
            text->SetText(std::to_string(static_cast<int>(std::ceil(videoLeft_))));
        }
    } else if (video_.Id()) {
        video_.Reset(); // the overlay went with a scene teardown
    }
    if (nativeAd_) {
        nativeAdLeft_ -= dt;
        if (nativeAdLeft_ <= 0.0f) {
            Destroy(nativeAd_.Get());
            nativeAd_.Reset();
        }
    }
}

} // namespace engine
