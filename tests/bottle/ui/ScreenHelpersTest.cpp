// The screens' helpers: the settings asset's reader, the web-address label, the product-name label, the
// flying gems, and a template's calls of a handler that is not there.
#include "bottle/ui/FlyingsGems.h"
#include "bottle/ui/GameNameReplacer.h"
#include "bottle/ui/ScreensSettings.h"
#include "bottle/ui/TextUrl.h"
#include "bottle/ui/UIEventList.h"
#include "bottle/ui/WindowUI.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bottle::EScreenType;
using bottle::ScreensSettings;

// The lookup's result shows three rules at once: the first ShopScreen entry has no template and is
// passed over, the number 5 is read as the same type as the name "ShopScreen", and of the two
// entries left the earlier wins, so the answer is ui/ShopA and not ui/ShopB.
TEST(ScreensSettings, ReadsTypesByNameOrNumberAndFindsTheFirstEntryWithATemplate) {
    std::string error;
    const auto settings = ScreensSettings::Parse(R"({"hudPrefab": "ui/Hud", "screensPrefabs": [
        {"screenType": "ShopScreen", "screenPrefab": ""},
        {"screenType": 5, "screenPrefab": "ui/ShopA"},
        {"screenType": "ShopScreen", "screenPrefab": "ui/ShopB"}]})",
                                                 "test", &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->hudPrefab, "ui/Hud");
    ASSERT_NE(settings->Find(EScreenType::ShopScreen), nullptr);
    EXPECT_EQ(settings->Find(EScreenType::ShopScreen)->screenPrefab, "ui/ShopA");
    EXPECT_EQ(settings->Find(EScreenType::GdprScreen), nullptr);
}

// The name becomes the test's suffix, so it has to be unique in the suite and made of letters and
// digits. The message is compared whole.
struct BadSettings {
    const char* name;
    const char* text;
    const char* message;
};

class ScreensSettingsErrors : public testing::TestWithParam<BadSettings> {};

// The second argument to Parse is the label the message begins with, so that an error names its
// asset.
TEST_P(ScreensSettingsErrors, NameWhatIsWrongAndWhere) {
    std::string error;
    EXPECT_FALSE(ScreensSettings::Parse(GetParam().text, "bottle/ui/ScreensSettings", &error));
    EXPECT_EQ(error, GetParam().message);
}

// Errors about the whole asset carry the label alone; errors about an entry add its index, as in
// screensPrefabs[0]. TemplateNotText reports the template and not the type 0 beside it, so 0
// passes as a type.
INSTANTIATE_TEST_SUITE_P(
    ScreensSettings, ScreensSettingsErrors,
    testing::Values(
        BadSettings{"NotJson", "{", "bottle/ui/ScreensSettings: not JSON"},
        BadSettings{"NotAnObject", "[]",
                    "bottle/ui/ScreensSettings: expects an object with hudPrefab and screensPrefabs"},
        BadSettings{"UnknownType", R"({"screensPrefabs": [{"screenType": "Lobby"}]})",
                    "bottle/ui/ScreensSettings: screensPrefabs[0]: screenType \"Lobby\" is no screen type"},
        BadSettings{"TypeOutOfRange", R"({"screensPrefabs": [{}, {"screenType": 8}]})",
                    "bottle/ui/ScreensSettings: screensPrefabs[0] needs a screenType"},
        BadSettings{"TemplateNotText", R"({"screensPrefabs": [{"screenType": 0, "screenPrefab": 3}]})",
                    "bottle/ui/ScreensSettings: screensPrefabs[0]: \"screenPrefab\" is not a text"}),
    [](const testing::TestParamInfo<BadSettings>& param) { return std::string(param.param.name); });

