#pragma once
// Application: the program's pause, resume and quit, its product name and opening web addresses.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Application {
public:
    /// The tag of a button that leaves the app (a quit dialog's confirm, a channel's exit entry). Random
    /// input on a long soak run keeps off it, so the run lasts as long as it was asked to.
    static constexpr std::string_view LEAVES_APP_TAG = "LeavesApp";

    /// Asks the program to quit at the end of the frame (the runner's loop checks it).
    static void Quit();
    static bool IsQuitRequested();
    static void ClearQuitRequest();

    /// Sends OnApplicationPause(paused) to every active component; repeated values are ignored.
    static void SetPaused(bool paused);
    static bool isPaused();

    static const std::string& productName();
    static void SetProductName(std::string name);

    /// Opens a web address through the platform handler (the desktop opens the browser).
    static void OpenURL(const std::string& url);
    static void SetOpenUrlHandler(std::function<void(const std::string&)> handler);
};

} // namespace engine
