#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {

namespace {
// Transitions taken in one update at most: a controller whose transitions chase each other stops here.
constexpr int MAX_TRANSITIONS_PER_UPDATE = 8;

std::vector<ObjectId>& RegisteredAnimators() {
    static std::vector<ObjectId> animators;
    return animators;
}

// Game time and real time as the latest Animation pass saw them: what a resting animator's time counts by,
// so that woken between passes it has the time the passes would have given it, and the next pass adds its
// frame as it would have.
struct PassClock {
    double scaled = 0;
    double unscaled = 0;
};
PassClock& LastPass() {
    static PassClock clock;
    return clock;
}

PropertyValue Sample(const AnimationTrack& track, float t) {
    const auto& keys = track.keys;
    // Written so that a NaN time (a clip time that overflowed) takes the first key: the search below
    // needs a t strictly between the first and the last key's times.
    if (!(t > keys.front().time)) {
        return keys.front().value;
    }
    if (!(t < keys.back().time)) {
        return keys.back().value;
    }
    // The last key at or before t.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const AnimationKey& k) { return time < k.time; });
    const AnimationKey& a = *(next - 1);
    if (track.step) {
        return a.value;
    }
    const AnimationKey& b = *next;
    const float span = b.time - a.time;
    const float f = span > 0 ? (t - a.time) / span : 1.0f;
    PropertyValue v;
    v.number = a.value.number + (b.value.number - a.value.number) * f;
    return v;
}
} // namespace

Animator::~Animator() = default;

bool Animator::SetController(const std::string& resourcePath) {
    std::string error;
    auto controller = AnimatorController::Load(resourcePath, &error);
    if (!controller) {
        Log::Error("Animator on '{}': {}; the animator does nothing", gameObject().name(), error);
        SetController(std::shared_ptr<const AnimatorController>());
        return false;
    }
    SetController(std::move(controller));
    return true;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    Wake();
    controller_ = std::move(controller);
    warned_.clear();
    ResetState();
}

void Animator::ResetState() {
    values_.clear();
    if (controller_) {
        for (const auto& p : controller_->parameters()) {
            values_.push_back(p.type == EAnimatorParameterType::Trigger ? 0 : p.defaultValue);
        }
    }
    state_ = -1;
    time_ = 0;
    bindings_.clear();
}

std::string Animator::Where() const {
    const std::string source = controller_ ? " (" + controller_->source() + ")" : "";
    return "Animator on '" + gameObject().name() + "'" + source;
}

int Animator::Parameter(std::string_view name, const char* operation) const {
    if (!controller_) {
        return -1; // an animator without a controller ignores its parameters
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        const std::string key = std::string(operation) + ":" + std::string(name);
        if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
            warned_.push_back(key);
            Log::Warning(
                "{}: {}(\"{}\"): the controller has no such parameter; declare it under \"parameters\" "
                "in the controller file, or check the name's spelling",
                Where(), operation, name);
        }
    }
    return index;
}

void Animator::Play(std::string_view state) {
    if (!controller_) {
        return;
    }
    const int index = controller_->FindState(state);
    if (index < 0) {
        Log::Warning("{}: Play(\"{}\"): the controller has no such state; declare it under \"states\" in the "
                     "controller file, or check the name's spelling",
                     Where(), state);
        return;
    }
    Enter(index);
}

void Animator::SetValue(int index, int value) {
    int& slot = values_[static_cast<std::size_t>(index)];
    if (slot != value) {
        Wake(); // a condition may hold now
        slot = value;
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (const int i = Parameter(name, "SetTrigger"); i >= 0) {
        SetValue(i, 1);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Parameter(name, "ResetTrigger"); i >= 0) {
        SetValue(i, 0);
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Parameter(name, "SetInteger"); i >= 0) {
        SetValue(i, value);
    }
}

int Animator::GetInteger(std::string_view name) const {
    const int i = controller_ ? controller_->FindParameter(name) : -1;
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Parameter(name, "SetBool"); i >= 0) {
        SetValue(i, value ? 1 : 0);
    }
}

bool Animator::GetBool(std::string_view name) const {
    return GetInteger(name) != 0;
}

