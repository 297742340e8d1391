/*
 * Opens a label's own text as a web address when the label is clicked, after checking its scheme
 * and characters.
 */
#include "bottle/ui/TextUrl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace bottle {

namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char expected, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == expected;
           });
}
} // namespace

bool TextUrl::IsWebAddress(std::string_view text) {
    // One space or control character anywhere, such as a trailing line break, rejects the whole
    // text.
    const bool control = std::any_of(text.begin(), text.end(), [](char c) {
        return std::iscntrl(static_cast<unsigned char>(c)) != 0 || c == ' ';
    });
    return !control && (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://"));
}

void TextUrl::OnPointerClick(const engine::PointerEventData&) {
    const auto* label = gameObject().GetComponent<engine::Text>();
    if (label == nullptr) {
        return;
    }
    const std::string& address = label->text();
    if (!IsWebAddress(address)) {
        engine::Log::Warning("[TextUrl] not a web address, not opened: {}", address);
        return;
    }
    engine::Application::OpenURL(address);
}

} // namespace bottle
