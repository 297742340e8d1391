/*
 * Plays a timeline of tweens and callbacks as if it were one tween. The Sequence methods find the
 * SequenceTween by id, check a new child with Adoptable, set its parent so the manager stops
 * stepping it, then add an entry and extend the length. During play, Apply turns a position into a
 * timeline time: forward passes go through Drive, which can run callbacks, and yoyo returns go
 * through SeekChildren, which writes values alone. Children stay owned by TweenManager and are
 * reached by id.
 */
#include "engine/anim/Sequence.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine {

namespace {
// Lets an entry start when rounding leaves the clock a hair short: at time 0.4999995 an entry at
// 0.5 is reached.
constexpr double SEQUENCE_TIME_EPSILON = 1e-6;

// The tween a Sequence handle stands for. Invariant: entries are sorted by start time, and entries with
// equal start times keep the order they were added in.
class SequenceTween final : public Tween {
public:
    struct Entry {
        double start = 0;
        std::uint64_t tween = 0;        // a nested tween, or 0 for a callback
        std::function<void()> callback; // when tween is 0
        bool fired = false;             // the callback ran in the current pass
    };

    SequenceTween() { ease = EEase::Linear; }

    double LegDuration() const override { return length_; }

    void Add(Entry entry) {
        // Finds the first entry with a later start, so a tie goes last: adding 0.5 to starts 0,
        // 0.5, 1 inserts before the 1.
        auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                                   [](double start, const Entry& e) { return start < e.start; });
        lastStart_ = entry.start;
        entries_.insert(at, std::move(entry));
    }
    // Never shortens: joining a 0.4 s tween to a 1 s one leaves the length at 1.
    void Extend(double end) { length_ = std::max(length_, end); }
    void Shift(double seconds) {
        for (auto& e : entries_) {
            e.start += seconds;
        }
        length_ += seconds;
        lastStart_ += seconds;
    }
    double length() const { return length_; }
    double lastStart() const { return lastStart_; }

    void CollectChildren(std::vector<std::uint64_t>& out) const override {
        for (const auto& e : entries_) {
            if (e.tween != 0) {
                out.push_back(e.tween);
            }
        }
    }
    // A nested sequence seeks its children rather than playing up to t, so a parent rewinding it puts
    // every value back.
    void Seek(double t) override {
        if (!captured || killed) {
            return;
        }
        const TweenPosition at = Locate(std::max(t - delay, 0.0));
        SeekChildren(length_ > 0 ? EasedFraction(at) * length_ : 0.0);
    }
    void ResetProgress() override {
        Tween::ResetProgress();
        pass_ = -1;
        backward_ = false;
        ResetChildren();
    }

protected:
    void Apply(const TweenPosition& at, bool callbacks) override {
        // The sequence's ease bends the whole timeline. A zero-length one stays at time 0, where
        // its entries are still reached.
        const double time = length_ > 0 ? EasedFraction(at) * length_ : 0.0;
        // With length 1 and three Restart loops, a step from 0.9 to 1.2 drives the old pass to 1,
        // rewinds, then drives the new one to 0.2. A backward pass is not finished this way, since
        // it runs no callbacks and Rewind writes the start values.
        if (at.loop != pass_) {
            if (pass_ >= 0 && !backward_) {
                Drive(length_, callbacks); // finish the pass being left, so none of its entries is skipped
                if (killed) {
                    return;
                }
            }
            pass_ = at.loop;
            backward_ = at.backward;
            if (!backward_) {
                Rewind();
                ResetChildren();
            }
        }
        if (backward_) {
            SeekChildren(time);
        } else {
            Drive(time, callbacks);
        }
    }

private:
    // Plays every entry forward up to `time`, in timeline order.
    void Drive(double time, bool callbacks) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (time + SEQUENCE_TIME_EPSILON < e.start) {
                break; // sorted: nothing later is reached either
            }
            if (e.tween == 0) {
                if (!e.fired) {
                    e.fired = true;
                    if (callbacks && e.callback) {
                        auto fn = e.callback; // the callback may add entries
                        fn();
                        if (killed) {
                            return;
                        }
                    }
                }
                continue;
            }
            Tween* child = TweenManager::Lookup(e.tween);
            if (child == nullptr || child->killed) {
                continue;
            }
            if (child->TargetDead()) {
                child->killed = true;
                continue;
            }
            // The child's clock starts at its entry: at time 0.8 a child placed at 0.5 is moved to
            // 0.3, its own delay included.
            child->GoTo(time - e.start, callbacks);
            if (killed) {
                return;
            }
        }
    }
    // Writes every nested value at `time` without callbacks, latest entries first (a yoyo return).
    void SeekChildren(double time) {
        // Reverse order matters when two tweens drive the same value: at time 0 the earliest one
        // writes last, so its start value remains.
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            // Lookup still finds a completed child, which a rewind must write back; Find would
            // hide it. Callback entries have id 0, which yields null.
            Tween* child = TweenManager::Lookup(it->tween);
            if (child != nullptr && !child->killed && !child->TargetDead()) {
                child->Seek(std::max(time - it->start, 0.0));
            }
        }
    }
    // Puts every value that was written back at its start, so a new pass begins where the first did.
    void Rewind() { SeekChildren(0.0); }
    void ResetChildren() {
        for (auto& e : entries_) {
            e.fired = false;
            if (e.tween == 0) {
                continue;
            }
            if (Tween* child = TweenManager::Lookup(e.tween); child != nullptr && !child->killed) {
                // Keeps the captured start value; a nested sequence resets its own children in
                // turn.
                child->ResetProgress();
            }
        }
    }
    std::vector<Entry> entries_;
    double length_ = 0;
    double lastStart_ = 0;
    // The pass being played; -1 before the first Apply and after a reset, which forces the
    // new-pass branch.
    int pass_ = -1;
    bool backward_ = false;
};