std::string_view Animator::currentState() const {
    if (!controller_) {
        return {};
    }
    const int s = state_ >= 0 ? state_ : controller_->entryState();
    return controller_->states()[static_cast<std::size_t>(s)].name;
}

double Animator::Clock() const {
    return unscaledTime ? LastPass().unscaled : LastPass().scaled;
}

float Animator::stateTime() const {
    if (!resting_ || !controller_ || state_ < 0) {
        return time_;
    }
    const float rate = controller_->states()[static_cast<std::size_t>(state_)].speed * speed;
    return time_ + static_cast<float>(std::max(0.0, Clock() - restClock_)) * rate;
}

float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) {
        return 0.0f;
    }
    const float duration = controller_->states()[static_cast<std::size_t>(state_)].clip.duration;
    const float time = stateTime();
    if (duration <= 0) {
        return time > 0 ? 1.0f : 0.0f;
    }
    return time / duration;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const int v = values_[static_cast<std::size_t>(c.parameter)];
    switch (c.mode) {
    case EConditionMode::If:
        return v != 0;
    case EConditionMode::IfNot:
        return v == 0;
    case EConditionMode::Equals:
        return v == c.value;
    case EConditionMode::NotEqual:
        return v != c.value;
    case EConditionMode::Greater:
        return v > c.value;
    case EConditionMode::Less:
        return v < c.value;
    }
    return false;
}

int Animator::PickTransition() const {
    const auto& transitions = controller_->transitions();
    // Any-state transitions take precedence, then the current state's, each in file order.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorTransition& t = transitions[i];
            if (pass == 0 ? t.from != -1 : t.from != state_) {
                continue;
            }
            if (t.from == -1 && t.to == state_ && !t.canTransitionToSelf) {
                continue;
            }
            if (t.exitTime && normalizedTime() + 1e-6f < *t.exitTime) {
                continue;
            }
            if (std::all_of(t.conditions.begin(), t.conditions.end(), [this](auto& c) { return Holds(c); })) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

bool Animator::CanRest() const {
    if (!controller_) {
        return true;
    }
    if (!posed_ || controller_->states()[static_cast<std::size_t>(state_)].speed * speed < 0) {
        return false; // still playing, or running back from the end
    }
    // Nothing due at the time reached (the next update would take it), and no transition that waits for an
    // exit time still ahead: past it, only parameters decide.
    if (PickTransition() >= 0) {
        return false;
    }
    const float now = normalizedTime();
    return std::none_of(controller_->transitions().begin(), controller_->transitions().end(),
                        [&](const AnimatorTransition& t) {
                            return (t.from == -1 || t.from == state_) && t.exitTime &&
                                   now + 1e-6f < *t.exitTime;
                        });
}

void Animator::Rest() {
    resting_ = true;
    restClock_ = Clock();
}

void Animator::Wake() {
    if (!resting_) {
        return;
    }
    time_ = stateTime();
    resting_ = false;
    if (!listed_ && isActiveAndEnabled()) {
        listed_ = true;
        RegisteredAnimators().push_back(GetInstanceId());
    }
}

void Animator::Enter(int state) {
    Wake();
    state_ = state;
    time_ = 0;
    posed_ = false;
    Bind();
}

void Animator::Bind() {
    bindings_.clear();
    const AnimatorState& state = controller_->states()[static_cast<std::size_t>(state_)];
    for (const AnimationTrack& track : state.clip.tracks) {
        Binding b;
        Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
        const PropertyRegistry::Property* property = PropertyRegistry::Find(track.property);
        std::string problem;
        if (target == nullptr) {
            problem = "no child at this path";
        } else if (property == nullptr) {
            problem = "no property of this name is registered";
        } else if (property->kind != track.kind) {
            problem = "the property is a " + std::string(PropertyRegistry::KindName(property->kind)) +
                      " but the keys are " + std::string(PropertyRegistry::KindName(track.kind)) + " values";
        } else {
            b.object = target->gameObject().GetInstanceId();
            b.property = property;
        }
        if (!problem.empty()) {
            const std::string key = state.name + "/" + track.path + "." + track.property;
            if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
                warned_.push_back(key);
                Log::Error("{}: state '{}' track '{}' property '{}': {}; the track is skipped", Where(),
                           state.name, track.path, track.property, problem);
            }
        }
        bindings_.push_back(b);
    }
}

