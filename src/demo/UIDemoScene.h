#pragma once
// UIDemoScene: the UI toolkit's showcase ("DemoUI"): a back panel of controls (a sound toggle, a volume
// slider with its value in a label, buttons of which one is locked, a paged scroller of coloured pages
// with dots) and a front dialog opened and closed by buttons. Object names a script can click:
//   btn-open, btn-close, btn-next, btn-locked (never reacts), toggle-sound, slider-volume, scroller,
//   label-volume, page-dots, dialog, btn-hub.
// What each action logs is listed in UIDemoController.h.
namespace engine {
class Scene;
}

namespace demo {

class UIDemoScene {
public:
    /// The scene's name in the build list.
    static constexpr const char* NAME = "DemoUI";
    /// The volume the slider starts at.
    static constexpr float START_VOLUME = 0.8f;
    /// The scene builder registered in the build list.
    static void Build(engine::Scene& scene);
};

} // namespace demo
