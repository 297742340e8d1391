#include "engine/ui/EnabledRegistry.h"

#include <gmock/gmock.h>

#include <array>
#include <cstddef>

namespace {

using engine::EnabledRegistry;
using testing::UnorderedElementsAre;

// A member that leaves from the middle is replaced by the last one, whose slot must follow it: a stale
// slot would take the wrong member out later, or read past the end.
TEST(EnabledRegistry, MembersLeaveInAnyOrderWithTheirSlotsKeptRight) {
    EnabledRegistry<int> registry;
    std::array<int, 3> members{10, 20, 30};
    std::array<std::size_t, 3> slots{};
    slots.fill(EnabledRegistry<int>::NONE);
    for (std::size_t i = 0; i < members.size(); ++i) {
        registry.Join(&members[i], slots[i]);
    }
    registry.Join(&members[1], slots[1]); // already in: no second entry

    registry.Leave(slots[0]);
    EXPECT_THAT(registry.members(), UnorderedElementsAre(&members[1], &members[2]));
    EXPECT_EQ(registry.members()[slots[2]], &members[2]);
    registry.Leave(slots[2]);
    registry.Leave(slots[2]); // already out: nothing happens
    EXPECT_THAT(registry.members(), UnorderedElementsAre(&members[1]));
    EXPECT_EQ(slots[2], EnabledRegistry<int>::NONE);
    registry.Leave(slots[1]);
    EXPECT_TRUE(registry.members().empty());
}

TEST(EnabledRegistry, JoiningAndLeavingCountAsUITreeChanges) {
    EnabledRegistry<int> registry;
    int member = 0;
    std::size_t slot = EnabledRegistry<int>::NONE;
    const auto before = engine::Canvas::treeVersion();
    registry.Join(&member, slot);
    const auto joined = engine::Canvas::treeVersion();
    registry.Leave(slot);
    EXPECT_GT(joined, before);
    EXPECT_GT(engine::Canvas::treeVersion(), joined);
}

} // namespace
