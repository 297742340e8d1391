#include "hub/LodingScene.h"

#include "channel/ADManager.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PlayerPrefs.h"

namespace hub {

void LodingScene::LodingBtn(int i) {
    channel::ADManager::Instance().ShowYS();
    engine::SceneManager::LoadScene(ScnenName);
    // The load is served at the end of the frame, so the level is stored before the new scene starts.
    engine::PlayerPrefs::SetInt("Level", i);
}

void LodingScene::LodingPlumUIBtn() {
    channel::ADManager::Instance().ShowYS();
    engine::SceneManager::LoadScene("GameScene");
}

void LodingScene::LodingpuzzBtn() {
    channel::ADManager::Instance().ShowYS();
    engine::SceneManager::LoadScene("puzz");
}

void LodingScene::LodingSkyhopBtn() {
    channel::ADManager::Instance().ShowYS();
    engine::SceneManager::LoadScene("Skyhop");
}

} // namespace hub
