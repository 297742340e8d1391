#pragma once
// Object: the base of everything that lives in a scene (game objects and components).
// Every object owns a slot in one registry; a slot index plus a generation is the object's id,
// the way Box2D ids and Godot's ObjectDB work. An id stays valid only while the generation matches,
// and stops resolving the moment Destroy is requested, although the memory is freed at the end of the frame.
#include <cstdint>
#include <string>

namespace engine {

/// A generation-checked object id; the default value (index 0) means none.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(ObjectId a, ObjectId b) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// This object's id; valid from construction until the object is freed.
    ObjectId GetInstanceId() const { return id_; }

    /// True once Destroy was requested (or the object is being torn down); the object is then dead
    /// for every Ref and liveness check even though its memory lives until the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

    /// The live object with this id, or nullptr when it was destroyed or its slot was reused.
    static Object* Resolve(ObjectId id);

    /// Number of live registry slots (for tests and leak checks).
    static std::size_t LiveCount();
    /// Counts every object marked destroyed so far: a system that keeps many objects can skip its
    /// liveness checks while the count stands still.
    static std::uint64_t DestroyedCount();

protected:
    /// Marks the object dead for liveness checks. Called by Destroy; idempotent.
    void MarkDestroyed();
    friend class ObjectLifecycle;

private:
    ObjectId id_;
    // Mirrors the registry slot's flag, so the liveness checks of the hot loops read the object itself.
    bool destroyed_ = false;
};

/// True when the object is present and not destroyed: the test games use before touching a reference.
inline bool IsAlive(const Object* object) {
    return object != nullptr && !object->IsDestroyed();
}

} // namespace engine
