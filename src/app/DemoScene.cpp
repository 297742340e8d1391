/*
 * Builds a scene from components that poll input each frame, log what they see and talk to the
 * host. A click runs from the pointer state through the button's Update to its onClick, which
 * calls the host; a reward arrives separately, as an engine message that raises a count and
 * rewrites a label. The registered providers let the tree dump and script clicks read labels and
 * button rectangles without knowing these component types.
 */
#include "app/DemoScene.h"

#include "app/ClickResolver.h"
#include "app/ReferenceScreen.h"
#include "app/TreeDump.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"

#include <functional>

namespace app {

namespace {

// A text the tree dump reports (stands in for the UI toolkit's Text).
class DemoLabel final : public engine::Component {
public:
    std::string text;
};

// A rectangle in reference pixels that is clicked by a press and a release inside it.
class DemoButton final : public engine::Component {
public:
    glm::vec2 centre{0.0f}; ///< reference pixels, top left origin
    glm::vec2 size{0.0f};
    std::function<void()> onClick;

    // ToScreen turns y over, so the reference point left of and below the centre becomes the
    // minimum corner. On a 1080 × 1920 screen, centre (540, 960) and size 400 × 160 give the
    // reference points (340, 1040) and (740, 880), hence min (340, 880) and max (740, 1040).
    ScreenRect Rect() const {
        const glm::vec2 a = ReferenceScreen::ToScreen(centre + glm::vec2(-size.x, size.y) * 0.5f);
        const glm::vec2 b = ReferenceScreen::ToScreen(centre + glm::vec2(size.x, -size.y) * 0.5f);
        return {a, b};
    }

    // Remembers whether the press began inside and fires on release only if the pointer is inside
    // then too; leaving and coming back still clicks. The press is handled before the release, so
    // a frame that reports both can click.
    void Update() override {
        const ScreenRect r = Rect();
        const glm::vec2 p = engine::Input::pointerPosition();
        const bool inside = p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y;
        if (engine::Input::GetPointerDown()) {
            pressed_ = inside;
        }
        if (engine::Input::GetPointerUp()) {
            if (pressed_ && inside && onClick) {
                onClick();
            }
            pressed_ = false;
        }
    }

private:
    bool pressed_ = false;
};

class DemoInputLogger final : public engine::Component {
public:
    void Update() override {
        using engine::Input;
        const glm::vec2 p = ReferenceScreen::ToReference(Input::pointerPosition());
        if (Input::GetPointerDown()) {
            engine::Log::Info("[Demo] pointer down ({:.0f}, {:.0f})", p.x, p.y);
        }
        if (Input::GetPointerUp()) {
            engine::Log::Info("[Demo] pointer up ({:.0f}, {:.0f})", p.x, p.y);
        }
        for (const auto& key : Input::KeyNames()) {
            if (Input::GetKeyDown(key)) {
                engine::Log::Info("[Demo] key down {}", key);
            }
            if (Input::GetKeyUp(key)) {
                engine::Log::Info("[Demo] key up {}", key);
            }
        }
        if (Input::GetBackDown()) {
            engine::Log::Info("[Demo] back");
        }
    }
};

class DemoRewardReceiver final : public engine::Component {
public:
    engine::Ref<DemoLabel> counter;

    // The message text is ignored: each delivery counts as one reward. The counter is read on
    // delivery, not here, because Build assigns it only after AddComponent has returned.
    void Awake() override {
        RegisterMessage("RewardCallBack", [this](const std::string&) {
            ++rewards_;
            engine::Log::Info("[Demo] reward {}", rewards_);
            if (counter) {
                counter->text = "Rewards: " + std::to_string(rewards_);
            }
        });
    }

private:
    int rewards_ = 0;
};

// The demo's answers to the tree dump and to script clicks, registered once per process.
void InstallProviders() {
    // The static's initialiser runs once, so building the scene again does not add the providers
    // twice. They capture nothing and so hold on to no scene's objects.
    static const bool installed = [] {
        TreeDump::AddTextProvider([](const engine::GameObject& o) -> std::optional<std::string> {
            if (const auto* label = o.GetComponent<DemoLabel>()) {
                return label->text;
            }
            return std::nullopt;
        });
        // Uses the same rectangle that Update tests, so a script aims at the area a pointer must
        // hit.
        ClickResolver::AddRectProvider([](const engine::GameObject& o) -> std::optional<ScreenRect> {
            if (const auto* button = o.GetComponent<DemoButton>()) {
                return button->Rect();
            }
            return std::nullopt;
        });
        return true;
    }();
    (void)installed;
}

DemoLabel* MakeLabel(const std::string& name, engine::Transform* parent, std::string text) {
    auto* label = engine::GameObject::Create(name, parent)->AddComponent<DemoLabel>();
    label->text = std::move(text);
    return label;
}

// The centre is absolute: Rect never reads the parent's transform. onClick stays empty until the
// caller sets it, and Update skips an empty one.
DemoButton* MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 centre) {
    auto* button = engine::GameObject::Create(name, parent)->AddComponent<DemoButton>();
    button->centre = centre;
    button->size = {400, 160};
    return button;
}

} // namespace

void DemoScene::Build(engine::Scene& /*scene*/) {
    InstallProviders();
    engine::GameObject::Create("Input")->AddComponent<DemoInputLogger>();

    auto* canvas = engine::GameObject::Create("Canvas");
    auto* play = MakeButton("PlayButton", &canvas->transform(), {540, 960});
    play->onClick = [] {
        engine::Log::Info("[Demo] PlayButton clicked");
        engine::HostBridge::Current().Call("ShowVideo");
    };
    MakeLabel("Label", &play->transform(), "Play");
    auto* counter = MakeLabel("Counter", &canvas->transform(), "Rewards: 0");
    MakeButton("Hidden", &canvas->transform(), {540, 1500})->gameObject().SetActive(false);

    engine::GameObject::Create("ShowADManager")->AddComponent<DemoRewardReceiver>()->counter = counter;
}

} // namespace app