// This loads the asset at DEFAULT_PATH instead of inline text, so a renamed template or a dropped
// entry can fail it with no code changed.
TEST(ScreensSettings, TheGamesAssetNamesATemplateForEveryScreenItShows) {
    std::string error;
    const auto settings = ScreensSettings::Load(ScreensSettings::DEFAULT_PATH, &error);
    ASSERT_TRUE(settings) << error;
    for (EScreenType type :
         {EScreenType::MainMenuScreen, EScreenType::GameOverScreen, EScreenType::SecondChanceScreen,
          EScreenType::VipReminderScreen, EScreenType::WaitingScreen}) {
        const bottle::ScreenData* data = settings->Find(type);
        ASSERT_NE(data, nullptr) << bottle::ToString(type);
        // Find passes over entries with no template name, but a name may still lead nowhere, so
        // the template itself is looked up too.
        EXPECT_TRUE(engine::Resources::HasTemplate(data->screenPrefab)) << data->screenPrefab;
    }
    EXPECT_TRUE(engine::Resources::HasTemplate(settings->hudPrefab));
}

struct AddressCase {
    const char* name;
    const char* text;
    bool opened;
};

// TestWorld is already a fixture, so the parameter comes through WithParamInterface; TestWithParam
// would add a second testing::Test base.
class WebAddresses : public testing_support::TestWorld, public testing::WithParamInterface<AddressCase> {};

TEST_P(WebAddresses, OnlyHttpAndHttpsAddressesAreOpened) {
    std::vector<std::string> opened;
    // The handler holds a reference to the local vector, so it has to be taken off before the test
    // returns. The checks in between are EXPECT ones, which let the test reach that last line even
    // after a failure.
    engine::Application::SetOpenUrlHandler([&opened](const std::string& url) { opened.push_back(url); });
    auto* object = engine::GameObject::Create("Link");
    object->AddComponent<engine::Text>()->SetText(GetParam().text);
    auto* link = object->AddComponent<bottle::TextUrl>();
    link->OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(bottle::TextUrl::IsWebAddress(GetParam().text), GetParam().opened);
    EXPECT_EQ(opened,
              GetParam().opened ? std::vector<std::string>{GetParam().text} : std::vector<std::string>{});
    // A refused address leaves exactly one log line and an opened one none, so a click that does
    // nothing can still be traced.
    EXPECT_EQ(CountLogsContaining("[TextUrl] not a web address, not opened: "), GetParam().opened ? 0 : 1);
    engine::Application::SetOpenUrlHandler(nullptr);
}

INSTANTIATE_TEST_SUITE_P(TextUrl, WebAddresses,
                         testing::Values(AddressCase{"Https", "https://example.com/privacy", true},
                                         AddressCase{"Http", "http://example.com", true},
                                         AddressCase{"CapitalScheme", "HTTPS://EXAMPLE.COM", true},
                                         AddressCase{"SchemeAlone", "https://", false},
                                         AddressCase{"File", "file:///etc/passwd", false},
                                         AddressCase{"Script", "javascript:alert(1)", false},
                                         AddressCase{"Intent", "intent://scan#Intent;end", false},
                                         AddressCase{"Space", "https://example.com/a b", false},
                                         AddressCase{"LineBreak", "https://example.com/\nfile:///x", false},
                                         AddressCase{"Empty", "", false}),
                         [](const testing::TestParamInfo<AddressCase>& param) {
                             return std::string(param.param.name);
                         });

struct NameCase {
    const char* name;
    const char* text;
    const char* parameter;
    const char* product;
    const char* result;
};

class ProductName : public testing::TestWithParam<NameCase> {};

TEST_P(ProductName, EveryPlaceholderBecomesTheName) {
    const NameCase& c = GetParam();
    EXPECT_EQ(bottle::GameNameReplacer::Replace(c.text, c.parameter, c.product), c.result);
}

// Inserted text is not searched again: "GAME rules" with the name "GAME GAME" gives "GAME GAME
// rules", where restarting the search after each replacement would never end. An empty placeholder
// leaves the text as it is.
INSTANTIATE_TEST_SUITE_P(
    GameNameReplacer, ProductName,
    testing::Values(NameCase{"One", "欢迎来到 {name}！", "{name}", "Minibox", "欢迎来到 Minibox！"},
                    NameCase{"Two", "{name} / {name}", "{name}", "Minibox", "Minibox / Minibox"},
                    NameCase{"NameHoldsThePlaceholder", "GAME rules", "GAME", "GAME GAME", "GAME GAME rules"},
                    NameCase{"None", "no placeholder", "{name}", "Minibox", "no placeholder"},
                    NameCase{"EmptyPlaceholder", "left alone", "", "Minibox", "left alone"}),
    [](const testing::TestParamInfo<NameCase>& param) { return std::string(param.param.name); });

