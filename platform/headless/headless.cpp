/*
 * Drives a stage without a window. Taps and swipes are noted with their game time and passed on as
 * pointer events, and time moves only while wait or settle advances it. Both alternate between
 * answering the network and jumping to the stage's next piece of work. pointOn searches for a
 * place where a tap reaches a clip, and screen paints the stage on request.
 */
#include "platform/headless/headless.h"

#include <cmath>

namespace zandrel {

using std::chrono::milliseconds;

Headless::Headless(const std::filesystem::path& storageFolder, NetworkLimits limits)
    : network_(limits), storage_(storageFolder) {}

void Headless::tap(Point at) {
    gestures_.push_back({stage_.now(), at});
    stage_.press(at);
    stage_.release(at);
}

void Headless::swipe(Point from, Point to) {
    gestures_.push_back({stage_.now(), from, to});
    stage_.press(from);
    // One move halfway stands for the whole path: from (100, 200) to (300, 200) the stage sees a
    // move at (200, 200).
    stage_.move((from + to) * 0.5);
    stage_.release(to);
}

void Headless::send(Application& application, LifecycleEvent event) {
    stage_.run([&] { application.onLifecycle(event); });
}

void Headless::answerRequests() {
    // Gives the stage a run even when the network is idle. The limit of settle is game time, so it
    // does not cover the real time spent polling here.
    stage_.run([] {});
    while (network_.busy()) stage_.run([&] { network_.poll(milliseconds(50)); });
}

void Headless::wait(milliseconds time) {
    const milliseconds end = stage_.now() + time;
    // The answering step also follows the last advance, so requests started by it are dealt with
    // before this returns.
    for (answerRequests(); stage_.now() < end; answerRequests()) {
        const milliseconds left = end - stage_.now();
        // Never steps past the end: with 100 ms left and work due in 30, it advances 30; with no
        // work due, it takes all that is left at once.
        stage_.advance(std::min(stage_.timeToNextWork().value_or(left), left));
    }
}

bool Headless::settle(milliseconds limit) {
    const milliseconds end = stage_.now() + limit;
    // Rest is tested before the limit, so a stage that comes to rest exactly at the limit counts
    // as settled.
    for (answerRequests(); !stage_.atRest(); answerRequests()) {
        const milliseconds left = end - stage_.now();
        if (left <= milliseconds(0)) return false;
        stage_.advance(std::min(stage_.timeToNextWork().value_or(left), left));
    }
    return true;
}

std::optional<Point> Headless::pointOn(const Clip& clip) const {
    const Rect box = clip.stageBounds().intersection(stageBounds);
    if (box.empty() || !clip.showing()) return std::nullopt;

    // A part that listens for itself would act on the tap, so it is the last resort.
    const auto listenerBetween = [&](const Clip* target) {
        // The clip's own listeners do not count. The walk up is sure to meet the clip, because the
        // caller has checked that the target is within it.
        for (; target != &clip; target = target->parent()) {
            if (target->handles(Pointer::click) || target->handles(Pointer::press)) return true;
        }
        return false;
    };
    std::optional<Point> lastResort;
    constexpr int rings = 12;  // of a grid over the box, searched from the centre outwards
    for (int ring = 0; ring <= rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The first and last row of a ring are walked in full, those between only at both
            // ends, so no point is tried twice. Ring 0 has to take the step of 1, as 2 * ring
            // would be 0 and never end.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                // Steps are 1/25 of the box, so the outermost point lies 12/25 of a side from the
                // centre, still inside the edge.
                const Point at =
                    box.centre() + Point{column * box.width, row * box.height} * (1.0 / (2 * rings + 1));
                const Clip* target = stage_.targetAt(at);
                if (target == nullptr || !target->isWithin(clip)) continue;
                if (!listenerBetween(target)) return at;
                if (!lastResort) lastResort = at;
            }
        }
    }
    return lastResort;
}

const Image& Headless::screen(double scale) {
    painter_.paint(stage_, static_cast<int>(std::lround(stageBounds.width * scale)),
                   static_cast<int>(std::lround(stageBounds.height * scale)));
    return painter_.image();
}

}  // namespace zandrel
