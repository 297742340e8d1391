#pragma once
// MoverLeg: the shortest leg a looping mover may be given. A leg of zero or negative time (a random bias as
// large as the time itself) would make a tween that loops for ever without advancing; it plays this instead.
namespace bottle {

class MoverLeg {
public:
    static constexpr float SHORTEST = 0.05f;

    /// The leg time to play for a drawn one.
    static float Time(float drawn) { return drawn < SHORTEST ? SHORTEST : drawn; }
};

} // namespace bottle
