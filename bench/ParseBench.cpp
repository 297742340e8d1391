// The readers of outside JSON, per size of their text, beside the bare JSON parse of the same bytes:
//   Parse_Script/KB            a script of that many KiB read into steps (Script::Parse)
//   Parse_ScriptSteps/STEPS    a script of that many steps
//   Parse_BottleSave/KB        a bottle save of that many KiB read into its record (bottlesStates fills it)
//   Parse_BareJson{Script,BottleSave}/KB   nlohmann::json::parse of the same text, no checks
// The counter per_KB is the time each KiB of text costs. Target: linear readers, so the largest per-KiB cost
// among 10 KiB, 100 KiB and 1 MiB is at most 1.5 times the smallest.
// Before the depth check moved out of the parser (a parser callback did it), the cost per KiB grew with the
// text: 46 us at 10 KiB, 97 us at 100 KiB, 284 us at 400 KiB. Measured since (release build, one run):
// script 23.9 / 22.8 / 22.4 us per KiB at 10 KiB / 100 KiB / 1 MiB (ratio 1.07), 100,000 steps (5 MiB) in
// 132 ms; bottle save 21.1 / 20.2 / 20.7 us per KiB (ratio 1.05); the bare parse of the same texts costs
// 17 to 18 and 13.5 to 14 us per KiB.
#include "app/Script.h"
#include "bottle/GameDataSerializer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr std::size_t KIB = 1024;

// Steps of every kind a long soak script uses, cycled: taps, clicks, drags, keys and host messages.
std::string ScriptStep(long i) {
    switch (i % 5) {
    case 0:
        return fmt::format(R"({{"frame": {}, "tap": [{}, {}]}})", i, 100 + i % 800, 200 + i % 1500);
    case 1:
        return fmt::format(R"({{"at": {}.5, "click": "btn-play"}})", i / 60);
    case 2:
        return fmt::format(R"({{"frame": {}, "drag": ["slot-0", [540, 700]], "frames": 6}})", i);
    case 3:
        return fmt::format(R"({{"frame": {}, "key": "Back"}})", i);
    default:
        return fmt::format(
            R"({{"frame": {}, "host": {{"object": "ShowADManager", "method": "RewardCallBack", )"
            R"("arg": ""}}}})",
            i);
    }
}

// A script of at least `bytes` bytes, or of exactly `steps` steps when steps > 0.
std::string MakeScript(std::size_t bytes, long steps = 0) {
    std::string text = "[";
    for (long i = 0; steps > 0 ? i < steps : text.size() < bytes; ++i) {
        text += i == 0 ? "\n" : ",\n";
        text += ScriptStep(i);
    }
    return text + "\n]";
}

// A save of at least `bytes` bytes: the record's members, then as many bottle entries as it takes.
std::string MakeBottleSave(std::size_t bytes) {
    std::string text = R"({"Gems":1250,"CurrentLevel":87,"GamesPlayed":412,)"
                       R"("LastDailyActivity":"2024-03-09T18:30:00+08:00","isDailyUpdateNeeded":false,)"
                       R"("SoundIsOn":true,"CurrentBottle":3,"bottlesStates":[)";
    for (int i = 0; text.size() < bytes; ++i) {
        text += fmt::format(R"({}{{"bottleType":{},"isUnlocked":{},"adsShowed":{}}})", i == 0 ? "" : ",",
                            i % 27, i % 3 == 0 ? "true" : "false", i % 5);
    }
    return text + R"(],"NoAds":false,"IsVip":false})";
}

void CountKiB(benchmark::State& state, std::size_t bytes) {
    const double kib = static_cast<double>(bytes) / KIB;
    state.counters["KB"] = kib;
    // A rate counter inverted is the time per unit: seconds per KiB, printed with its SI prefix (u for us).
    state.counters["per_KB"] =
        benchmark::Counter(kib, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Parse_Script(benchmark::State& state) {
    const std::string text = MakeScript(static_cast<std::size_t>(state.range(0)) * KIB);
    for (auto _ : state) {
        benchmark::DoNotOptimize(app::Script::Parse(text));
    }
    CountKiB(state, text.size());
}

void BM_Parse_ScriptSteps(benchmark::State& state) {
    const std::string text = MakeScript(0, state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(app::Script::Parse(text));
    }
    CountKiB(state, text.size());
}

void BM_Parse_BareJsonScript(benchmark::State& state) {
    const std::string text = MakeScript(static_cast<std::size_t>(state.range(0)) * KIB);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    }
    CountKiB(state, text.size());
}

void BM_Parse_BottleSave(benchmark::State& state) {
    const std::string text = MakeBottleSave(static_cast<std::size_t>(state.range(0)) * KIB);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bottle::GameDataSerializer::FromSaveText(text));
    }
    CountKiB(state, text.size());
}

void BM_Parse_BareJsonBottleSave(benchmark::State& state) {
    const std::string text = MakeBottleSave(static_cast<std::size_t>(state.range(0)) * KIB);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    CountKiB(state, text.size());
}

} // namespace

BENCHMARK(BM_Parse_Script)->Arg(10)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_BareJsonScript)->Arg(10)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_ScriptSteps)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_BottleSave)->Arg(10)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_BareJsonBottleSave)->Arg(10)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond);
