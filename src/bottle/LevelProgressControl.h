#pragma once
// LevelProgressControl: the level's progress 0…1 from the bottle's travelled distance. One shared object
// of the scene, made by the scene's installer.
namespace bottle {

class LevelProgressControl {
public:
    int CurrentLevel = 0;
    float CurrentProgressNormalized = 0.0f;
    /// From the start room's spawn point to the exit of the last room before the closing empty room.
    float DistanceRequired = 0.0f;

    /// At every attempt start: takes the level number and the distance from the built level.
    void Init();
    /// distanceNow / DistanceRequired, clamped to 0…1 (0 while the distance is unknown).
    void UpdateDistance(float distanceNow);
};

} // namespace bottle
