/*
 * Checks one statement of a script against the running game and throws Failure where they differ.
 * The first word picks the check, which takes the rest of its words from the same Words and reads
 * the game through the Device. Most checks turn both sides into text and hand them to same(),
 * which words the message. Nothing here taps or waits, so the caller decides at what moment the
 * game is looked at.
 */
#include "tools/play/expectations.h"

#include <algorithm>

#include "tools/play/failure.h"

namespace zandrel::play {
namespace {

// An empty value is shown as "none": expecting view main1 outside a level reads "expected view
// main1, found none".
void same(const std::string& subject, const std::string& expected, const std::string& found) {
    if (expected == found) return;
    const auto shown = [](const std::string& value) { return value.empty() ? "none" : value; };
    throw Failure("expected " + subject + " " + shown(expected) + ", found " + shown(found));
}

template <class T>
const T& elementAt(const Device& device, const std::string& path) {
    // The cast gives null both for a missing element and for one of another kind, so both end in
    // the same message.
    const auto* element = dynamic_cast<const T*>(device.find(path));
    if (element == nullptr) throw Failure("expected " + path + ", found no element of that name and kind");
    return *element;
}

// The element must exist even when it is expected to be hidden, since a missing one fails in
// elementAt.
void expectShowing(const Device& device, const std::string& path, bool expected) {
    const auto said = [](bool showing) { return showing ? "visible" : "hidden"; };
    same(path, said(expected), said(elementAt<Element>(device, path).showing()));
}

void expectKey(const Device& device, const std::string& key, const std::string& expected) {
    const std::optional<int> value = device.valueOf(key);
    if (!value) throw Failure("expected a key " + key + ", found none in the level's state");
    // The way the expectation is written picks the comparison. A counter at 3 satisfies "true" and
    // "3" but not "1", while a set flag satisfies both "true" and "1".
    const bool flag = expected == "true" || expected == "false";
    same(key, expected, flag ? (*value != 0 ? "true" : "false") : std::to_string(*value));
}

// Each invariant holds whenever a level is at rest.
void expectSoundLevel(const Device& device) {
    if (!device.inLevel()) return;
    std::vector<int> items = device.items();
    // Sorting brings equal items together for adjacent_find: 4, 2, 4 becomes 2, 4, 4. It works on
    // a copy, so the slots keep their order.
    std::ranges::sort(items);
    if (std::ranges::adjacent_find(items) != items.end()) {
        throw Failure("expected no item twice, found" + spaced(items));
    }
    // Input switched off on any clip above the timeline blocks the level as well, so the check
    // climbs to the root.
    for (const Clip* clip = &device.timeline(); clip != nullptr; clip = clip->parent()) {
        if (!clip->mouseChildren()) throw Failure("expected input on, found it off in " + device.view());
    }
}

}  // namespace

void expect(const Device& device, Words& words) {
    const std::string subject = words.word();
    if (subject == "view") {
        same(subject, words.word(), device.view());
    } else if (subject == "finished") {
        same("view", "cong", device.view());
    } else if (subject == "playable") {
        expectSoundLevel(device);
    } else if (subject == "items") {
        // Both lists go through the same formatting before they are compared. Slot order counts,
        // so 3 5 does not match a strip that holds 5 and then 3.
        same(subject, Words(spaced(words.numbers())).text(), Words(spaced(device.items())).text());
    } else if (subject == "coins") {
        same(subject, words.word(), std::to_string(device.game().host().tcoin()));
    } else if (subject == "visible" || subject == "hidden") {
        expectShowing(device, words.word(), subject == "visible");
    } else if (subject == "frame") {
        // The path is read in a statement of its own because C++ leaves the order of evaluating
        // function arguments open, and the two words must be taken in turn.
        const std::string path = words.word();
        same(path + " on frame", words.word(), std::to_string(elementAt<Clip>(device, path).currentFrame()));
    } else if (subject == "text") {
        const std::string path = words.word();
        same(path + " to read", words.text(), elementAt<TextField>(device, path).text());
    } else {
        // Any other subject is taken for a state key, so a misspelt subject in a level is reported
        // as a missing key.
        expectKey(device, subject, words.word());
    }
}

}  // namespace zandrel::play
