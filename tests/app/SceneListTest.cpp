#include "app/SceneList.h"
#include "blockpuzzle/PuzzScene.h"
#include "blockpuzzle/PuzzSounds.h"
#include "demo/AnimDemoScene.h"
#include "demo/DemoSounds.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/SceneManager.h"
#include "support/TestWorld.h"

#include <vector>

namespace {

using engine::AudioClipLibrary;

class SceneListSounds : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        app::SceneList::Install();
        AudioClipLibrary::Clear();
    }
    void TearDown() override {
        AudioClipLibrary::Clear();
        TestWorld::TearDown();
    }
};

// Loading a scene with sounds has them made on the worker before anything plays them, so no frame of the
// scene makes a clip (the puzzle's music took a frame of tens of milliseconds when it was made on first
// play).
TEST_F(SceneListSounds, AScenesSoundsAreMadeAsItLoadsBeforeAnyIsPlayed) {
    struct Case {
        const char* scene;
        const std::vector<engine::SoundRecipe>& sounds;
    };
    const Case cases[] = {
        {blockpuzzle::PuzzScene::NAME, blockpuzzle::PuzzSounds::All()},
        {demo::AnimDemoScene::NAME, demo::DemoSounds::All()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_FALSE(AudioClipLibrary::IsReady(c.sounds.front().name));
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::SceneManager::BuildIndexOf(c.scene)));
        AudioClipLibrary::WaitUntilPrepared();
        for (const engine::SoundRecipe& sound : c.sounds) {
            EXPECT_TRUE(AudioClipLibrary::IsReady(sound.name)) << sound.name;
        }
        AudioClipLibrary::Clear();
    }
}

} // namespace