void Animator::ApplyPose() {
    const AnimatorState& state = controller_->states()[static_cast<std::size_t>(state_)];
    const AnimationClip& clip = state.clip;
    float t = time_;
    if (clip.loop && clip.duration > 0) {
        t = std::fmod(time_, clip.duration);
    } else {
        t = std::min(time_, clip.duration);
    }
    for (std::size_t i = 0; i < clip.tracks.size() && i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        if (b.property == nullptr) {
            continue;
        }
        auto* target = static_cast<GameObject*>(Object::Resolve(b.object));
        if (target == nullptr) {
            continue;
        }
        b.property->set(*target, Sample(clip.tracks[i], t));
        if (!controller_ || bindings_.empty()) {
            return; // a setter swapped or reset this animator
        }
    }
}

void Animator::Update(float dt) {
    Wake();
    if (!controller_) {
        return;
    }
    auto keep = controller_; // a setter may replace the controller while the pose is written
    if (state_ < 0) {
        Enter(controller_->entryState());
    }
    bool settled = true; // no transition left to take
    for (int hop = 0;; ++hop) {
        const int t = PickTransition();
        if (t < 0) {
            break;
        }
        if (hop == MAX_TRANSITIONS_PER_UPDATE) {
            settled = false;
            Log::Warning(
                "{}: more than {} transitions in one update; the controller's transitions form a loop",
                Where(), MAX_TRANSITIONS_PER_UPDATE);
            break;
        }
        const AnimatorTransition& tr = controller_->transitions()[static_cast<std::size_t>(t)];
        for (const AnimatorCondition& c : tr.conditions) {
            if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type ==
                EAnimatorParameterType::Trigger) {
                values_[static_cast<std::size_t>(c.parameter)] = 0;
            }
        }
        Enter(tr.to);
    }
    const AnimatorState& state = controller_->states()[static_cast<std::size_t>(state_)];
    time_ += dt * state.speed * speed;
    // A clip that has played to its end has written its last pose; from then on the properties are the
    // code's (a shrink, a move), and hundreds of resting animators cost nothing per frame.
    const bool ended = !state.clip.loop && time_ >= state.clip.duration;
    if (ended && posed_) {
        if (settled && CanRest()) {
            Rest();
        }
        return;
    }
    ApplyPose();
    posed_ = ended;
}

void Animator::OnEnable() {
    PlayerLoop::AddSystem(EPlayerLoopPhase::Animation, "Animators", [] { UpdateAll(); });
    resting_ = false;
    if (!listed_) {
        listed_ = true;
        RegisteredAnimators().push_back(GetInstanceId());
    }
}

void Animator::OnDisable() {
    std::erase(RegisteredAnimators(), GetInstanceId());
    listed_ = false;
    resting_ = false;
    ResetState();
}

void Animator::UpdateAll() {
    LastPass() = {Time::time(), Time::unscaledTime()};
    // A copy: animators enabled by a track (an "active" key) join next frame. Kept between frames, so a
    // frame allocates nothing once the list has reached its size.
    static std::vector<ObjectId> ids;
    ids = RegisteredAnimators();
    for (ObjectId id : ids) {
        auto* animator = static_cast<Animator*>(Object::Resolve(id));
        if (animator == nullptr || !animator->isActiveAndEnabled()) {
            continue;
        }
        try {
            animator->Update(animator->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        } catch (const std::exception& e) {
            Log::Error("{}: a property setter threw: {}", animator->Where(), e.what());
        }
    }
    // Freed animators and those that came to rest leave the list (a resting one woken during the pass stays).
    std::erase_if(RegisteredAnimators(), [](ObjectId id) {
        auto* animator = static_cast<Animator*>(Object::Resolve(id));
        if (animator == nullptr) {
            return true;
        }
        if (animator->resting_) {
            animator->listed_ = false;
            return true;
        }
        return false;
    });
}

} // namespace engine
