/*
 * Tiles keeps the clips, their home positions and the face numbers side by side. slide() only
 * animates the clips; shift() is what changes the faces, and callers that slide run it once the
 * time is up. The pointer handlers share one name, which lets a clip be re-armed or disarmed
 * without knowing its action. TurnButtons arms the numbered buttons and returns them to their
 * first frame after a press.
 */
#include "puzzles/tiles.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace zandrel {
namespace {

constexpr std::string_view handlerName = "machine";

}  // namespace

Faces inOrder(int count) {
    Faces faces(count);
    std::iota(faces.begin(), faces.end(), 1);
    return faces;
}

Neighbours allLinked(int count) {
    Neighbours neighbours(count, inOrder(count));
    for (int tile = 1; tile <= count; ++tile) std::erase(neighbours[tile - 1], tile);
    return neighbours;
}

Neighbours gridLinked(int columns, int rows) {
    Neighbours neighbours;
    for (int tile = 1; tile <= columns * rows; ++tile) {
        // The order is above, left, right, below, which matters to a caller that takes the last
        // match. On a 3 by 3 grid tile 4 gets 1, 5, 7: it starts a row, so it has no left
        // neighbour.
        auto& list = neighbours.emplace_back();
        if (tile > columns) list.push_back(tile - columns);
        if ((tile - 1) % columns != 0) list.push_back(tile - 1);
        if (tile % columns != 0) list.push_back(tile + 1);
        if (tile <= columns * (rows - 1)) list.push_back(tile + columns);
    }
    return neighbours;
}

bool lists(const Neighbours& neighbours, int tile, int other) {
    const auto& list = neighbours.at(tile - 1);
    return std::ranges::find(list, other) != list.end();
}

void armButton(Clip& button, std::function<void()> action, Pointer kind) {
    button.setButtonMode(true);
    // The old action goes first, so that one press does not run two.
    button.off(kind, handlerName);
    button.on(kind, handlerName, [action = std::move(action)](const PointerEvent&) { action(); });
}

void disarmButton(Clip& button, Pointer kind) {
    button.setButtonMode(false);
    button.off(kind, handlerName);
}

std::vector<Clip*> Tiles::of(Clip& board, std::size_t count) {
    std::vector<Clip*> clips;
    for (const int tile : inOrder(static_cast<int>(count)))
        clips.push_back(&board.child(numbered("i", tile)));
    return clips;
}

void Tiles::deal(const std::vector<Clip*>& clips, const Faces& faces) {
    faces_ = faces;
    places_.clear();
    for (Clip* tile : clips) {
        // places_ has not grown yet, so its size is this tile's index; too few faces make at()
        // throw.
        tile->gotoAndStop(faces.at(places_.size()));
        places_.push_back({*tile, tile->position()});
    }
    clearGlows();
}

void Tiles::onClick(const std::function<void(int)>& action) {
    int tile = 0;
    // Each handler holds its own copy of the number: the first clip gets 1, the next 2.
    for (const Place& place : places_) armButton(*place.clip, [action, tile = ++tile] { action(tile); });
}

void Tiles::disarm() {
    for (const Place& place : places_)
        if (place.clip) disarmButton(*place.clip);
}

void Tiles::glow(int tile, Glow glow) {
    if (Clip* shown = clip(tile)) shown->setGlow(glow);
}

void Tiles::clearGlows() {
    for (const Place& place : places_)
        if (place.clip) place.clip->setGlow(std::nullopt);
}

void Tiles::slide(const std::vector<int>& ring, std::chrono::milliseconds duration) {
    // Backwards, so that the first tile, which the player moved, travels on top.
    for (std::size_t i = ring.size(); i-- > 0;) {
        Clip& tile = *clip(ring[i]);
        const Point to = places_.at(ring[(i + 1) % ring.size()] - 1).home;
        tile.parent()->raiseChild(tile);
        slides_.push_back(timers_.tween(tile, {.duration = duration, .x = to.x, .y = to.y}));
    }
}

void Tiles::shift(const std::vector<int>& ring) {
    // Tweens still running would go on pulling the tiles away from the homes set below.
    for (const Timers::Id id : std::exchange(slides_, {})) timers_.cancel(id);
    // The ring must not be empty. With {1, 2, 3} showing 7, 8, 9, carried starts as 9; tile 1
    // takes it and hands on 7, tile 2 takes 7 and hands on 8, and tile 3 takes 8.
    int carried = face(ring.back());
    for (const int tile : ring) {
        std::swap(carried, faces_.at(tile - 1));
        // The face is already changed by now, so the board's data stays right even when the clip
        // is gone.
        if (Clip* shown = clip(tile)) {
            shown->moveTo(places_[tile - 1].home);
            shown->gotoAndStop(face(tile));
        }
    }
}

void Tiles::rescale(const std::vector<int>& tiles) {
    for (const int tile : tiles)
        if (Clip* shown = clip(tile))
            timers_.tween(*shown, {.duration = tileMoveTime, .scaleX = 1, .scaleY = 1});
}

void TurnButtons::arm(Clip& board, int count, const std::function<void(int)>& action) {
    buttons_.clear();
    for (int number = 1; number <= count; ++number) {
        Clip& button = board.child(numbered("n", number));
        buttons_.emplace_back(button);
        armButton(button, [this, action, number, &button] {
            host_.playsound("click");
            button.gotoAndPlay(2);
            // rest() returns all the buttons to frame 1, so no record of the pressed one is
            // needed.
            host_.timers().after(buttonPressTime, [this] { rest(); });
            action(number);
        });
    }
    rest();
}

void TurnButtons::disarm() {
    for (const auto& button : buttons_)
        if (button) disarmButton(*button);
}

void TurnButtons::rest() {
    for (const auto& button : buttons_)
        if (button) button->gotoAndStop(1);
}

}  // namespace zandrel
