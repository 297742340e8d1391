#include "physicslevels/GameManager.h"

#include "physicslevels/Level.h"
#include "physicslevels/LevelPack.h"

#include "channel/ADManager.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Prefab.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace physicslevels {

namespace {
engine::Ref<GameManager>& Slot() {
    static engine::Ref<GameManager> slot;
    return slot;
}
/// The width the reference 9:16 screen shows at a given half-height, kept on narrower screens.
constexpr float REFERENCE_ASPECT = 9.0f / 16.0f;
} // namespace

GameManager* GameManager::instance() {
    return Slot().Get();
}

void GameManager::Awake() {
    if (Slot().Get() == nullptr) {
        Slot() = this;
    }
}

void GameManager::Start() {
    levels = LevelPack::Load();
    const int i = engine::PlayerPrefs::HasKey(LEVEL_KEY) ? engine::PlayerPrefs::GetInt(LEVEL_KEY) : 0;
    ResourcesLevel(i);
    const auto clear = engine::AudioClipLibrary::Get("LevelClear");
    if (engine::AudioSource* source = winAudio.Get()) {
        source->clip = clear;
    }
    if (engine::AudioSource* source = WaterAudio.Get()) {
        source->clip = clear;
    }
    if (engine::AudioSource* source = ClickAudio.Get()) {
        source->clip = engine::AudioClipLibrary::Get("DragStart");
    }
}

void GameManager::Update() {
    if (engine::Input::GetBackDown()) {
        GoHome();
    }
}

void GameManager::LateUpdate() {
    FrameCamera();
}

Level* GameManager::currentLevel() const {
    engine::GameObject* live = CurrLevel.Get();
    return live != nullptr ? live->GetComponent<Level>() : nullptr;
}

void GameManager::ResourcesLevel(int i) {
    if (levels.empty()) {
        engine::Log::Error("[GameManager] the pack '{}' holds no playable level", LevelPack::FOLDER);
        return;
    }
    // Past the last level the pack starts again at the first; an index that no level has (a stale or
    // foreign stored value) does the same rather than fail.
    if (i < 0 || i >= static_cast<int>(levels.size())) {
        engine::PlayerPrefs::SetInt(LEVEL_KEY, 0);
        i = 0;
    }
    if (engine::GameObject* live = CurrLevel.Get()) {
        engine::Log::Info("111");
        live->SetActive(false); // its triggers and sources stop now; the object goes at the end of the frame
        engine::Destroy(live);
    }
    NextLevel = levels[static_cast<std::size_t>(i)];
    std::string error;
    engine::GameObject* copy = NextLevel->Instantiate(nullptr, error);
    if (copy == nullptr) {
        engine::Log::Error("[GameManager] {}", error);
        CurrLevel.Reset();
        return;
    }
    copy->SetName(NextLevel->name() + "(Clone)"); // named as every template copy is
    CurrLevel = copy;
    currentIndex_ = i;
    winPending_ = false;
    FrameCamera();
    if (engine::Text* title = text.Get()) {
        const Level* level = currentLevel();
        title->SetText(level != nullptr ? level->LeveName : "");
    }
}

void GameManager::FrameCamera() {
    engine::Camera* camera = MainCam.Get();
    const Level* level = currentLevel();
    if (camera == nullptr || level == nullptr) {
        return;
    }
    if (const engine::Transform* at = level->CamPos.Get()) {
        const glm::vec3 p = at->position();
        camera->transform().SetPosition({p.x, p.y, camera->transform().position().z});
    }
    // CameSize is the half-height on the reference screen; a narrower screen sees more above and below
    // instead of losing the sides.
    const float aspect = camera->lens.Aspect(glm::vec2(engine::Renderer::ScreenSize()));
    const float size = static_cast<float>(level->CameSize);
    camera->SetOrthographicSize(aspect > 0.0f ? std::max(size, size * REFERENCE_ASPECT / aspect) : size);
}

void GameManager::LevelComplete() {
    if (winPending_) {
        return; // this level has been won already; the next one is on its way
    }
    channel::ADManager::Instance().ShowYS();
    const Level* level = currentLevel();
    Win(level != nullptr && level->LeveEnum == LevelEnum::Water);
}

void GameManager::Win(bool withWaterSound) {
    winPending_ = true;
    engine::Log::Info("[GameManager] level {} won", currentIndex_);
    if (engine::AudioSource* source = winAudio.Get()) {
        source->Play();
    }
    if (engine::GameObject* banner = UIWinobj.Get()) {
        banner->SetActive(true);
    }
    if (withWaterSound) {
        if (engine::AudioSource* source = WaterAudio.Get()) {
            source->Play();
        }
    }
    engine::PlayerPrefs::SetInt(LEVEL_KEY, engine::PlayerPrefs::GetInt(LEVEL_KEY) + 1);
    hideWin_ = StartCoroutine(HideWin());
}

engine::Coroutine GameManager::HideWin() {
    co_await engine::WaitSeconds(WIN_BANNER_SECONDS);
    ResourcesLevel(engine::PlayerPrefs::GetInt(LEVEL_KEY));
    if (engine::GameObject* banner = UIWinobj.Get()) {
        banner->SetActive(false);
    }
}

void GameManager::GoHome() {
    engine::SceneManager::LoadScene(0);
}

void GameManager::Restart() {
    channel::ADManager::Instance().ShowYS();
    if (winPending_) {
        // The banner's own load would rebuild the level a second time under the player.
        StopCoroutine(hideWin_);
        if (engine::GameObject* banner = UIWinobj.Get()) {
            banner->SetActive(false);
        }
    }
    ResourcesLevel(engine::PlayerPrefs::GetInt(LEVEL_KEY));
}

void GameManager::ShowADLevel() {
    if (winPending_) {
        return;
    }
    channel::ADManager::Instance().SetAction(this, [this] {
        if (!winPending_) {
            Win(false);
        }
    });
}

} // namespace physicslevels
