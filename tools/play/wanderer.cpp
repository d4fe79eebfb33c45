#include "tools/play/wanderer.h"

#include <algorithm>

#include "runtime/state_keys.h"
#include "tools/play/failure.h"
#include "tools/play/moves.h"

namespace zandrel::play {
namespace {

// Turns without progress after which the player stops being careless, and after which it gives up. Taking
// always the way out that was used longest ago, it has by then tried everything many times over.
constexpr int turnsUntilCareful = 250;
constexpr int turnsUntilStuck = 1500;
constexpr int mostCarelessTurns = 5000;
constexpr int mostTurns = 20'000;

void listClips(const Clip& holder, const std::string& prefix, std::vector<std::string>& paths) {
    for (const Element* child : holder.children()) {
        const auto* clip = dynamic_cast<const Clip*>(child);
        if (clip == nullptr || clip->name().empty() || !clip->visible()) continue;
        paths.push_back(prefix + clip->name());
        listClips(*clip, prefix + clip->name() + ".", paths);
    }
}

}  // namespace

Wanderer::Wanderer(const Folders& folders, unsigned seed) : device_(folders), random_(seed) {}

void Wanderer::run(const std::string& line) {
    // Play again, or a new start, would hide that the end has been reached.
    if (finished()) return;
    script_.push_back(line);
    runner_.runLine(line);
}

void Wanderer::play(int level) {
    run("level " + std::to_string(level));
    for (int turn = 0, fruitless = 0; !finished(); ++turn) {
        if (fruitless == turnsUntilStuck || turn == mostTurns) run("expect finished");
        takeTurn(fruitless < turnsUntilCareful && turn < mostCarelessTurns);
        getBackIntoPlay();
        fruitless = noteProgress() ? 0 : fruitless + 1;
    }
    runner_.runLine("expect playable");
}

void Wanderer::takeTurn(bool careless) {
    const std::string move = careless && chance(15) ? blunder() : nextMove(careless);
    if (!careless) {
        run("try " + move);
        return;
    }
    // Most turns only walk about; those that set something moving are the ones worth breaking into.
    run("hurry try " + move);
    if (chance(device_.frontEnd().stage().atRest() ? 1 : 15)) {
        run("hurry wait " + std::to_string(below(chance(50) ? 150 : 1500)));
        interrupt();
    }
    if (!device_.frontEnd().stage().atRest()) run("rest");
}

std::string Wanderer::nextMove(bool careless) {
    std::vector<std::string> moves = promisingMoves(device_);
    std::erase_if(moves, [&](const std::string& move) { return tried_.contains(move); });
    if (moves.empty() || (careless && chance(20))) return wayOut();

    const std::string& move = moves[below(moves.size())];
    tried_.insert(move);
    // Dials that were set before the clue was seen open nothing until one of them is turned again.
    if (Words words(move); words.skip("dials")) run("try tap " + words.word() + ".q1");
    return move;
}

std::string Wanderer::wayOut() {
    tried_.clear();
    std::vector<std::string> ways = waysOut(device_);
    if (ways.empty()) throw Failure("expected a way out of " + device_.view() + ", found none");
    for (std::size_t index = ways.size() - 1; index > 0; --index)
        std::swap(ways[index], ways[below(index + 1)]);

    // An item can be examined from anywhere, which makes that one way and not one for each view.
    const std::string view = device_.view();
    const auto lastUse = [&](const std::string& way) -> int& {
        return lastUse_[way.starts_with("examine") ? way : view + " " + way];
    };
    const std::string& way = *std::ranges::min_element(ways, {}, lastUse);
    lastUse(way) = static_cast<int>(script_.size());
    return way;
}

std::string Wanderer::blunder() {
    std::vector<std::string> paths;
    if (device_.inLevel()) listClips(device_.timeline(), "", paths);
    if (paths.empty() || chance(30)) {
        const int x = below(800);
        return "touch " + std::to_string(x) + " " + std::to_string(below(480));
    }
    const std::string& path = paths[below(paths.size())];
    const std::vector<int> items = device_.items();
    if (items.empty() || chance(60)) return "tap " + path;
    return "drag " + std::to_string(items[below(items.size())]) + " " + path;
}

void Wanderer::interrupt() {
    const std::vector<std::vector<std::string>> interruptions{
        {"try tap pausebut"},
        {"deactivate", "activate"},
        {"idle"},
        {"back"},
        {"hurry back", "try tap Exit_mc.btn1"},
        {"hurry try tap Home_btn"},
        {"hurry try tap downbtn"},
        {"hurry try tap closeBtn"},
        {"hurry try " + blunder()},
        {"rest", "try resume"},
        {"restart"},
        {"hurry deactivate", "restart"},
    };
    // Outside a level the exit dialog would quit the app.
    if (!device_.inLevel()) return;
    for (const std::string& line : interruptions[below(interruptions.size())]) run(line);
}

void Wanderer::getBackIntoPlay() {
    if (hand_.reaches("coin_puzzle_skip.btn1") && chance(50)) run("tap coin_puzzle_skip.btn1");
    if (dismissButton(device_.game()) != nullptr) run("dismiss");
    if (!device_.inLevel() || device_.view() == "start") run("enter");
    const Clip* hint = device_.timeline().find("hint_btn");
    if (hint != nullptr && hint->showing() && hint->currentFrame() == 2) run("tap hint_btn.clsbtn");

    // Written down only when it fails, to keep the script short.
    script_.emplace_back("expect playable");
    runner_.runLine(script_.back());
    script_.pop_back();
}

bool Wanderer::noteProgress() {
    std::vector<int> progress = device_.items();
    for (const std::string& key : counterKeys()) progress.push_back(device_.valueOf(key).value_or(0));
    if (progress == progress_) return false;
    progress_ = std::move(progress);
    tried_.clear();
    return true;
}

}  // namespace zandrel::play
