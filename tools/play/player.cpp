/*
 * Plays in whole tasks: getting through the shell into a level, moving between views, setting
 * dials and solving puzzles. Each task finds its next tap from the present state, lets the Hand
 * make it and rests before looking again. Many tasks return right after their last tap, so the
 * caller must rest before relying on the result. level_ has to be set before openLevel is used
 * outside a level, which beginLevel, chooseLevel and leaveLevel do. Loops that could tap without
 * end stop at mostTaps.
 */
#include "tools/play/player.h"

#include <algorithm>

#include "puzzles/keyboard_word.h"
#include "puzzles/tiles.h"
#include "runtime/rules_lookup.h"
#include "runtime/state_keys.h"
#include "tools/play/failure.h"
#include "tools/play/routes.h"
#include "tools/play/solve.h"

namespace zandrel::play {
namespace {

// More than any dial has values, any route has steps, or the shell has pages or dialogs.
constexpr int mostTaps = 60;

}  // namespace

const Clip* dismissButton(const Game& game) {
    std::vector<Element*> dialogs = game.shellRoot().children();
    dialogs.push_back(game.advertOverlay());
    // Looks at the advert first, then at the shell's children from last to first. A missing advert
    // is harmless, as the cast below gives null for it.
    std::ranges::reverse(dialogs);
    for (const Element* element : dialogs) {
        const auto* dialog = dynamic_cast<const Clip*>(element);
        if (dialog == nullptr || !dialog->showing()) continue;
        // The first of these names that the dialog holds wins. A dialog with none of them is
        // passed over.
        for (const auto* name : {"close_btn", "continu", "acceptBtn", "closeBtn"}) {
            if (const Clip* button = dialog->find(name)) return button;
        }
    }
    return nullptr;
}

std::vector<const Step*> stepsOnShow(const Device& device, const PuzzleClip& clip) {
    std::vector<const Step*> steps;
    const Clip* art = clip.view == device.view() ? device.timeline().find(clip.name) : nullptr;
    if (art == nullptr) return steps;
    for (const FrameScript& script : clip.scripts) {
        // lastFrame stands for the clip's final frame: with 10 frames in all, a script for
        // lastFrame and one for frame 10 both match on frame 10.
        if (art->currentFrame() == (script.frame == lastFrame ? art->totalFrames() : script.frame)) {
            forEachStep(script.steps, [&](const Step& step) { steps.push_back(&step); });
        }
    }
    return steps;
}

void Player::tapAndRest(const std::string& path) {
    hand_.tap(path);
    hand_.rest();
}

// ---- Getting in and out

void Player::dismissDialogs() {
    for (int taps = 0; const Clip* button = dismissButton(device_.game()); ++taps) {
        // Taps a point rather than a path, because a search for a name such as closeBtn could find
        // the level's own button first.
        const std::optional<Point> point = device_.frontEnd().pointOn(*button);
        if (!point || taps == mostTaps) {
            throw Failure("expected " + button->name() + " to close " + button->parent()->name() +
                          ", found the dialog still open");
        }
        device_.frontEnd().tap(*point);
        hand_.rest();
    }
}

void Player::chooseLevel(int number) {
    level_ = number;
    hand_.rest();
    // Either button may be missing, and neither is pressed once the level selection is showing.
    // Dialogs are closed before each, since the previous tap may have opened one.
    for (const auto* button : {"LoaderBar._playbtn", "playbtn"}) {
        dismissDialogs();
        if (device_.game().shellRoot().currentLabel() != "App_Level_sel" && device_.find(button) != nullptr) {
            tapAndRest(button);
        }
    }

    const std::string button = "stagelevels.l" + std::to_string(level_);
    // Pages right until the level's button can be reached or the pages end, then left in the same
    // way. From page 2 of 3, a level on page 1 takes one tap right and two left. If it never
    // appears, the tap below throws.
    for (const auto* pager : {"Rbtn", "Lbtn"}) {
        for (int taps = 0; taps < mostTaps && !hand_.reaches(button) && hand_.reaches(pager); ++taps) {
            tapAndRest(pager);
        }
    }
    tapAndRest(button);
}

// Leaves the level on its own title screen.
void Player::openLevel() {
    hand_.rest();
    dismissDialogs();
    // A level that is already running is left in whatever view it shows.
    if (device_.inLevel()) return;
    chooseLevel(level_);
    if (device_.view() != "start") {
        throw Failure("expected level " + std::to_string(level_) +
                      " to open, found it not loaded: is its package baked?");
    }
}

void Player::beginLevel(int number) {
    level_ = number;
    device_.startAfresh(number);
    openLevel();
    hand_.tap("btnPlay");
}

void Player::enterLevel() {
    openLevel();
    // Continue is preferred, so a game in progress is not begun anew. In any other view nothing is
    // tapped.
    if (device_.view() == "start") hand_.tap(hand_.reaches("btnContinue") ? "btnContinue" : "btnPlay");
}

void Player::leaveLevel() {
    // Noted while the level still runs, because rules() throws afterwards and openLevel needs the
    // number to come back.
    level_ = device_.rules().number;
    for (const auto* wayOut : {"closeBtn", "downbtn"}) {
        // Home may be out of reach in a close view, so up to two steps back are taken, and none
        // once it can be reached.
        if (!hand_.reaches("Home_btn") && hand_.reaches(wayOut)) tapAndRest(wayOut);
    }
    hand_.tap(device_.view() == "cong" ? "Homebtn" : "Home_btn");
    if (device_.inLevel())
        throw OutOfReach("expected Home to leave the level, found it in " + device_.view());
}

void Player::resume() {
    leaveLevel();
    openLevel();
    // Without Continue the level has kept no progress, and this is reported instead of starting
    // over.
    if (!hand_.reaches("btnContinue")) throw Failure("expected Continue, found no game in progress");
    hand_.tap("btnContinue");
}

// ---- In a level

void Player::visit(const std::string& label) {
    const ViewDef* goal = findView(device_.rules(), label);
    if (goal == nullptr) throw Failure("expected a view " + label + ", found none in this level");
    const bool entersAfresh = goal->kind == ViewDef::Kind::closeUp;
    // A close-up is entered again even if it is on show already. For other views, being there is
    // enough.
    if (device_.view() == label && !entersAfresh) return;

    for (int taps = 0; taps < mostTaps; ++taps) {
        const std::optional<std::string> next = firstTapTowards(device_, label);
        if (!next) break;
        const Handle<Clip> used = device_.timeline().child(*next);
        const std::string from = device_.view();
        hand_.tap(*next);
        // The handle tells a dead hotspot from a slow one: a clip that is still there in an
        // unchanged view did nothing, while one that has gone shows that a change is under way.
        if (used && device_.view() == from) {
            throw OutOfReach("expected " + *next + " to lead out of " + from +
                             ", found that it does nothing");
        }
        // The tap aimed straight at the goal, so this returns without a rest and the view may
        // still be changing.
        if (*next == label || roomBehind(*next) == label || device_.view() == label) return;
        hand_.rest();
        if (device_.view() == label) return;
    }
    throw OutOfReach("expected a way to " + label + ", found none from " + device_.view());
}

void Player::turnDials(const std::string& lock, const std::vector<int>& values) {
    auto* art = dynamic_cast<Clip*>(device_.find(lock));
    if (art == nullptr)
        throw OutOfReach("expected " + lock + " in " + device_.view() + ", found no such clip");
    const Handle<Clip> clip = *art;
    const int shutFrame = art->currentFrame();
    // The lock counts as shut while it stays on the frame it had at the start. Once it moves on or
    // disappears, the remaining taps are skipped.
    const auto shut = [&] { return clip && clip->currentFrame() == shutFrame; };

    for (std::size_t index = 0; index < values.size(); ++index) {
        const std::string dial = numbered("q", static_cast<int>(index) + 1);
        const auto isSet = [&] {
            const Clip* face = clip->find(dial);
            return face != nullptr && face->currentFrame() == values[index];
        };
        // shut() must come first, since isSet reads through the handle and needs the clip to be
        // there. For the values 3 and 1, the first dial is tapped until it shows frame 3, then the
        // second until it shows frame 1.
        for (int taps = 0; shut() && !isSet(); ++taps) {
            if (taps == mostTaps) {
                throw OutOfReach("expected " + dial + " to turn to " + std::to_string(values[index]) +
                                 ", found that it never shows it");
            }
            hand_.tap(lock + "." + dial);
            if (shut()) hand_.rest();
        }
    }
}

void Player::tapInTurn(const std::string& clip, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        // Rests before each tap, not after it, so the effect of the last one is left to the
        // caller.
        hand_.rest();
        hand_.tap(clip + "." + part);
    }
}

void Player::solvePuzzle() {
    const LevelRules& rules = device_.rules();
    if (const SpecialPuzzle* special = findSpecialPuzzle(rules, device_.view())) {
        // solve() is given the rules and not the board on show, so the board is reset before its
        // taps are played.
        hand_.tap("reset_btn");
        tapInTurn(SpecialNames(special->view).board, solve(*special->machine));
        return;
    }
    for (const PuzzleClip& clip : rules.clips) {
        for (const Step* step : stepsOnShow(device_, clip)) {
            const auto* machine = std::get_if<ClipMachine>(&step->action);
            if (machine == nullptr) continue;
            if (puzzleIn<KeyboardWordPuzzle>(*machine->rules) != nullptr) {
                // Clears the keys typed earlier, which would otherwise stand in front of the word.
                tapInTurn(clip.name, {numbered("k", KeyboardWordPuzzle::clearKey)});
            }
            tapInTurn(clip.name, solve(*machine->rules));
            // Only the first machine on show is solved. A view with another one needs a further
            // call.
            return;
        }
    }
    throw OutOfReach("expected a puzzle to solve, found none in " + device_.view());
}

}  // namespace zandrel::play
