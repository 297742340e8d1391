#pragma once
// LevelSimulation: one course of the bottle game played headless inside this process, frame by frame, from
// a list of taps, through the game's own level builder, bottle and play controller on the real physics
// world (nothing is drawn). The solver searches tap timings with it and the tests replay recorded ones.
//
// A course is a hand-made level or one room of the catalogue:
//   level  the level as the game builds it ([empty room, the level, empty room]), the bottle on its spawn
//          point; won at its finish.
//   room   the level the builder assembles from a list line naming the room and then the finish room
//          ([empty room, the room, finish room, empty room]): the bottle starts on the room's spawn point,
//          must leave the room through its exit and reach the finish table of the room joined there. The
//          room's own finish position, if any, is not used.
// A course is won when the finish trigger has reported the bottle and the bottle then stands (see
// Settings): the game's win, confirmed by a landing that keeps the bottle upright.
//
// Every run starts the engine's scene state afresh (PlayerLoop::Reset, the layer table kept), reseeds the
// random generator, replaces the build list with its own scene and loads it, so a run depends only on the
// course, the taps and the settings: the same input gives the same frames, run after run. It is meant for
// tools and tests, never for the running game. The engine must have been started by the caller (the
// physics and the player loop installed).
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace bottle {

class LevelSimulation {
public:
    enum class ECourseKind { Level, Room };

    struct Course {
        /// The template's file name without extension ("Level00", "RoomTables").
        std::string name;
        ECourseKind kind = ECourseKind::Level;
        /// The template path under the assets root ("bottle/levels/Level00").
        std::string prefab;
    };

    /// The templates a course is built with besides its own: the game's.
    struct Templates {
        std::string emptyRoom;
        std::string finishRoom;
        std::string finish;
        std::string title;
        std::string checkpoint;
    };

    /// The game's content as its scene lists it: every hand-made level in level order, then every room of
    /// the catalogue in catalogue order, with the other templates.
    struct Catalogue {
        Templates templates;
        std::vector<Course> courses;
        /// The errors the level builder logged while reading the content (a template it refused...).
        std::vector<std::string> problems;
        /// The course of that kind and name, or nullptr.
        const Course* Find(ECourseKind kind, const std::string& name) const;
    };

    struct Settings {
        std::uint32_t seed = 1;
        /// The length of a frame; the physics runs its own fixed step inside the frames.
        float frameSeconds = 1.0f / 60.0f;
        /// Frames on its support, upright within standTilt degrees and turning slower than standSpin
        /// (radians per second), with a vertical speed under standRise (metres per second): standing.
        int settleFrames = 20;
        float standTilt = 10.0f;
        float standSpin = 0.5f;
        float standRise = 0.05f;
        /// A run ends this many frames after its last tap (or after the start) if nothing settles.
        long maxFramesAfterLastTap = 300;
        /// Called after every frame of a run with the frame's number, while the course's objects exist
        /// (tests look at what the furniture did); may be empty.
        std::function<void(long)> observe;
    };

    enum class EOutcome {
        /// Standing after the last tap, the finish not reached.
        Standing,
        /// The finish reached and the bottle standing.
        Won,
        Died,
        /// Nothing settled in time (the bottle lies, rolls or rides on).
        TimedOut,
        /// The course could not be built (the reason is in `error`).
        Broken,
    };

    struct Result {
        EOutcome outcome = EOutcome::Broken;
        /// The frame of the outcome: standing confirmed, win confirmed, death, or the last frame run.
        long frame = 0;
        /// The frame in which the finish trigger reported the bottle; -1 when it never did.
        long finishFrame = -1;
        /// The bottle's centre at the end, and its body angle (0 upright).
        glm::vec3 position{0.0f};
        float angle = 0.0f;
        /// The kicks the bottle accepted.
        int kicks = 0;
        /// Why the course could not be built; else the first error the game logged during the run, if any.
        std::string error;
    };

    explicit LevelSimulation(Templates templates);
    LevelSimulation(Templates templates, Settings settings);

    /// Reads the game's content from the scene's level builder (SkyhopScene::BuildWorld). Like a run, it
    /// starts the engine's scene state afresh and leaves no scene loaded.
    static Catalogue GameCatalogue();

    /// Plays the course with a tap in each listed frame (1 the first frame after the bottle is placed;
    /// the list ascending): until it is won, the bottle dies, or, after the last tap, it stands or the
    /// time runs out. A tap is delivered in its frame's input phase, where the game's tap backdrop
    /// delivers one. No scene is left loaded afterwards.
    Result Run(const Course& course, const std::vector<long>& taps) const;

    const Settings& settings() const { return settings_; }

    static const char* KindName(ECourseKind kind);
    static const char* OutcomeName(EOutcome outcome);

private:
    Templates templates_;
    Settings settings_;
    /// The courses whose templates the level builder has checked and built without an error.
    mutable std::set<std::string> checked_;
};

} // namespace bottle
