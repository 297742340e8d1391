#pragma once
// UIDemoController: the behaviour of the UI showcase. It opens and closes the front dialog (with a dim
// layer that keeps clicks off the back panel while the dialog is up), shows the slider's value in its label,
// and logs one line per action so a headless script run can be checked:
//   "[DemoUI] opened", "[DemoUI] closed", "[DemoUI] sound on" / "[DemoUI] sound off",
//   "[DemoUI] slider 0.50", "[DemoUI] clicked NAME" (plain buttons); pages log from ColourPages.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

namespace demo {

class UIDemoController : public engine::Component {
public:
    /// The dialog's root (carries a CanvasGroup for the fade); inactive while closed.
    engine::Ref<engine::GameObject> dialog;
    /// The full-screen dim layer shown behind the dialog; it catches every click outside the dialog.
    engine::Ref<engine::GameObject> blocker;
    /// Shows the slider's value; may be empty.
    engine::Ref<engine::Text> volumeLabel;

    /// Shows the dialog with a short pop; does nothing while it is open.
    void OpenDialog();
    /// Hides the dialog at once; does nothing while it is closed.
    void CloseDialog();
    /// True while the dialog is up.
    bool dialogOpen() const { return open_; }

    /// Called by the toggle with its new value.
    void OnSoundChanged(bool on);
    /// Called by the slider with its new value.
    void OnVolumeChanged(float value);
    /// Called by a plain button.
    void OnButton(const std::string& name);

    /// The label text for a volume (also its first text).
    static std::string VolumeText(float value);

private:
    bool open_ = false;
};

} // namespace demo