class ScreenHelpers : public testing_support::TestWorld {};

TEST_F(ScreenHelpers, TheNameReplacerWritesTheProductNameWhenCreated) {
    auto* object = engine::GameObject::Create("Label");
    // The object stays inactive until the fields are set, so that the replacer first runs with its
    // target and placeholder in place.
    object->SetActive(false);
    auto* text = object->AddComponent<engine::Text>();
    text->SetText("关于 GAME_NAME");
    auto* replacer = object->AddComponent<bottle::GameNameReplacer>();
    replacer->target = text;
    replacer->parameter = "GAME_NAME";
    object->SetActive(true);
    EXPECT_EQ(text->text(), "关于 Minibox");
}

TEST_F(ScreenHelpers, FlyingGemsCloseOnTheTargetAndStopWithTheirSystem) {
    auto* from = engine::GameObject::Create("From");
    from->transform().SetPosition({0.0f, 0.0f, 0.0f});
    auto* to = engine::GameObject::Create("To");
    to->transform().SetPosition({300.0f, 500.0f, 0.0f});
    auto* object = engine::GameObject::Create("Gems");
    object->SetActive(false);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    // With no looping, no play on awake and a rate of zero, the system emits nothing by itself, so
    // the count after Show is the gems' own. The zero start speed likewise leaves all movement to
    // them.
    particles->looping = false;
    particles->playOnAwake = false;
    particles->duration = 0.1f;
    particles->rateOverTime = 0.0f;
    particles->startLifetime = engine::MinMax(1.0f);
    particles->startSpeed = engine::MinMax(0.0f);
    // World space lets the particle positions be measured directly against the target's position.
    particles->simulationSpace = engine::ESimulationSpace::World;
    particles->maxParticles = 50;
    auto* label = engine::GameObject::Create("Label");
    label->SetActive(false);
    auto* gems = object->AddComponent<bottle::FlyingsGems>();
    gems->coinsParticles = particles;
    gems->particleSpeed = 6.0f;
    gems->flyingGemsLabel = label;
    gems->targetFrom = &from->transform();
    gems->targetTo = &to->transform();
    object->SetActive(true);

    gems->Show();
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(particles->particleCount(), bottle::FlyingsGems::PARTICLE_COUNT);
    // The mean distance of the live particles to the target. The floor of 1 on the count keeps an
    // empty system from dividing by zero.
    const auto meanDistance = [&] {
        float sum = 0.0f;
        for (const engine::Particle& p : particles->particles()) {
            sum += glm::distance(p.position, to->transform().position());
        }
        return sum / static_cast<float>(std::max<std::size_t>(1, particles->particles().size()));
    };
    const float start = meanDistance();
    StepSeconds(0.5);
    // From and To lie about 583 units apart (300 across, 500 up), so for gems that start at From
    // the limit is a mean of about 58 units.
    EXPECT_LT(meanDistance(), start * 0.1f);
    // The 1.2 seconds stepped in all outlast the 1-second lifetime, so the particles are gone and
    // the system has stopped. The single step further down gives the gems a frame to follow it.
    StepSeconds(0.7);
    EXPECT_FALSE(particles->isPlaying());
    Step(1);
    EXPECT_FALSE(gems->IsFlying());
    gems->Hide();
    EXPECT_FALSE(label->activeSelf());
}

TEST_F(ScreenHelpers, ACallOfAMissingHandlerIsLoggedAndTheOthersStillRun) {
    auto* object = engine::GameObject::Create("Screen");
    auto* screen = object->AddComponent<bottle::WindowUI>();
    auto* view = engine::GameObject::Create("View", &object->transform());
    screen->rootView = view;
    // The view starts hidden, so that a true IsShown at the end comes from the list's call of
    // Show.
    view->SetActive(false);
    bottle::UIEventList list;
    // The missing handler comes first on purpose: Show can run only if the list goes on after the
    // failed call.
    list.calls = {{object, "OnNothing"}, {object, "Show"}};
    list.Invoke();
    EXPECT_TRUE(HasLog("[UIEventList] Screen has no handler OnNothing"));
    EXPECT_TRUE(screen->IsShown());
}

} // namespace
