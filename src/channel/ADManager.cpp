#include "channel/ADManager.h"

#include "channel/RewardCallBackScripts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"

namespace channel {

engine::SceneInstance<ADManager>& ADManager::instance() {
    static engine::SceneInstance<ADManager> slot(engine::EInstancePolicy::Persistent);
    return slot;
}

ADManager& ADManager::Instance() {
    // Kept across loads from its creation: a hub button creates the bridge and loads a scene in the same
    // frame, before the bridge's Start could mark it. Placed bridges never claim the place.
    return instance().GetOrCreate(OBJECT_NAME);
}

ADManager* ADManager::PlaceInScene(engine::GameObject& object) {
    object.SetName(OBJECT_NAME);
    engine::Log::Info("更改载体名字完毕");
    auto* bridge = object.AddComponent<ADManager>();
    bridge->placed_ = true;
    return bridge;
}

void ADManager::Awake() {
    RegisterMessage(REWARD_METHOD, [this](const std::string&) { RewardCallBack(); });
}

bool ADManager::AnotherPlacedBridgeIsKept() const {
    for (const auto& object : engine::SceneManager::PersistentScene().objects()) {
        if (object && object.get() != &gameObject() && !object->IsDestroyed()) {
            if (auto* other = object->GetComponent<ADManager>(); other != nullptr && other->placed_) {
                return true;
            }
        }
    }
    return false;
}

void ADManager::Start() {
    if (placed_ && AnotherPlacedBridgeIsKept()) {
        // The pending list is shared, so one persistent receiver is enough: without this, every visit to a
        // scene with a placed bridge would add a copy that lives for the whole run.
        engine::Destroy(&gameObject());
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
    engine::Log::Info("不可删除单例广告类生成完毕");
}

void ADManager::ShowAD(const std::string& str) {
    engine::HostBridge::Current().Call(str);
}

void ADManager::ShowAD(const std::string& str, const std::string& arg) {
    engine::Log::Info(str);
    engine::HostBridge::Current().Call(str, arg);
}

void ADManager::ShowYS() {
    ShowAD("ShowYS");
    engine::Log::Info("原生调用成功");
}

void ADManager::ShowCtrl() {
    ShowAD("ShowCtrl");
    engine::Log::Info("ShowCtrl调用成功");
}

void ADManager::ShowPause() {
    ShowAD("ShowPause");
    engine::Log::Info("ShowPause调用成功");
}

void ADManager::ShowStartGame() {
    ShowAD("ShowStartGame");
    engine::Log::Info("ShowStartGame调用成功");
}

void ADManager::ShowDie() {
    ShowAD("ShowDie");
    engine::Log::Info("ShowDie调用成功");
}

void ADManager::CleanPackageData() {
    ShowAD("CleanPackageData");
}

void ADManager::ExitGame() {
    ShowAD("Exit");
    engine::Log::Info("退出游戏调用成功");
}

void ADManager::ShowVideo(const std::string& name, const std::string&, const std::string&) {
    ShowAD(name);
    engine::Log::Info(name + "激励调用成功");
}

void ADManager::ShowVideo(const std::string& name, const std::string&, const std::string&,
                          const std::string& arg) {
    ShowAD(name, arg);
    engine::Log::Info(name + "激励调用成功");
}

void ADManager::SetAction(std::function<void()> callback) {
    SetAction(nullptr, std::move(callback));
}

void ADManager::SetAction(const engine::Object* owner, std::function<void()> callback) {
    RewardCallBackScripts::Add(owner, std::move(callback));
    ShowVideo("ShowVideo", OBJECT_NAME, REWARD_METHOD);
}

void ADManager::RewardCallBack() {
    RewardCallBackScripts::RunAndClear();
}

} // namespace channel
