// The words of one line of a script, taken from left to right.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zandrel::play {

// Whatever takes words throws Failure if they are missing or of the wrong kind.
class Words {
public:
    explicit Words(std::string_view line);  // without its comment

    bool empty() const { return next_ == words_.size(); }
    bool skip(std::string_view word);  // takes the next word if it is this one

    std::string word();
    int number();
    Point point();
    std::vector<int> numbers();  // all that are left
    std::string text();          // all that are left, with single spaces between them
    void end() const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

// Each number with a space before it.
std::string spaced(const std::vector<int>& numbers);

}  // namespace zandrel::play
