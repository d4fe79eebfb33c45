/*
 * Splits a script line into words once, then hands them out through a position that only moves
 * forward. Numbers and points are read through word(), so a missing word fails there.
 */
#include "tools/play/words.h"

#include <charconv>
#include <sstream>

#include "tools/play/failure.h"

namespace zandrel::play {
namespace {

template <class Number>
Number parse(const std::string& word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" parses as 12 but stops at the x, so it is refused.
    if (error != std::errc{} || end != word.data() + word.size()) {
        throw Failure("expected a number, found \"" + word + "\"");
    }
    return value;
}

}  // namespace

Words::Words(std::string_view line) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream text(std::string(line.substr(0, line.find('#'))));
    for (std::string word; text >> word;) words_.push_back(word);
}

bool Words::skip(std::string_view word) {
    if (empty() || words_[next_] != word) return false;
    ++next_;
    return true;
}

std::string Words::word() {
    if (empty()) throw Failure("expected another word, found the end of the line");
    return words_[next_++];
}

int Words::number() {
    return parse<int>(word());
}

Point Words::point() {
    // Braces evaluate from left to right, so the words are taken in order; function arguments
    // would not promise that.
    return {parse<double>(word()), parse<double>(word())};
}

std::vector<int> Words::numbers() {
    std::vector<int> numbers;
    while (!empty()) numbers.push_back(number());
    return numbers;
}

std::string Words::text() {
    std::string text;
    while (!empty()) text += text.empty() ? word() : " " + word();
    return text;
}

void Words::end() const {
    if (!empty()) throw Failure("expected the end of the line, found \"" + words_[next_] + "\"");
}

std::string spaced(const std::vector<int>& numbers) {
    std::string text;
    // {3, 4} becomes " 3 4", and an empty list adds nothing.
    for (const int number : numbers) text += " " + std::to_string(number);
    return text;
}

}  // namespace zandrel::play