SequenceTween* AsSequence(std::uint64_t id) {
    // Null for an ended tween or one that is not a sequence, which turns the building methods into
    // no-ops.
    return dynamic_cast<SequenceTween*>(TweenManager::Find(id));
}

// Checks that `child` may join the sequence `parent`, logging why not.
Tween* Adoptable(const char* operation, std::uint64_t parent, TweenHandle child) {
    Tween* t = TweenManager::Find(child.Id());
    if (t == nullptr) {
        Log::Warning("Sequence.{}: the tween has already ended; nothing was added", operation);
        return nullptr;
    }
    if (t->parent != 0 || t->started) {
        Log::Error(
            "Sequence.{}: tween {} has started or belongs to a sequence already; add fresh tweens only",
            operation, t->id);
        return nullptr;
    }
    // Climbs from the parent to the outermost sequence. With B inside A, adding A to B visits B,
    // then A, and is refused; such a cycle would make GoTo recurse without end.
    for (Tween* up = TweenManager::Find(parent); up != nullptr; up = TweenManager::Lookup(up->parent)) {
        if (up->id == t->id) {
            Log::Error("Sequence.{}: tween {} contains this sequence; a sequence cannot hold itself",
                       operation, t->id);
            return nullptr;
        }
    }
    // An endless child has an infinite FullDuration, which would make the sequence's length
    // infinite too.
    if (t->loops < 0) {
        Log::Warning("Sequence.{}: tween {} loops for ever, which a sequence cannot end; it plays once",
                     operation, t->id);
        t->loops = 1;
    }
    return t;
}
} // namespace

Sequence Sequence::Create() {
    return Sequence(TweenManager::Add(std::make_unique<SequenceTween>()));
}

Sequence& Sequence::Append(TweenHandle tween) {
    if (SequenceTween* s = AsSequence(id_)) {
        if (Tween* t = Adoptable("Append", id_, tween)) {
            // The old end is the start: a child with delay 0.2 and two 0.5 s legs, appended at 1,
            // moves the end to 2.2.
            const double start = s->length();
            t->parent = id_;
            s->Add({start, t->id, {}, false});
            s->Extend(start + t->FullDuration());
        }
    }
    return *this;
}

Sequence& Sequence::Join(TweenHandle tween) {
    if (SequenceTween* s = AsSequence(id_)) {
        if (Tween* t = Adoptable("Join", id_, tween)) {
            const double start = s->lastStart();
            t->parent = id_;
            s->Add({start, t->id, {}, false});
            s->Extend(start + t->FullDuration());
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, TweenHandle tween) {
    if (SequenceTween* s = AsSequence(id_)) {
        if (Tween* t = Adoptable("Insert", id_, tween)) {
            const double start = std::max(atSeconds, 0.0f);
            t->parent = id_;
            s->Add({start, t->id, {}, false});
            s->Extend(start + t->FullDuration());
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceTween* s = AsSequence(id_)) {
        s->Extend(s->length() + std::max(seconds, 0.0f));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceTween* s = AsSequence(id_)) {
        s->Shift(std::max(seconds, 0.0f));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (SequenceTween* s = AsSequence(id_)) {
        // Leaves the length as it is, so a tween appended next shares this start time and runs
        // after fn.
        s->Add({s->length(), 0, std::move(fn), false});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (SequenceTween* s = AsSequence(id_)) {
        const double start = std::max(atSeconds, 0.0f);
        s->Add({start, 0, std::move(fn), false});
        // A callback past the end lengthens the timeline; otherwise the clock would stop before
        // reaching it.
        s->Extend(start);
    }
    return *this;
}

float Sequence::Duration() const {
    const SequenceTween* s = AsSequence(id_);
    return s != nullptr ? static_cast<float>(s->length()) : 0.0f;
}

} // namespace engine
