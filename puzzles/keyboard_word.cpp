/*
 * Spells a word from key taps and compares it with the answer. Dealing resets the fields and arms
 * the keys; each tap then goes through press, which edits the word or passes it to check, and at
 * last shows the word. The right word disarms the keys, sets the puzzle's key and plays the clip
 * on.
 */
#include "puzzles/keyboard_word.h"

#include "puzzles/tiles.h"

namespace zandrel {
namespace {

using Keyboard = KeyboardWordPuzzle;

constexpr std::chrono::milliseconds rejectionTime{600};

class KeyboardMachine final : public Machine {
public:
    KeyboardMachine(Keyboard puzzle, MachineHost& host) : puzzle_(std::move(puzzle)), host_(host) {}

    void deal(Clip& clip) override {
        clear(clip);
        // Read once per deal: if the clue arrives later, the keys stay dead until the next deal.
        const bool live = host_.value(puzzle_.clue) >= 1;
        for (int number = 1; number <= Keyboard::keyCount; ++number) {
            Clip& key = clip.child(numbered("k", number));
            key.gotoAndStop(1);
            key.setButtonMode(true);
            if (live) armButton(key, [this, &clip, &key, number] { press(clip, key, number); });
        }
    }

    bool showsGoal() const override { return host_.value(puzzle_.key) >= puzzle_.doneValue; }

private:
    void press(Clip& clip, Clip& key, int number) {
        host_.playsound("click");
        key.gotoAndStop(2);
        // The key is held by a handle because it may be discarded before the delay is over.
        host_.timers().after(buttonPressTime, [pressed = Handle(key)] {
            if (pressed) pressed->gotoAndStop(1);
        });

        // Backspace and clear are tested before the length, so they still work on a full word.
        if (number == Keyboard::backspaceKey) {
            if (!word_.empty()) word_.pop_back();
        } else if (number == Keyboard::clearKey) {
            clear(clip);
        } else if (number == Keyboard::enterKey || word_.size() >= puzzle_.answer.size()) {
            check(clip);
        } else {
            // Keys count from 1 and letters from 0, so key 1 gives Q and key 26 gives V.
            word_ += Keyboard::letters[number - 1];
        }
        if (TextField* display = clip.findText(Keyboard::wordField)) display->setText(word_);
    }

    void check(Clip& clip) {
        TextField& status = clip.text(Keyboard::statusField);
        if (word_ == puzzle_.answer) {
            status.setText("Correct Password");
            for (int number = 1; number <= Keyboard::keyCount; ++number)
                disarmButton(clip.child(numbered("k", number)));
            host_.set(puzzle_.key, puzzle_.doneValue);
            clip.play();
        } else if (word_.size() + 1 >= puzzle_.answer.size()) {  // a shorter word may still be unfinished
            status.setText("Incorrect Password");
            word_.clear();
            host_.timers().after(rejectionTime, [field = Handle(status)] {
                if (field) field->setText("");
            });
        }
    }

    void clear(Clip& clip) {
        word_.clear();
        clip.text(Keyboard::wordField).setText("");
        clip.text(Keyboard::statusField).setText("");
    }

    Keyboard puzzle_;
    MachineHost& host_;
    std::string word_;
};

}  // namespace

std::unique_ptr<Machine> KeyboardWordPuzzle::makeMachine(MachineHost& host) const {
    return std::make_unique<KeyboardMachine>(*this, host);
}

}  // namespace zandrel
