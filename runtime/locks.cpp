/*
 * Arms three kinds of lock on a clip: one opened by a single click, one by dials set to an answer,
 * and one by buttons pressed in order. Each binds handlers that store a value in the state when
 * the lock gives way, switch input off and play the clip on. Nothing here switches input on again.
 * The handlers keep references to the context, the clip and the rule, so these must outlive the
 * bindings.
 */
#include "runtime/locks.h"

#include <algorithm>
#include <memory>

#include "runtime/elements.h"

namespace zandrel {
namespace {

constexpr std::chrono::milliseconds pressTime{100};
constexpr std::chrono::milliseconds sequenceDelay{300};
constexpr int sequencePlaysFrom = 3;

Clip* button(const Clip& clip, int number) {
    return clip.find(numbered("q", number));
}

void unbindButtons(const Clip& clip, int count) {
    for (int number = 1; number <= count; ++number) unbindButton(button(clip, number));
}

void open(PlayContext& play, Clip& clip, const Key& key, int opened, std::string_view label) {
    play.input.enablefalse();
    play.sound.playsound("slide");
    play.state.set(key, opened);
    // Without such a label, the clip plays on from the frame after the current one.
    clip.gotoAndPlay(clip.frameOf(label).value_or(clip.currentFrame() + 1));
}

bool showsAnswer(const Clip& clip, const DialLock& lock) {
    for (int number = 1; number <= std::ssize(lock.answer); ++number) {
        const Clip* dial = button(clip, number);
        // A missing dial counts as wrong, so a lock that lacks one stays shut.
        if (!dial || dial->currentFrame() != lock.answer[number - 1]) return false;
    }
    return true;
}

// Opens the lock if its dials show the answer and its clue has been seen.
void checkfun_open(PlayContext& play, Clip& clip, const DialLock& lock, int opened) {
    // A lock whose clue has no name needs none.
    const bool clueKnown = lock.clue.name.empty() || play.state.value(lock.clue) != 0;
    if (!clueKnown || !showsAnswer(clip, lock)) return;
    unbindButtons(clip, static_cast<int>(lock.answer.size()));
    showFrame(clipBeside(clip, play.gameMc, "lock1"), 2);
    open(play, clip, lock.key, opened, "a1");
}

// A click turns a dial by one value.
void clk_fun(PlayContext& play, Clip& dial) {
    // A dial's last frame is no value.
    const int next = dial.currentFrame() + 1;
    // With six frames the values are 1 to 5: a dial on 4 goes to 5, and one on 5 finds that 6 is
    // not below 6 and returns to 1.
    dial.gotoAndStop(next < dial.totalFrames() ? next : 1);
    play.sound.playsound("click");
}

// `rightPresses` counts how far the order has been followed.
void pressButton(PlayContext& play, Clip& clip, const ButtonSequence& sequence, int number,
                 int& rightPresses) {
    play.sound.playsound("click");
    // Handlers are bound only to buttons that exist, so this one was found when the sequence was
    // armed.
    Clip& pressed = *button(clip, number);
    pressed.gotoAndStop(2);
    // A handle is kept, not the reference, because the button may be gone when the timer fires.
    play.timers.after(pressTime, [handle = Handle(pressed)] { showFrame(handle.get(), 1); });

    // A wrong press loses all progress and does not count as a new start. For the order 2, 4, 1,
    // pressing 2 and 2 again leaves 0, not 1.
    rightPresses = number == sequence.order[rightPresses] ? rightPresses + 1 : 0;
    // No progress shows frame 1; one, two and three right presses show frames 2, 4 and 6.
    showFrame(clipBeside(clip, play.gameMc, "loadMc1"), rightPresses == 0 ? 1 : 2 * rightPresses);
    if (rightPresses < std::ssize(sequence.order)) return;

    // Once the order is complete, the count equals its length, so another press would read past
    // its end.
    unbindButtons(clip, sequence.buttons);
    play.state.set(sequence.key, sequence.doneValue);
    play.input.enablefalse();
    play.timers.after(sequenceDelay, [waiting = Handle(clip)] {
        // Plays from the next frame but never from before frame 3: a clip on frame 1 starts at 3,
        // one on frame 5 at 6.
        if (waiting) waiting->gotoAndPlay(std::max(sequencePlaysFrom, waiting->currentFrame() + 1));
    });
}

}  // namespace

void Click_Movefun(PlayContext& play, Clip& clip, const ClickMover& mover) {
    // The value to store is worked out now, when the click is bound, as one more than the present
    // count.
    bindButton(&clip, Pointer::click, [&play, &clip, &mover, opened = play.state.next(mover.key)] {
        unbindButton(&clip);
        open(play, clip, mover.key, opened, mover.playLabel);
    });
}

void openLock(PlayContext& play, Clip& clip, const DialLock& lock) {
    for (int number = 1; number <= std::ssize(lock.answer); ++number) {
        Clip* dial = button(clip, number);
        // The dial may be null here, but then `bindButton` binds nothing and the handler never
        // runs.
        bindButton(dial, Pointer::click, [&play, &clip, &lock, dial, opened = play.state.next(lock.key)] {
            clk_fun(play, *dial);
            checkfun_open(play, clip, lock, opened);
        });
    }
}

void armSequence(PlayContext& play, Clip& clip, const ButtonSequence& sequence) {
    // They look like buttons even while they do not listen.
    for (int number = 1; number <= sequence.buttons; ++number) {
        if (Clip* key = button(clip, number)) {
            key->gotoAndStop(1);
            key->setButtonMode(true);
        }
    }
    if (!play.holds(sequence.listen)) return;
    // One count is shared by all the buttons' handlers and lives as long as they do. Each arming
    // makes a new one, so the order starts from the beginning.
    const auto rightPresses = std::make_shared<int>(0);
    for (int number = 1; number <= sequence.buttons; ++number) {
        bindButton(button(clip, number), Pointer::press, [&play, &clip, &sequence, number, rightPresses] {
            pressButton(play, clip, sequence, number, *rightPresses);
        });
    }
}

}  // namespace zandrel
