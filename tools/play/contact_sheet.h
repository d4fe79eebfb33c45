// Watches a level being played, and lays out each view as first seen and as left, with its hint and reward.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/play/hand.h"

namespace zandrel::play {

class ContactSheet {
public:
    static constexpr std::size_t usualRows = 7;

    explicit ContactSheet(Hand& hand);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // What does not fit on one legible picture goes on in FILE-2.png and so on. Gives the files written.
    std::vector<std::filesystem::path> write(const std::filesystem::path& file,
                                             std::size_t rows = usualRows) const;

private:
    struct View {
        std::string label;
        Image first;
        Image last;
        Image hint;
        Image reward;  // when something first lay there to be taken
    };

    void look(bool atRest);
    Image hintPicture();

    Hand& hand_;
    Device& device_;
    std::vector<View> views_;  // in the order in which they were first seen
};

}  // namespace zandrel::play
