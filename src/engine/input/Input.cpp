/*
 * Turns injected key and pointer events into flags that the getters read for one frame. The Inject
 * calls append to a queue and leave the visible state alone; BeginFrame runs the sources, drops
 * the old edges and then feeds the queue to Apply until it is empty or an event must wait. All of
 * this works on one static InputState with no locking, so producers and readers have to share a
 * thread. A getter called before the next BeginFrame doesn't see what was just injected.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"

#include <deque>
#include <unordered_map>

namespace engine {

namespace {

// The key table: the names game code and scripts use. "Escape" and "Back" both count as back.
std::vector<std::string> MakeKeyNames() {
    // A name's position here becomes its key number: Space is 0, A is 34, Alpha0 is 60 and F1 is
    // 70. Escape and Back must stay in the list, because InputState looks both up with at(), which
    // throws when a name is missing.
    std::vector<std::string> names = {
        "Space",     "Return",      "Escape",       "Back",       "Backspace",   "Tab",          "Delete",
        "Insert",    "Home",        "End",          "PageUp",     "PageDown",    "UpArrow",      "DownArrow",
        "LeftArrow", "RightArrow",  "LeftShift",    "RightShift", "LeftControl", "RightControl", "LeftAlt",
        "RightAlt",  "Minus",       "Equals",       "Comma",      "Period",      "Slash",        "Semicolon",
        "Quote",     "LeftBracket", "RightBracket", "Backslash",  "BackQuote",   "Menu"};
    for (char c = 'A'; c <= 'Z'; ++c) {
        names.emplace_back(1, c);
    }
    for (char c = '0'; c <= '9'; ++c) {
        names.push_back(std::string("Alpha") + c);
    }
    for (int f = 1; f <= 12; ++f) {
        names.push_back(fmt::format("F{}", f));
    }
    return names;
}

enum class EInputEvent { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp };

// The key is an index into InputState::keys and stays -1 for pointer events; position has meaning
// for pointer events alone.
struct QueuedEvent {
    EInputEvent kind;
    int key = -1;
    glm::vec2 position{0.0f};
};

struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
};

/// Hashes key names as views, so a lookup by a literal builds no string (games ask every frame).
struct KeyNameHash {
    using is_transparent = void;
    // The standard makes a string and a view of the same characters hash alike, so a view finds
    // the stored string. The lookup also needs the transparent equal_to<> in the map type.
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using KeyNameIndex = std::unordered_map<std::string, int, KeyNameHash, std::equal_to<>>;

// Members initialize in declaration order, and index, keys, escape and back are built from the
// ones above them, so names has to stay first and index before escape and back.
struct InputState {
    std::vector<std::string> names = MakeKeyNames();
    KeyNameIndex index = [this] {
        KeyNameIndex m;
        for (std::size_t i = 0; i < names.size(); ++i) {
            m.emplace(names[i], static_cast<int>(i));
        }
        return m;
    }();
    std::vector<KeyState> keys = std::vector<KeyState>(names.size());
    int escape = index.at("Escape");
    int back = index.at("Back");

    std::vector<std::pair<std::string, std::function<void()>>> sources;
    std::deque<QueuedEvent> queue;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    bool keyEdges = false; // some key went down or up this frame (else every GetKeyDown / GetKeyUp is false)
};

InputState& InputStatics() {
    static InputState state;
    return state;
}

int KeyIndex(std::string_view key) {
    const auto& index = InputStatics().index;
    auto it = index.find(key);
    return it == index.end() ? -1 : it->second;
}

// The pointer stays good because keys gets its size once and is not resized afterwards; an unknown
// name gives null, which the getters report as false.
const KeyState* Key(std::string_view key) {
    const int i = KeyIndex(key);
    return i < 0 ? nullptr : &InputStatics().keys[static_cast<std::size_t>(i)];
}

void QueueKey(EInputEvent kind, std::string_view key) {
    const int i = KeyIndex(key);
    if (i < 0) {
        Log::Warning(
            "Input: unknown key '{}' ignored; key names are as in Input::KeyNames() (\"Space\", \"A\", "
            "\"Alpha1\", \"Escape\"), and case counts",
            key);
        return;
    }
    InputStatics().queue.push_back({kind, i, {}});
}

// Applies one event; false when it must wait for the next frame because its key or the pointer already
// changed in this one.
bool Apply(InputState& s, const QueuedEvent& e) {
    switch (e.kind) {
    case EInputEvent::KeyDown:
    case EInputEvent::KeyUp: {
        KeyState& k = s.keys[static_cast<std::size_t>(e.key)];
        // An edge already set this frame blocks any further event for this key, even a repeated
        // press, which is then dropped next frame because held already matches.
        if (k.down || k.up) {
            return false;
        }
        const bool press = e.kind == EInputEvent::KeyDown;
        if (k.held != press) { // a repeated press or a release of a key not held changes nothing
            k.held = press;
            (press ? k.down : k.up) = true;
            s.keyEdges = true;
        }
        return true;
    }
    case EInputEvent::PointerMove:
        // Moves have no edge to protect, so several can apply in one frame and the last position
        // wins.
        s.position = e.position;
        return true;
    case EInputEvent::PointerDown:
    case EInputEvent::PointerUp: {
        if (s.pointerDown || s.pointerUp) {
            return false;
        }
        const bool press = e.kind == EInputEvent::PointerDown;
        // The position is taken even when the press or release changes nothing.
        s.position = e.position;
        if (s.pointerHeld != press) {
            s.pointerHeld = press;
            (press ? s.pointerDown : s.pointerUp) = true;
        }
        return true;
    }
    }
    return true;
}

} // namespace

void Input::Install() {
    PlayerLoop::AddSystem(EPlayerLoopPhase::Input, "input", [] { BeginFrame(); });
}

// Held keys are dropped without an up edge, and a release that arrives later is ignored because
// the key no longer counts as held.
void Input::Reset() {
    auto& s = InputStatics();
    s.queue.clear();
    for (auto& k : s.keys) {
        k = {};
    }
    s.keyEdges = false;
    s.position = s.delta = glm::vec2(0.0f);
    s.pointerHeld = s.pointerDown = s.pointerUp = false;
}

void Input::BeginFrame() {
    auto& s = InputStatics();
    const auto sources = s.sources; // a copy: a source may add or remove sources
    // The loop walks the copy, so a source added here first runs next frame and one removed here
    // may still run in this one. A std::exception from one source is logged and the rest go on.
    for (const auto& [name, source] : sources) {
        try {
            source();
        } catch (const std::exception& e) {
            Log::Error("Input source '{}' threw: {}", name, e.what());
        }
    }
    // The edges are cleared after the sources have run, so a source still reads the previous
    // frame's edges. The flag spares the walk over the whole table in frames without a key change.
    if (s.keyEdges) {
        for (auto& k : s.keys) {
            k.down = k.up = false;
        }
        s.keyEdges = false;
    }
    s.pointerDown = s.pointerUp = false;
    const glm::vec2 start = s.position;
    // Stopping at the first blocked event keeps the order of injection, at the price of holding
    // back everything behind it. With A down, A up, B down queued, this frame applies A down, and
    // the next applies A up and B down together.
    while (!s.queue.empty() && Apply(s, s.queue.front())) {
        s.queue.pop_front();
    }
    // The delta spans all positions applied this frame: from (10, 10), moves to (14, 10) and (20,
    // 12) give (10, 2). It is zero when nothing moved the pointer.
    s.delta = s.position - start;
}

// Replacing a source keeps its place in the running order; a new name goes to the end.
void Input::SetSource(std::string name, std::function<void()> source) {
    auto& sources = InputStatics().sources;
    for (auto& [existing, fn] : sources) {
        if (existing == name) {
            fn = std::move(source);
            return;
        }
    }
    sources.emplace_back(std::move(name), std::move(source));
}

void Input::RemoveSource(const std::string& name) {
    std::erase_if(InputStatics().sources, [&](const auto& s) { return s.first == name; });
}

bool Input::GetKey(std::string_view key) {
    const KeyState* k = Key(key);
    return k != nullptr && k->held;
}
// Most frames no key changes: those answer without looking the name up (games ask every frame).
bool Input::GetKeyDown(std::string_view key) {
    if (!InputStatics().keyEdges) {
        return false;
    }
    const KeyState* k = Key(key);
    return k != nullptr && k->down;
}
bool Input::GetKeyUp(std::string_view key) {
    if (!InputStatics().keyEdges) {
        return false;
    }
    const KeyState* k = Key(key);
    return k != nullptr && k->up;
}
// The stored indices avoid a name lookup. Either key's edge counts, even while the other one is
// already held.
bool Input::GetBackDown() {
    const auto& s = InputStatics();
    return s.keys[static_cast<std::size_t>(s.escape)].down || s.keys[static_cast<std::size_t>(s.back)].down;
}
bool Input::GetBack() {
    const auto& s = InputStatics();
    return s.keys[static_cast<std::size_t>(s.escape)].held || s.keys[static_cast<std::size_t>(s.back)].held;
}

glm::vec2 Input::pointerPosition() {
    return InputStatics().position;
}
glm::vec2 Input::pointerDelta() {
    return InputStatics().delta;
}
bool Input::GetPointer() {
    return InputStatics().pointerHeld;
}
bool Input::GetPointerDown() {
    return InputStatics().pointerDown;
}
bool Input::GetPointerUp() {
    return InputStatics().pointerUp;
}
int Input::touchCount() {
    return InputStatics().pointerHeld ? 1 : 0;
}

void Input::InjectKeyDown(std::string_view key) {
    QueueKey(EInputEvent::KeyDown, key);
}
void Input::InjectKeyUp(std::string_view key) {
    QueueKey(EInputEvent::KeyUp, key);
}
void Input::InjectPointerDown(glm::vec2 position) {
    InputStatics().queue.push_back({EInputEvent::PointerDown, -1, position});
}
void Input::InjectPointerMove(glm::vec2 position) {
    InputStatics().queue.push_back({EInputEvent::PointerMove, -1, position});
}
void Input::InjectPointerUp(glm::vec2 position) {
    InputStatics().queue.push_back({EInputEvent::PointerUp, -1, position});
}

std::size_t Input::QueuedCount() {
    return InputStatics().queue.size();
}

bool Input::IsKnownKey(std::string_view key) {
    return KeyIndex(key) >= 0;
}
const std::vector<std::string>& Input::KeyNames() {
    return InputStatics().names;
}

} // namespace engine
