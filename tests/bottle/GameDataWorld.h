#pragma once
// GameDataWorld: a TestWorld whose player record starts unread (the engine reset forgets it), so each case
// decides what the store holds before the first GameData::Instance(); plus helpers to read and write the
// stored save text.
#include "bottle/BottleResets.h"
#include "bottle/BottleSounds.h"
#include "bottle/GameData.h"
#include "engine/data/PlayerPrefs.h"
#include "support/TestWorld.h"

#include <nlohmann/json.hpp>

#include <string>

namespace bottle_tests {

class GameDataWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        bottle::BottleResets::Register();
        bottle::BottleSounds::Register();
        TestWorld::SetUp();
    }

    /// The text stored under the save key ("" when none).
    static std::string StoredText() { return engine::PlayerPrefs::GetString(bottle::GameData::SaveKey()); }
    /// The stored save text parsed with member order kept.
    static nlohmann::ordered_json StoredJson() { return nlohmann::ordered_json::parse(StoredText()); }
    /// Stores a text under the save key, as an earlier session would have.
    static void Store(const std::string& text) {
        ASSERT_TRUE(engine::PlayerPrefs::SetString(bottle::GameData::SaveKey(), text));
    }
};

} // namespace bottle_tests
