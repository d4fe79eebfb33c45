// The words in which keys, conditions and script steps are written. levels/README.md is the guide.
#pragma once

#include <string>
#include <vector>

#include "runtime/rules.h"

namespace zandrel {

Condition operator>=(Key key, int value);
Condition operator==(Key key, int value);
Condition operator&&(Condition first, const Condition& second);

}  // namespace zandrel

namespace zandrel::rules {

struct Item {
    int number = 0;
};
Item item(int number);

Key puzzle(int number);                         // "puzzle3"
Key puzzlein(int number);                       // "puzzlein3"
Key hit(int number);                            // "i3_hit"
Key hit(int number, int suffix);                // "i15_hit2"
Condition on(std::string label);                // that view is showing
Condition allOf(const std::vector<Key>& keys);  // each is at least 1

Step goTo(int frame);
Step goToLast();
Step playFrom(int frame);
Step inputOn();
Step inputOff();
Step show(std::string element);
Step hide(std::string element);
Step showFrame(std::string element, int frame);
Step set(Key key, int value = 1);
Step arm(ClickMover mover);
Step arm(DialLock lock);
Step arm(ButtonSequence sequence);
Step offer(Item reward, Key counter, int hiddenFrom);
Step removeItem(Item held);
Step showItem(Item held);
Step hideHint();
Step hintWhile(Condition condition);
Step enter(std::string label);
Step endGame();

// if, else if, else: when(a, {...}).elseWhen(b, {...}).otherwise({...}) is one step.
class Choice {
public:
    Choice elseWhen(Condition condition, Steps steps) const;
    Step otherwise(Steps steps) const;
    operator Step() const;  // NOLINT(google-explicit-constructor): stands in a list of steps

private:
    Branch branch_;
};
Choice when(Condition condition, Steps steps);

}  // namespace zandrel::rules
