#pragma once
// RescueScreen: the "Rescue" window's offer to go on with the game that just ended, for a rewarded video.
// It counts down OfferSeconds and then ends the game, as "no thanks" does. Once the player has asked for
// the video the countdown stops: the offer stays open until the host's reward arrives (the rescue) or the
// player says no, so a video closed without reward loses nothing. One offer rescues at most once, however
// many rewards arrive.
#include "blockpuzzle/GameOverReason.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace blockpuzzle {

class RescueScreen : public engine::Component {
public:
    static constexpr float OfferSeconds = 8.0f;
    /// Says what ended the game and what the video gives.
    engine::Ref<engine::Text> txtReason;
    /// The whole seconds the offer stays.
    engine::Ref<engine::Text> txtCountdown;
    /// A ring whose fill shows the time the offer stays.
    engine::Ref<engine::Image> countdownRing;
    /// Shown once the video is asked for.
    engine::Ref<engine::Text> txtWaiting;
    float timeLeft = OfferSeconds;

    /// Sets the reason text for the game's end.
    void SetReason(GameOverReason reason);
    void Update() override;
    /// Asks the host for the rewarded video; its reward rescues the game.
    void OnRescueButtonPressed();
    /// Ends the game (the game-over window).
    void OnNoRescueButtonPressed();
    /// Turns the offer down (no thanks, the back key, the countdown): the game ends, once, and a reward
    /// that arrives later rescues nothing.
    void Decline();
    bool IsWaitingForVideo() const { return videoAsked_; }

private:
    void OnRewarded();
    void ShowTimeLeft();
    bool videoAsked_ = false;
    bool answered_ = false;
};

} // namespace blockpuzzle
