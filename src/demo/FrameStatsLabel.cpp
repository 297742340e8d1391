/*
 * Counts down in unscaled time, so the label keeps refreshing when game time is slowed or paused.
 */
#include "demo/FrameStatsLabel.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace demo {

void FrameStatsLabel::Update() {
    untilRefresh_ -= engine::Time::unscaledDeltaTime();
    engine::Text* text = label.Get();
    // The countdown goes on without a label, so one assigned late is filled on the next update
    // once the interval has passed.
    if (untilRefresh_ > 0.0f || text == nullptr) {
        return;
    }
    untilRefresh_ = interval;
    const engine::FrameStats& stats = engine::Renderer::LastFrameStats();
    text->SetText(fmt::format("绘制 Draw calls {} · 三角形 Triangles {}", stats.drawCalls, stats.triangles));
}

} // namespace demo
