// Side-by-side runs: every command ends exactly once, with its own output and exit status, however many
// run at once; a program that cannot be started is reported, not lost.
#include "ParallelRuns.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace bottlesolver_tests {
namespace {

using bottlesolver::ParallelRuns;

struct Ended {
    std::string output;
    int status;
    int times = 0;
};

std::map<std::size_t, Ended> RunAll(const std::vector<std::vector<std::string>>& commands, int jobs) {
    std::map<std::size_t, Ended> ended;
    ParallelRuns::Run(commands, jobs, [&](std::size_t index, const std::string& output, int status) {
        Ended& e = ended[index];
        e.output = output;
        e.status = status;
        ++e.times;
    });
    return ended;
}

TEST(ParallelRuns, EveryCommandEndsOnceWithItsOwnOutputAndStatus) {
    std::vector<std::vector<std::string>> commands;
    for (int i = 0; i < 7; ++i) {
        // Later commands end sooner, so they end out of order.
        commands.push_back({"/bin/sh", "-c",
                            "sleep 0.0" + std::to_string(7 - i) + "; echo run " + std::to_string(i) +
                                "; exit " + std::to_string(i)});
    }
    for (const int jobs : {1, 3, 20}) {
        const auto ended = RunAll(commands, jobs);
        ASSERT_EQ(ended.size(), commands.size()) << jobs << " at once";
        for (const auto& [index, e] : ended) {
            EXPECT_EQ(e.times, 1);
            EXPECT_EQ(e.output, "run " + std::to_string(index) + "\n");
            EXPECT_EQ(e.status, static_cast<int>(index));
        }
    }
}

TEST(ParallelRuns, AProgramThatCannotStartIsReportedAndTheOthersRun) {
    const auto ended = RunAll({{"/nonexistent/program"}, {"/bin/sh", "-c", "echo fine"}}, 2);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_NE(ended.at(0).status, 0);
    EXPECT_EQ(ended.at(1).output, "fine\n");
    EXPECT_EQ(ended.at(1).status, 0);
}

TEST(ParallelRuns, AnArgumentIsNeverReadAsACommand) {
    const auto ended = RunAll({{"/bin/echo", "x; echo injected"}}, 1);
    EXPECT_EQ(ended.at(0).output, "x; echo injected\n");
}

} // namespace
} // namespace bottlesolver_tests
