// The screens follow the app's language: Chinese by default, English when the app is set to it; the end
// screen's "分数: " stays as it stands in both.
#include "MergeWorld.h"

#include "common/AppLanguage.h"

namespace merge_test {
namespace {

struct LanguageCase {
    const char* name;
    const char* stored; // the app's stored language code; nullptr for none
    const char* play;   // the start button's label
    const char* home;   // the end screen's way back
};

class MergeLanguage : public MergeWorld, public testing::WithParamInterface<LanguageCase> {
protected:
    void BeforeBoot() override {
        if (GetParam().stored != nullptr) {
            engine::PlayerPrefs::SetString(common::AppLanguage::KEY, GetParam().stored);
        }
    }
    static std::string Label(const std::string& button) {
        engine::GameObject* object = engine::GameObject::Find(button);
        engine::Transform* label = object != nullptr ? object->transform().Find("Text") : nullptr;
        auto* text = label != nullptr ? label->gameObject().GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
};

TEST_P(MergeLanguage, ScreensTakeTheAppsLanguage) {
    const LanguageCase& c = GetParam();
    EXPECT_EQ(Label("btn-start"), c.play);
    Click("btn-start");
    Manager()->score = 5;
    Manager()->GameOver();
    StepSeconds(1.2);
    EXPECT_EQ(Label("btn-hub"), c.home);
    EXPECT_STREQ(Text(Manager()->subScoreText), "分数: 5");
    EXPECT_TRUE(ErrorLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, MergeLanguage,
                         testing::Values(LanguageCase{"Default", nullptr, "开始游戏", "返回大厅"},
                                         LanguageCase{"Chinese", "zh", "开始游戏", "返回大厅"},
                                         LanguageCase{"English", "en", "Play", "Home"},
                                         LanguageCase{"Unknown", "fr", "开始游戏", "返回大厅"}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace merge_test
