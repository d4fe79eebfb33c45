/*
 * Builds rule data and runs none of it: each function wraps its arguments in a term or step for
 * other code to evaluate. Conditions are flat lists of terms, joined by appending, and a Choice
 * gathers its cases into one Branch that becomes a single step.
 */
#include "runtime/vocabulary.h"

#include <utility>

namespace zandrel {

Condition operator>=(Key key, int value) {
    return {{KeyTerm{std::move(key), KeyTerm::Test::atLeast, value}}};
}

Condition operator==(Key key, int value) {
    return {{KeyTerm{std::move(key), KeyTerm::Test::equals, value}}};
}

// `first` arrives by value and grows by the terms of `second`, so the caller's own condition is
// unchanged. An empty side adds no terms.
Condition operator&&(Condition first, const Condition& second) {
    first.terms.insert(first.terms.end(), second.terms.begin(), second.terms.end());
    return first;
}

}  // namespace zandrel

namespace zandrel::rules {

Item item(int number) {
    return {number};
}
Key puzzle(int number) {
    return {"puzzle" + std::to_string(number)};
}
Key puzzlein(int number) {
    return {"puzzlein" + std::to_string(number)};
}
Key hit(int number) {
    return {"i" + std::to_string(number) + "_hit"};
}
// Extends the plain flag's name: hit(15, 2) starts from "i15_hit" and gives "i15_hit2".
Key hit(int number, int suffix) {
    return {hit(number).name + std::to_string(suffix)};
}
Condition on(std::string label) {
    return {{LabelTerm{std::move(label)}}};
}

// Relies on KeyTerm's default test and value. An empty list gives a condition without terms, the
// same form that `otherwise` uses for its else case.
Condition allOf(const std::vector<Key>& keys) {
    Condition all;
    for (const Key& key : keys) all.terms.emplace_back(KeyTerm{key});
    return all;
}

Step goTo(int frame) {
    return {GoTo{frame}};
}
Step goToLast() {
    return {GoTo{lastFrame}};
}
Step playFrom(int frame) {
    return {PlayFrom{frame}};
}
Step inputOn() {
    return {SetInput{true}};
}
Step inputOff() {
    return {SetInput{false}};
}
Step show(std::string element) {
    return {SetVisible{std::move(element), true}};
}
Step hide(std::string element) {
    return {SetVisible{std::move(element), false}};
}
Step showFrame(std::string element, int frame) {
    return {ShowFrame{std::move(element), frame}};
}
Step set(Key key, int value) {
    return {SetKey{std::move(key), value}};
}
Step arm(ClickMover mover) {
    return {std::move(mover)};
}
Step arm(DialLock lock) {
    return {std::move(lock)};
}
Step arm(ButtonSequence sequence) {
    return {std::move(sequence)};
}
Step offer(Item reward, Key counter, int hiddenFrom) {
    return {Offer{reward.number, std::move(counter), hiddenFrom}};
}
Step removeItem(Item held) {
    return {RemoveItem{held.number}};
}
Step showItem(Item held) {
    return {ShowItem{held.number}};
}
Step hideHint() {
    return {OfferHint{false}};
}
// Both outcomes sit in one step, so running it also withdraws a hint whose condition no longer
// holds.
Step hintWhile(Condition condition) {
    return when(std::move(condition), {Step{OfferHint{true}}}).otherwise({hideHint()});
}
Step enter(std::string label) {
    return {ViewChain{std::move(label)}};
}
Step endGame() {
    return {EndGame{}};
}

// Works on a copy, so a Choice kept in a variable can be extended in several ways. Cases stay in
// the order they are told, as an if / else-if chain needs.
Choice Choice::elseWhen(Condition condition, Steps steps) const {
    Choice longer = *this;
    longer.branch_.cases.push_back({std::move(condition), std::move(steps)});
    return longer;
}

// The else is a last case with an empty condition. The result is a Step, so no further case can
// follow it.
Step Choice::otherwise(Steps steps) const {
    return elseWhen({}, std::move(steps));
}
// Ends a chain that has no else.
Choice::operator Step() const {
    return {branch_};
}
Choice when(Condition condition, Steps steps) {
    return Choice().elseWhen(std::move(condition), std::move(steps));
}

}  // namespace zandrel::rules
