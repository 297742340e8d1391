/*
 * Keeps two static counter records: EndFrame copies the running one over the finished one, then
 * zeroes the running one.
 */
#include "engine/render/RenderStats.h"

namespace engine {

namespace {
FrameStats current;
FrameStats last;
} // namespace

FrameStats& RenderStats::Current() {
    return current;
}

const FrameStats& RenderStats::LastFrame() {
    return last;
}

void RenderStats::EndFrame() {
    last = current;
    current = FrameStats{};
}

void RenderStats::Reset() {
    current = FrameStats{};
}

} // namespace engine
