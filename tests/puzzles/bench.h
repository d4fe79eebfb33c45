// A machine on a real stage, with the board that the bake draws for it and a level that only takes notes.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "platform/timeline/stage.h"
#include "puzzles/keyboard_word.h"
#include "puzzles/tiles.h"
#include "tools/bake/boards/boards.h"

namespace zandrel {

// It is the machine's host as well as the hands of the test: taps go in through the stage, and
// what the machine asks of its level ends up in state, sounds and solves. These three outlast
// leave(), enter() and reset(), so a test can follow them across views or fill state beforehand.
class PuzzleBench : public MachineHost {
public:
    // `scene` is the text of the special view's table.
    PuzzleBench(std::shared_ptr<const MachineRules> rules, const std::string& scene = {})
        : rules_(std::move(rules)), machine_(rules_->makeMachine(*this)) {
        // The machine already exists here but has no board until enter() deals one. Drawing may
        // throw for a board that cannot be drawn, and several tests expect that of the
        // constructor.
        bake::PackageBuilder builder;
        builder.setRoot(builder.clip(drawn(scene, builder)));
        package_ = Package::of(builder.description());
        enter();
    }

    void enter() {
        stage_.run([this] {
            stage_.root().addChild(board_ = stage_.make(package_));
            machine_->deal(*board_);
        });
    }
    // The machine leaves while its board still stands, and only then is the board taken away.
    // Until the next enter(), clip(), faces() and reset() have no board to work on.
    void leave() {
        stage_.run([this] {
            machine_->leave();
            stage_.root().removeChildren();
            board_.reset();
        });
    }
    void reset() {
        stage_.run([this] { machine_->reset(*board_); });
    }

    // No time passes during or after the tap, so a test can look at a movement halfway or tap
    // again into it.
    void tap(const std::string& path) {
        const Point at = clip(path).stageBounds().centre();
        stage_.press(at);
        stage_.release(at);
    }
    // Time moves in steps of 10 ms, so other values are rounded up: 95 passes 100.
    void wait(int milliseconds) {
        for (int passed = 0; passed < milliseconds; passed += 10)
            stage_.advance(std::chrono::milliseconds{10});
    }
    // Lets everything come to rest after each tap.
    void play(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            tap(path);
            // A tap gets at most a thousand steps, ten seconds of stage time, to come to rest. The
            // assertion then ends play() but not the test that called it.
            for (int i = 0; i < 1000 && !atRest(); ++i) wait(10);
            ASSERT_TRUE(atRest()) << "after " << path;
        }
    }

    bool atRest() const { return stage_.atRest(); }
    bool inputOn() { return stage_.root().mouseChildren(); }
    bool showsGoal() const { return machine_->showsGoal(); }
    Clip& board() const { return *board_; }
    Clip& clip(const std::string& path) const { return board_->child(path); }
    Faces faces() const {
        Faces shown;
        // Tiles are read as i1, i2 and so on up to the first number that is not there, so a gap
        // would hide the tiles after it.
        while (const Clip* tile = board_->find(numbered("i", static_cast<int>(shown.size()) + 1)))
            shown.push_back(tile->currentFrame());
        return shown;
    }

    Clip& gameMc() override { return stage_.root(); }
    Timers& timers() override { return timers_; }
    // A key that was never set reads as 0.
    int value(const Key& key) const override { return state.contains(key.name) ? state.at(key.name) : 0; }
    void set(const Key& key, int value) override { state[key.name] = value; }
    void playsound(std::string_view name) override { sounds.emplace_back(name); }
    void enablefalse() override { stage_.root().setMouseChildren(false); }
    void enabletrue() override { stage_.root().setMouseChildren(true); }
    void solved() override { ++solves; }

    std::map<std::string, int> state;
    std::vector<std::string> sounds;
    int solves = 0;

private:
    ClipSymbol drawn(const std::string& scene, bake::PackageBuilder& builder) const {
        // The keyboard has a drawing of its own, and the scene is not used for it.
        if (puzzleIn<KeyboardWordPuzzle>(*rules_) != nullptr)
            return {.frames = 10, .children = bake::drawKeyboard({}, 1, builder).controls};
        bake::Sources sources;
        bake::Library library(sources, {}, {});
        // The scene must not name its faces again, since TOML refuses a key given twice.
        const toml::table table = toml::parse("faces = 'jewels'\n" + scene);  // which need no file
        return bake::drawBoard(*rules_, bake::Table(table), {}, library, builder).clip;
    }

    // The order of the members matters: the timers are built on the stage, and the machine on the
    // rules. The board, the machine and the timers are destroyed before the stage.
    Stage stage_;
    Timers timers_{stage_};
    std::shared_ptr<const MachineRules> rules_;
    std::unique_ptr<Machine> machine_;
    std::shared_ptr<const Package> package_;
    std::shared_ptr<Clip> board_;
};

}  // namespace zandrel
