/*
 * Looks up the Text on the same object once, in Awake, and writes the translation of the key into
 * it; an empty key leaves the Text as it was.
 */
#include "bottle/ui/LocalizedText.h"

#include "bottle/BottleStrings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace bottle {

void LocalizedText::Awake() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (text == nullptr) {
        engine::Log::Warning("[LocalizedText] {} has no Text; add one before LocalizedText",
                             gameObject().name());
        return;
    }
    if (!key.empty()) {
        text->SetText(BottleStrings::Tr(key));
    }
}

} // namespace bottle
