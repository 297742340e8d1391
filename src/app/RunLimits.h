#pragma once
// RunLimits: the largest run lengths and step times the program takes from outside (the command line and
// scripts). Each is far beyond any real run, yet small enough that frames, seconds and their products stay
// exact in a long and a double, so no number read from outside can overflow a conversion.
namespace app {

/// The most frames a run or a script step may name: about 193 days at 60 frames a second.
constexpr long MAX_RUN_FRAMES = 1'000'000'000;
/// The latest game second a run or a script step may name: about 116 days.
constexpr double MAX_RUN_SECONDS = 10'000'000;

} // namespace app
