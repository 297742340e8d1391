#pragma once
// ADManager: the channel bridge. Every game reaches the host through the one bridge that Instance returns;
// the host answers a watched rewarded video with the message "RewardCallBack" to the object "ShowADManager".
#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace channel {

class ADManager : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "ShowADManager";
    /// The message the host sends OBJECT_NAME when a rewarded video was watched.
    static constexpr const char* REWARD_METHOD = "RewardCallBack";

    /// The bridge, created on first use on a new object "ShowADManager" that survives scene loads.
    static ADManager& Instance();
    /// Places a bridge on a scene object at authoring time: renames the object "ShowADManager" so the host's
    /// message finds it. Such a bridge only receives messages; it is never the Instance.
    static ADManager* PlaceInScene(engine::GameObject& object);

    /// Calls a host method with no argument. Nothing is logged.
    static void ShowAD(const std::string& str);
    /// Logs the method name, then calls it with one string argument.
    static void ShowAD(const std::string& str, const std::string& arg);

    void ShowYS();
    void ShowCtrl();
    void ShowPause();
    void ShowStartGame();
    void ShowDie();
    void CleanPackageData();
    void ExitGame();
    /// Asks the host for the rewarded video `name`; str and str1 name the reply's object and method but are
    /// not sent (the host knows them).
    void ShowVideo(const std::string& name, const std::string& str, const std::string& str1);
    void ShowVideo(const std::string& name, const std::string& str, const std::string& str1,
                   const std::string& arg);
    /// Queues callback for the next reward and asks the host for a video. owner, when given, ties the
    /// callback to that object's life: a callback whose owner is gone when the reward arrives is skipped.
    void SetAction(std::function<void()> callback);
    void SetAction(const engine::Object* owner, std::function<void()> callback);
    /// Receiver of the host's reward message: runs every pending callback in order, then empties the list.
    void RewardCallBack();

    void Awake() override;
    void Start() override;

private:
    static engine::SceneInstance<ADManager>& instance();
    bool AnotherPlacedBridgeIsKept() const;
    bool placed_ = false;
};

} // namespace channel
