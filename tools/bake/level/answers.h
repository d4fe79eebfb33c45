// The answers that clues paint, and the views in which the rules let each be read. A lock waits for its clue
// to be seen in those views, so a picture of any other view that lets the answer be read would leave the
// lock refusing the right answer. Every picture is looked at as it is made, whatever path painted it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/bake/core/drawing.h"
#include "tools/bake/core/source.h"

namespace zandrel::bake {

class Complaints;

class Answers {
public:
    // The number to mark the clue's pieces with (Drawing::telling). `lock` names it in complaints.
    int add(const Table& clue, std::string lock, std::set<std::string> readIn);

    // Complains of each answer that this picture, made for `view`, shows large and plain enough to read.
    void check(const Drawing& picture, const Rect& crop, const std::string& view, Complaints& complaints);

private:
    struct Answer {
        Table clue;
        std::string lock;
        std::set<std::string> readIn;
        std::set<std::string> reported;
    };
    std::vector<Answer> answers_;
};

}  // namespace zandrel::bake
