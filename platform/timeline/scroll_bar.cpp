/*
 * Translates between a thumb's position and a fraction from 0 to 1. travel() measures the free way
 * afresh from the art, setFraction() places the thumb on it, and follow() reads the fraction back
 * during a drag. Art that has gone is noticed through the handles.
 */
#include "platform/timeline/scroll_bar.h"

#include <algorithm>

namespace zandrel {
namespace {

constexpr std::string_view handlerName = "scrollBar";

}  // namespace

ScrollBar::ScrollBar(Stage& /*stage*/, Clip& art, std::function<void(double)> onScroll)
    : art_(art), track_(art.child("track")), thumb_(art.child("thumb")), onScroll_(std::move(onScroll)) {
    art.on(Pointer::press, handlerName, [this](const PointerEvent& event) { grab(event); });
    thumb_->setButtonMode(true);
    setFraction(0);
}

// Both the press handler and the drag callback refer to this object, so they must go before it
// does.
ScrollBar::~ScrollBar() {
    if (art_) art_->off(Pointer::press, handlerName);
    if (thumb_) thumb_->stopDrag();
}

void ScrollBar::setFraction(double fraction) {
    fraction_ = std::clamp(fraction, 0.0, 1.0);
    if (!thumb_ || !track_) return;
    const Rect way = travel();
    thumb_->moveTo({way.x, way.y + way.height * fraction_});
}

// The thumb's positions: a line from where its top meets the track's to where their bottoms meet.
Rect ScrollBar::travel() const {
    const auto inHolder = [&](double y) { return thumb_->fromStageToHolder({0, y}).y; };
    const Rect track = track_->stageBounds();
    const Rect thumb = thumb_->stageBounds();
    // With the track from 100 to 300 and the thumb from 150 to 190 in an unscaled holder, up is 50
    // and down 110: positions run from 100 over a height of 160.
    const double up = inHolder(thumb.y) - inHolder(track.y);
    const double down = inHolder(track.bottom()) - inHolder(thumb.bottom());
    return {thumb_->position().x, thumb_->position().y - up, 0, std::max(up + down, 0.0)};
}

void ScrollBar::grab(const PointerEvent& event) {
    if (!thumb_ || !track_) return;
    const Rect way = travel();
    if (way.height <= 0) return;
    const Rect thumb = thumb_->stageBounds();
    if (event.at.y < thumb.y || event.at.y >= thumb.bottom()) {
        // The thumb's centre is brought to the pointer. On a way of 160, a press 80 below the
        // centre adds 0.5.
        const Point jump = thumb_->fromStageToHolder(event.at) - thumb_->fromStageToHolder(thumb.centre());
        setFraction(fraction_ + jump.y / way.height);
        onScroll_(fraction_);
    }
    // Tested again because onScroll_ may have removed the art.
    if (thumb_) thumb_->startDrag(way, [this] { follow(); });
}

void ScrollBar::follow() {
    if (!track_) return;
    const Rect way = travel();
    fraction_ = std::clamp((thumb_->position().y - way.y) / way.height, 0.0, 1.0);
    onScroll_(fraction_);
}

}  // namespace zandrel
