#pragma once
// GameManager: the physics levels' one manager. It loads one level at a time from the pack, by the index
// stored under "Level", frames it with the camera and shows its title; a goal's LevelComplete (or a watched
// skip video) shows the win banner, stores the next index and 2 s later loads that level. Restart rebuilds
// the current level; GoHome and the back key lead to the hub.
//
// Holds: one win per loaded level. From a win (or skip) until the next level is built, further wins and
// skips are ignored, so a win never advances the pack twice. A stored index outside the pack starts it
// again at level 0 and stores 0.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Prefab;
class Text;
} // namespace engine

namespace physicslevels {

class Level;

class GameManager : public engine::Component {
public:
    /// The preference holding the index of the level to show.
    static constexpr const char* LEVEL_KEY = "Level";
    /// Seconds the win banner stays before the next level loads.
    static constexpr float WIN_BANNER_SECONDS = 2.0f;

    /// The scene's manager (the first to wake), or nullptr.
    static GameManager* instance();

    /// The live copy of the current level, or empty.
    engine::Ref<engine::GameObject> CurrLevel;
    /// The template of the current level.
    std::shared_ptr<const engine::Prefab> NextLevel;
    /// The level list, in pack order.
    std::vector<std::shared_ptr<const engine::Prefab>> levels;
    engine::Ref<engine::AudioSource> winAudio;
    engine::Ref<engine::AudioSource> WaterAudio;
    engine::Ref<engine::AudioSource> ClickAudio;
    engine::Ref<engine::Camera> MainCam;
    /// The win banner; hidden while a level is played.
    engine::Ref<engine::GameObject> UIWinobj;
    /// Shows the level's title.
    engine::Ref<engine::Text> text;

    /// Becomes the instance when there is none.
    void Awake() override;
    /// Reads the pack, loads the stored level and gives the sources their clips.
    void Start() override;
    /// The back key leads home.
    void Update() override;
    /// Keeps the level framed when the screen changes shape.
    void LateUpdate() override;

    /// Builds level i (see the class comment for an index outside the pack).
    void ResourcesLevel(int i);
    /// The current level is won.
    void LevelComplete();
    /// Back to the hub.
    void GoHome();
    /// A fresh copy of the stored level, after the channel's native advertisement. Under the win banner the
    /// stored level is the next one: it is built at once and the banner goes, instead of 2 s later.
    void Restart();
    /// Skip by rewarded video: the watched video wins the level without the advertisement or water sound.
    void ShowADLevel();

    /// The index of the level built last, -1 before any.
    int currentIndex() const { return currentIndex_; }
    /// True from a win or skip until the next level is built.
    bool winPending() const { return winPending_; }
    /// The Level component of the live copy, or nullptr.
    Level* currentLevel() const;

private:
    /// Win steps 2 to 5: banner and sound, the next index stored, the next level 2 s later.
    void Win(bool withWaterSound);
    engine::Coroutine HideWin();
    void FrameCamera();

    int currentIndex_ = -1;
    bool winPending_ = false;
    engine::CoroutineHandle hideWin_;
};

} // namespace physicslevels
