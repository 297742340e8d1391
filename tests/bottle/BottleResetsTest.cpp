#include "GameDataWorld.h"

namespace {

using bottle_tests::GameDataWorld;

TEST_F(GameDataWorld, AResetForgetsTheLoadedRecordSoTheStoreIsReadAgain) {
    bottle::GameData::Instance().PremiumMode = true; // changed in memory, never saved
    ResetEngine();
    EXPECT_FALSE(bottle::GameData::Instance().PremiumMode);
}

} // namespace
